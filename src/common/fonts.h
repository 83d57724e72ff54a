#pragma once
// Font names as the windows give them, mapped to the families installed with the
// program (IPA Gothic and Mincho, Liberation). One table serves every window and
// the printer.

#include <QFont>
#include <QString>

namespace rt {

// The printer's face until a print sets another: fixed pitch, with Latin letters exactly
// half as wide as Japanese ones, as grids measured by the width of "A" need.
inline const QString PrinterFontFamily = QStringLiteral("IPAMincho");

// The family the windows use when they name no font.
QString DefaultUiFontFamily();
// PrinterFontFamily.
QString DefaultPrinterFontFamily();

// The installed family for a font name; a name the table does not know passes through.
QString SubstituteFontFamily(const QString &name);
// A font of the substituted family at a size in points (fractions allowed).
QFont MakeFont(const QString &name, double pointSize, bool bold = false);
// Registers every entry of the table with QFont, so that a font set by its
// original name anywhere resolves to the installed family. Called once by main().
void InstallFontSubstitutions();

} // namespace rt
