#include "common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rt {

void UseJapaneseLocale()
{
    // The file dialog writes its dates through this locale (common/filedialog.cpp): a locale
    // name put into the environment would make the C library's setlocale fail wholesale on a
    // machine that has not generated it.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

QTranslator *InstallJapaneseTranslation()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // "qtbase_ja" holds the file dialogs, the standard buttons and Qt's file errors.
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace rt
