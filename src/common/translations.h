#pragma once
// Qt's own Japanese texts: the file dialogs, the standard buttons and Qt's file errors, and
// dates and numbers in Qt's dialogs in the Japanese form.

class QTranslator;

namespace rt {

// Makes Japanese the application's locale: Qt's dialogs write dates (a file dialog's date
// column) the Japanese way. Called before the application is made, as the system locale is
// read from the environment when it starts.
void UseJapaneseLocale();

// Loads Qt's Japanese translation (Debian's qt6-translations-l10n) into the application.
// Returns the installed translator, owned by the application, or nullptr when the
// translation is not installed (Qt's texts then stay English).
QTranslator *InstallJapaneseTranslation();

} // namespace rt
