// The PDF page clips at the printable area, as a printer does: drawing beyond it leaves the
// margins of the page blank.

#include "common/drawing/printer.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using rt::Printer;
using rt::PrinterOutput;

// The page as a grey picture at the given resolution (pdftoppm), or a null image.
QImage PageImage(const QString &pdf, int dotsPerInch, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                               QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    return QImage(stem + QStringLiteral(".pgm"));
}

TEST(PdfPage, DrawingBeyondThePrintableAreaStopsAtItsEdgeAsOnAPrinter)
{
    QTemporaryDir folder;
    rt::ScopedPrinterOutput output{PrinterOutput::Pdf, folder.path()};
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15))};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    Printer &printer = Printer::Instance();
    printer.SetScaleMode(rt::ScaleTwips);
    printer.SetFillStyle(rt::FillSolid);
    // A box far beyond every edge of the printable area, and a line running off to the right.
    printer.Line(-2000, -2000, printer.ScaleWidth() + 2000, printer.ScaleHeight() + 2000, QColor(Qt::black),
                 rt::LineBox::FilledBox);
    printer.EndDoc();

    constexpr int Dpi = 36;
    const QImage page = PageImage(printer.LastPdfPath(), Dpi, folder.path());
    ASSERT_FALSE(page.isNull());
    // The margin is 240 twips, 6 pixels at 36 dpi: its outer 4 pixels stay white, the inside is black.
    const int margin = 240 * Dpi / 1440;
    const auto grey = [&](int x, int y) { return qGray(page.pixel(x, y)); };
    for (int k = 0; k < margin - 2; ++k) {
        EXPECT_GT(grey(k, page.height() / 2), 200) << "left margin, pixel " << k;
        EXPECT_GT(grey(page.width() - 1 - k, page.height() / 2), 200) << "right margin, pixel " << k;
        EXPECT_GT(grey(page.width() / 2, k), 200) << "top margin, pixel " << k;
        EXPECT_GT(grey(page.width() / 2, page.height() - 1 - k), 200) << "foot margin, pixel " << k;
    }
    EXPECT_LT(grey(page.width() / 2, page.height() / 2), 50);
    EXPECT_LT(grey(margin + 2, margin + 2), 50);
}

} // namespace
