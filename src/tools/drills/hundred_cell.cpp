/*
 * Sets the drill's numbers for one print. PrepareForPrint sets the width and the sign, fills the
 * column and row headers with the nine digits (drawn at random twice, each draw separate, or put
 * in order), and then works out the answers from those header texts. The answers must come last
 * because they read both the sign and the headers.
 */
#include "tools/drills/hundred_cell.h"

#include "common/numbers.h"
#include "tools/drills/draw_from_pool.h"

#include <algorithm>

namespace drills {

namespace {

const QString HeaderPool = QStringLiteral("123456789");

void FillHeaders(std::array<QString, HeaderSlots> &headers, const QStringList &digits)
{
    // Only slots 0 to 8 are written, so slots 9 and 10 keep their empty texts; a list shorter than
    // nine gives empty texts.
    for (int i = 0; i < HeaderNumberCount; ++i)
        headers[static_cast<std::size_t>(i)] = digits.value(i);
}

float HeaderNumber(const std::array<QString, HeaderSlots> &headers, int index)
{
    return static_cast<float>(rt::Val(headers.at(static_cast<std::size_t>(index))));
}

} // namespace

int ProblemRows(int rowsLeftOut, const QString &operationSign)
{
    // With row option 5 every sign gives 5 rows; with option 0, subtraction gives 10 rows and the
    // other signs 9.
    const int rows = 10 - rowsLeftOut;
    return operationSign == MinusSign ? rows : std::min(rows, 9);
}

int AnswerRows(const QString &operationSign) { return operationSign == MinusSign ? 10 : 9; }

CellSize CellSizeOf(const QString &widthText)
{
    if (widthText == WideCells)
        return {15, 30};
    if (widthText == NarrowCells)
        return {10, 20};
    return {13, 25}; // "普通", "マス目幅" and anything typed
}

void HundredCellDrill::DrawRandomHeaders(const std::function<double()> &random)
{
    FillHeaders(ColumnHeaders, DrawFromPool(HeaderPool, 1, random));
    FillHeaders(RowHeaders, DrawFromPool(HeaderPool, 1, random));
}

void HundredCellDrill::SetOrderedHeaders()
{
    // Splitting on the empty string gives each character on its own; the empty pieces at both ends
    // are dropped.
    const QStringList digits = HeaderPool.split(QString(), Qt::SkipEmptyParts);
    FillHeaders(ColumnHeaders, digits);
    FillHeaders(RowHeaders, digits);
}

void HundredCellDrill::ComputeAnswers()
{
    const bool plus = OperationSign == PlusSign;
    const bool times = OperationSign == TimesSign;
    // An empty or unknown sign leaves the last print's answers as they were.
    if (!plus && !times && OperationSign != MinusSign)
        return;
    for (int c = 0; c < HeaderNumberCount; ++c) {
        const float column = HeaderNumber(ColumnHeaders, c);
        for (int r = 0; r < AnswerRows(OperationSign); ++r) {
            const float row = HeaderNumber(RowHeaders, r);
            // Subtraction takes 10 + row minus column: row 3, column 7 gives 13 − 7 = 6.
            // Subtraction's row 9 reads RowHeaders[9], which is never filled, so its minuend is
            // 10.
            const float answer = plus ? column + row : times ? column * row : 10 + row - column;
            CellAnswers[static_cast<std::size_t>(10 * c + r)] = answer;
        }
    }
}

void HundredCellDrill::PrepareForPrint(const HundredCellSettings &settings, const std::function<double()> &random)
{
    CellWidth = CellSizeOf(settings.widthText).width;
    OperationSign = settings.operationSign;
    if (settings.headerOrder == HeaderOrder::Random)
        DrawRandomHeaders(random);
    else
        SetOrderedHeaders();
    ComputeAnswers();
}

} // namespace drills
