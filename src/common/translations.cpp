#include "common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rt {

QTranslator *InstallJapaneseTranslation()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // "qt_ja" names the catalogues of every Qt module installed (qtbase_ja, ...).
    if (!translator->load(QStringLiteral("qt_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace rt
