/*
 * Measures PDFs by running command-line PDF tools through runTool and reading their text output or
 * rendered grey images. Page counts and sizes are parsed from pdfinfo. Ink bounds and ink at the
 * area edges come from scanning pixels darker than InkThreshold, and picture sizes come from the
 * pdfimages list. SameDrawing compares the program's own PDF with the server's print by count,
 * paper and ink bounds.
 */
#include "support/pdf_geometry.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace testsupport {

namespace {

// A4 in PostScript points, 72 to the inch.
constexpr double A4LongSidePoints = 842;
constexpr double A4ShortSidePoints = 595;
constexpr int InkThreshold = 200; // grey levels below this are ink

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A failure to start, a run over 30 s or a non-zero exit gives an empty text, which callers
    // read as nothing found, for example a page count of 0.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each of the four edges must lie within the tolerance on its own, so a rectangle that is shifted
// or one that has grown both fail.
bool closeTo(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

int PdfPageCount(const QString &path)
{
    // pdfinfo reports "Pages: N"; no match, as after a failed run, gives 0.
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF PdfPageSize(const QString &path, int page)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                             QStringLiteral("-l"), QString::number(page), path});
    // Matches only the line for the asked page, such as "Page 2 size: 595.28 x 841.89 pts"; any
    // other result gives an empty size.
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
    // -singlefile writes root.pgm without a page number. An image that failed to load has no
    // pixels and so gives an empty rectangle.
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
    // The bounds are exclusive: ink only at pixel (10, 20) gives (10, 20), 1 x 1.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

namespace {

// The ink of one rendered page that lies within a pixel of one of the area's edges or beyond
// it: how many pixels and the span along that edge.
struct EdgeInk {
    int pixels = 0;
    double from = 1e9;
    double to = -1e9;

    void add(double along)
    {
        ++pixels;
        from = std::min(from, along);
        to = std::max(to, along);
    }
};

// A portrait A4 page's printable area on a landscape page: the paper turned a quarter
// counter-clockwise under the drawing, as the print system turns a landscape job.
QRectF turnedArea(const QRectF &portrait)
{
    // Example: a portrait area from (10, 20) to (580, 820) has margins of 10 left, 20 top, 15
    // right and 22 bottom. Turned, it runs from (22, 10) to (822, 580), so the bottom margin
    // becomes the left one.
    const double left = portrait.left();
    const double top = portrait.top();
    const double right = A4ShortSidePoints - portrait.right();
    const double bottom = A4LongSidePoints - portrait.bottom();
    return QRectF(QPointF(bottom, left), QPointF(A4LongSidePoints - top, A4ShortSidePoints - right));
}

QStringList edgeInkOf(const QImage &page, int pageNumber, const QRectF &area, int dpi)
{
    const double scale = dpi / 72.0;
    // Shrunk by one pixel on every side, so ink within a pixel of an edge counts. At 144 dpi, an
    // area starting at 10 pt begins inside at pixel 21, so ink at pixel 20 counts.
    const QRectF inside(area.left() * scale + 1, area.top() * scale + 1, area.width() * scale - 2, area.height() * scale - 2);
    EdgeInk left, top, right, bottom;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(row[x]) >= InkThreshold)
                continue;
            // Pixel centres are turned back into points, so the reported span is in the PDF's
            // units.
            const double alongX = (x + 0.5) / scale;
            const double alongY = (y + 0.5) / scale;
            // The four tests are independent, so a corner pixel counts on two edges.
            if (x < inside.left())
                left.add(alongY);
            if (y < inside.top())
                top.add(alongX);
            if (x + 1 > inside.right())
                right.add(alongY);
            if (y + 1 > inside.bottom())
                bottom.add(alongX);
        }
    }
    QStringList faults;
    const auto tell = [&](const EdgeInk &ink, const char *edge) {
        if (ink.pixels > 0)
            faults << QStringLiteral("page %1: ink at the %2 edge of the printable area, %3 pixels from %4 to %5 pt along it")
                          .arg(pageNumber).arg(QLatin1String(edge)).arg(ink.pixels).arg(ink.from, 0, 'f', 0).arg(ink.to, 0, 'f', 0);
    };
    tell(left, "left");
    tell(top, "top");
    tell(right, "right");
    tell(bottom, "bottom");
    return faults;
}

} // namespace

QStringList InkAtAreaEdge(const QString &path, const QRectF &area, int dpi)
{
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                         QStringLiteral("no"), path, root});
    // pdftoppm numbers each page's file; name order is taken as page order for the numbers in the
    // messages.
    const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name);
    if (pages.isEmpty())
        return {QStringLiteral("no page could be rendered from %1").arg(path)};
    QStringList faults;
    for (int n = 0; n < pages.size(); ++n) {
        // Converted to 32-bit RGB so each scan line can be read as QRgb values.
        const QImage page = QImage(QDir(folder.path()).filePath(pages[n])).convertToFormat(QImage::Format_RGB32);
        // A page wider than it is tall was printed landscape, so the portrait area is turned onto
        // it.
        faults << edgeInkOf(page, n + 1, page.width() > page.height() ? turnedArea(area) : area, dpi);
    }
    return faults;
}

std::vector<PdfPicture> PdfPictures(const QString &path)
{
    // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<PdfPicture> pictures;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    // The first two lines are headers. A line with fewer than 14 columns, such as the empty last
    // one, is skipped.
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() < 14)
            continue;
        // Columns 3 and 4 are width and height; columns 12 and 13 are the x and y resolution.
        pictures.push_back({columns[3].toInt(), columns[4].toInt(), columns[12].toDouble(), columns[13].toDouble()});
    }
    return pictures;
}

QRectF TurnedOntoPortraitA4(const QRectF &landscape)
{
    // Example: a landscape rectangle at (100, 50), 200 x 80, ends at x 300 and lands at (50, 542),
    // 80 x 200.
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
        // The printed paper must be portrait A4 within a point, whatever the job's orientation.
        if (std::abs(paper.width() - 595) > 1 || std::abs(paper.height() - 842) > 1)
            return ::testing::AssertionFailure() << "page " << page << " printed on " << paper.width() << " x "
                                                 << paper.height() << " points, not portrait A4";
        const QRectF own = PdfInkBounds(ownPdf, page);
        const QRectF expected = landscape ? TurnedOntoPortraitA4(own) : own;
        const QRectF printed = PdfInkBounds(printedPdf, page);
        // An own page without ink fails, since its empty bounds would prove nothing.
        if (own.isEmpty() || !closeTo(expected, printed, tolerancePoints))
            return ::testing::AssertionFailure() << "page " << page << ": ink expected at "
                                                 << describe(expected).toStdString() << ", printed at "
                                                 << describe(printed).toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
