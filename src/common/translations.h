#pragma once
// Qt's own Japanese texts: the file dialogs, the standard buttons and Qt's file errors, and
// dates and numbers in Qt's dialogs in the Japanese form. All of it comes through Qt (its
// locale data and its translation catalogue), so the C library keeps the machine's own locale,
// which may have no Japanese locale installed at all.

class QTranslator;

namespace rt {

// Makes Japanese the default locale of Qt's own formatting (QLocale()), without touching the
// environment or the C library's locale.
void UseJapaneseLocale();

// Loads Qt's Japanese translation (Debian's qt6-translations-l10n) into the application.
// Returns the installed translator, owned by the application, or nullptr when the
// translation is not installed (Qt's texts then stay English).
QTranslator *InstallJapaneseTranslation();

} // namespace rt
