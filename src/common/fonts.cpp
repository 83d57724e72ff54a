/*
 * Maps the font names the windows ask for onto families installed with the program, through one
 * table used in three ways. SubstituteFontFamily looks a name up, and MakeFont builds a QFont of
 * that family. InstallFontSubstitutions hands every pair to QFont's own substitution list, so
 * fonts made without MakeFont resolve too. Both defaults return families the table also maps to.
 */
#include "common/fonts.h"

namespace rt {

namespace {

const QString IpaPGothic = QStringLiteral("IPAPGothic");
const QString IpaGothic = QStringLiteral("IPAGothic");
// A reference, not a separate name, so the Mincho rows map to whatever PrinterFontFamily holds and
// the printer default and the substitution stay one family.
const QString &IpaMincho = PrinterFontFamily;
const QString IpaPMincho = QStringLiteral("IPAPMincho");

struct Substitution {
    QString name;
    QString family;
};

const Substitution Substitutions[] = {
    {QStringLiteral("ＭＳ Ｐゴシック"), IpaPGothic},
    {QStringLiteral("MS Pゴシック"), IpaPGothic},
    {QStringLiteral("MS PGothic"), IpaPGothic},
    {QStringLiteral("MS UI Gothic"), IpaPGothic},
    {QStringLiteral("ＭＳ ゴシック"), IpaGothic},
    {QStringLiteral("MS ゴシック"), IpaGothic},
    {QStringLiteral("MS Gothic"), IpaGothic},
    {QStringLiteral("ＭＳ 明朝"), IpaMincho},
    {QStringLiteral("MS 明朝"), IpaMincho},
    {QStringLiteral("MS Mincho"), IpaMincho},
    {QStringLiteral("ＭＳ Ｐ明朝"), IpaPMincho},
    {QStringLiteral("MS P明朝"), IpaPMincho},
    {QStringLiteral("MS PMincho"), IpaPMincho},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
};

} // namespace

QString DefaultUiFontFamily() { return IpaPGothic; }
QString DefaultPrinterFontFamily() { return PrinterFontFamily; }

QString SubstituteFontFamily(const QString &name)
{
    // Font names compare without regard to letter case, as QFont does.
    for (const Substitution &entry : Substitutions) {
        // The first row whose name matches wins; a name matching no row falls through to be
        // returned unchanged.
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.family;
    }
    return name;
}

QFont MakeFont(const QString &name, double pointSize, bool bold)
{
    QFont font(SubstituteFontFamily(name));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutions()
{
    for (const Substitution &entry : Substitutions)
        QFont::insertSubstitution(entry.name, entry.family);
}

} // namespace rt
