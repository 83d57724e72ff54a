#pragma once
// What a PDF page carries, read by poppler's tools: its size, where its ink lies, the pictures
// it embeds. Sizes and places are in points, from the page's top-left corner.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

int PdfPageCount(const QString &path);
QSizeF PdfPageSize(const QString &path, int page = 1);
// The smallest rectangle holding every inked point of the page (empty when blank).
QRectF PdfInkBounds(const QString &path, int page = 1);

// Where the ink of each page reaches an edge of the printable `area` (in points on portrait A4,
// turned with a landscape page as the print system turns it), rendered at `dpi`. A page clips
// its drawing at that area, as a printer does, so a sheet cut there leaves its ink along the
// edge: at the right and bottom where the sheet runs past a narrower or shorter area, at the left
// and top where a line drawn on the edge loses half its width. A line wholly inside keeps a clear
// pixel between its ink and the edge. Each place as a readable line ("page 1: ink at the left
// edge ..."); none when every page keeps its ink more than a pixel inside every edge.
QStringList InkAtAreaEdge(const QString &path, const QRectF &area, int dpi);

struct PdfPicture {
    int width = 0;
    int height = 0;
    double xPpi = 0;
    double yPpi = 0;
};
std::vector<PdfPicture> PdfPictures(const QString &path);

// Where a landscape page's rectangle lies once the page is turned onto portrait A4 paper, as
// a printer prints it (the page's top edge along the paper's left edge).
QRectF TurnedOntoPortraitA4(const QRectF &landscape);

// The printed file is one portrait A4 sheet per page of the program's own PDF, carrying the
// same drawing at the same place (turned for a landscape page) within the tolerance.
::testing::AssertionResult SameDrawing(const QString &ownPdf, const QString &printedPdf, bool landscape,
                                       double tolerancePoints = 2.0);

} // namespace testsupport
