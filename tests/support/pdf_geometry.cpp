#include "support/pdf_geometry.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace testsupport {

namespace {

constexpr double A4LongSidePoints = 842;
constexpr int InkThreshold = 200; // grey levels below this are ink

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool closeTo(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

int PdfPageCount(const QString &path)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF PdfPageSize(const QString &path, int page)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                             QStringLiteral("-l"), QString::number(page), path});
    const auto match = QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(page)).match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QRectF PdfInkBounds(const QString &path, int page)
{
    // At 72 dots an inch one pixel is one point; no smoothing, so thin lines stay dark.
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                         QStringLiteral("no"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                         path, root});
    const QImage image(root + QStringLiteral(".pgm"));
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= InkThreshold)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRectF();
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

std::vector<PdfPicture> PdfPictures(const QString &path)
{
    // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<PdfPicture> pictures;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() < 14)
            continue;
        pictures.push_back({columns[3].toInt(), columns[4].toInt(), columns[12].toDouble(), columns[13].toDouble()});
    }
    return pictures;
}

QRectF TurnedOntoPortraitA4(const QRectF &landscape)
{
    return QRectF(landscape.top(), A4LongSidePoints - landscape.right(), landscape.height(), landscape.width());
}

::testing::AssertionResult SameDrawing(const QString &ownPdf, const QString &printedPdf, bool landscape,
                                       double tolerancePoints)
{
    const int pages = PdfPageCount(ownPdf);
    if (pages == 0 || PdfPageCount(printedPdf) != pages)
        return ::testing::AssertionFailure() << "pages: own " << pages << ", printed " << PdfPageCount(printedPdf);
    for (int page = 1; page <= pages; ++page) {
        const QSizeF paper = PdfPageSize(printedPdf, page);
        if (std::abs(paper.width() - 595) > 1 || std::abs(paper.height() - 842) > 1)
            return ::testing::AssertionFailure() << "page " << page << " printed on " << paper.width() << " x "
                                                 << paper.height() << " points, not portrait A4";
        const QRectF own = PdfInkBounds(ownPdf, page);
        const QRectF expected = landscape ? TurnedOntoPortraitA4(own) : own;
        const QRectF printed = PdfInkBounds(printedPdf, page);
        if (own.isEmpty() || !closeTo(expected, printed, tolerancePoints))
            return ::testing::AssertionFailure() << "page " << page << ": ink expected at "
                                                 << describe(expected).toStdString() << ", printed at "
                                                 << describe(printed).toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
