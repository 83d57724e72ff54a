#include "common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rt {

void UseJapaneseLocale()
{
    // Qt's file system model writes dates in the system locale, which Qt reads from LC_TIME
    // unless LC_ALL overrides it.
    constexpr char Japanese[] = "ja_JP.UTF-8";
    if (qEnvironmentVariableIsSet("LC_ALL"))
        qputenv("LC_ALL", Japanese);
    qputenv("LC_TIME", Japanese);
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
