#pragma once
// Qt's own Japanese texts: the file dialogs, the standard buttons and Qt's file errors.

class QTranslator;

namespace rt {

// Loads Qt's Japanese translation (Debian's qt6-translations-l10n) into the application.
// Returns the installed translator, owned by the application, or nullptr when the
// translation is not installed (Qt's texts then stay English).
QTranslator *InstallJapaneseTranslation();

} // namespace rt
