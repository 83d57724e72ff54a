// The PDF page clips at the printable area, as a printer does: drawing beyond it leaves the
// margins of the page blank.

#include "common/drawing/printer.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using rt::Printer;
using rt::PrinterOutput;

// A grey page as pdftoppm writes it (binary PGM), read here rather than through the image
// plugins.
struct GreyPage {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    int grey(int x, int y) const { return static_cast<unsigned char>(pixels.at(y * width + x)); }
};

// The page at the given resolution, or an empty page when it cannot be made or read.
GreyPage PageImage(const QString &pdf, int dotsPerInch, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                               QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QFile file(stem + QStringLiteral(".pgm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // "P5", width, height and the largest value, each followed by one blank, then the pixels.
    const QList<QByteArray> header = data.left(64).split('\n');
    if (header.size() < 3 || header[0] != "P5")
        return {};
    const QList<QByteArray> size = header[1].split(' ');
    GreyPage page{size.value(0).toInt(), size.value(1).toInt(), {}};
    const qsizetype start = header[0].size() + header[1].size() + header[2].size() + 3;
    page.pixels = data.mid(start);
    if (page.pixels.size() != qsizetype(page.width) * page.height)
        return {};
    return page;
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
    const GreyPage page = PageImage(printer.LastPdfPath(), Dpi, folder.path());
    ASSERT_GT(page.width, 0);
    // The margin is 240 twips, 6 pixels at 36 dpi: its outer 4 pixels stay white, the inside is black.
    const int margin = 240 * Dpi / 1440;
    const auto grey = [&](int x, int y) { return page.grey(x, y); };
    for (int k = 0; k < margin - 2; ++k) {
        EXPECT_GT(grey(k, page.height / 2), 200) << "left margin, pixel " << k;
        EXPECT_GT(grey(page.width - 1 - k, page.height / 2), 200) << "right margin, pixel " << k;
        EXPECT_GT(grey(page.width / 2, k), 200) << "top margin, pixel " << k;
        EXPECT_GT(grey(page.width / 2, page.height - 1 - k), 200) << "foot margin, pixel " << k;
    }
    EXPECT_LT(grey(page.width / 2, page.height / 2), 50);
    EXPECT_LT(grey(margin + 2, margin + 2), 50);
}

} // namespace
