// The number line window's arithmetic: the numbers over each printed line and the caption
// over the schematic line's middle mark.
#include "tools/papers/number_line.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using papers::NumberLineTexts;

// The start as the window reads its box: through the box's declaration.
double NumberLineStart(const QString &text) { return papers::StartRange.Read(text).value(); }

// Reads the start text as the window does and copies the line's numbers into a QStringList, so
// gtest can compare and print them.
QStringList TextsOfLine(const char *start, double unit, int line)
{
    const auto texts = NumberLineTexts(NumberLineStart(QString::fromUtf8(start)), unit, line);
    return QStringList(texts.begin(), texts.end());
}

struct LineCase {
    const char *name;
    const char *start; // the start box's text
    double unit;
    int line; // 0..4
    // The three numbers the line prints, each with a blank where a negative number has its minus,
    // so the columns line up.
    QStringList texts;
};

void PrintTo(const LineCase &c, std::ostream *out) { *out << c.name; }

class NumberLineNumbers : public ::testing::TestWithParam<LineCase> {};

TEST_P(NumberLineNumbers, RunOnFromLineToLine)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(TextsOfLine(c.start, c.unit, c.line), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NumberLineNumbers,
    ::testing::Values(
        LineCase{"TensFirstLine", "0", 10, 0, {" 0", " 10", " 20"}},
        LineCase{"TensSecondLineRepeatsTheLastNumber", "0", 10, 1, {" 20", " 30", " 40"}},
        LineCase{"TensLastLine", "0", 10, 4, {" 80", " 90", " 100"}},
        LineCase{"OnesFirstLine", "0", 1, 0, {" 0.0", " 1.0", " 2.0"}},
        LineCase{"OnesLastLine", "0", 1, 4, {" 8.0", " 9.0", " 10.0"}},
        LineCase{"NegativeStart", "-5", 1, 0, {"-5.0", "-4.0", "-3.0"}},
        LineCase{"NegativeStartPassesZero", "-5", 1, 2, {"-1.0", " 0.0", " 1.0"}},
        LineCase{"NegativeStartFourthLine", "-5", 1, 3, {" 1.0", " 2.0", " 3.0"}},
        LineCase{"FullWidthStart", "１２", 100, 4, {" 812", " 912", " 1012"}},
        LineCase{"ThousandsAfterBlanks", "  7 ", 1000, 1, {" 2007", " 3007", " 4007"}},
        // A fractional start: no ".0" after a number that is not whole, a 0 before the point.
        LineCase{"FractionalStartWithOnes", "1.5", 1, 0, {" 1.5", " 2.5", " 3.5"}},
        LineCase{"FullWidthFractionalStart", "１２．５", 1, 0, {" 12.5", " 13.5", " 14.5"}},
        LineCase{"HalfStartWithOnes", "0.5", 1, 0, {" 0.5", " 1.5", " 2.5"}},
        LineCase{"NegativeHalfPassesZero", "-1.5", 1, 0, {"-1.5", "-0.5", " 0.5"}},
        LineCase{"NegativeHalfWithTens", "-.5", 10, 0, {"-0.5", " 9.5", " 19.5"}}));

struct CaptionCase {
    const char *start;
    double unit;
    const char *caption;
};

// The caption is start plus unit with no leading blank, and a whole sum carries no ".0" even with
// unit 1: 「－５」 plus 1 gives "-4", unlike the printed line's "-4.0".
TEST(NumberLineCaption, IsStartPlusUnitWithoutTheBlank)
{
    for (const CaptionCase &c : {CaptionCase{"5", 10, "15"}, CaptionCase{"5", 100, "105"},
                                 CaptionCase{"－５", 1, "-4"},
                                 CaptionCase{"0.5", 1, "1.5"}, CaptionCase{"-1.5", 1, "-0.5"},
                                 CaptionCase{"0", 1000, "1000"}}) {
        EXPECT_EQ(papers::NextNumberCaption(NumberLineStart(QString::fromUtf8(c.start)), c.unit),
                  QString::fromUtf8(c.caption))
            << c.start << " + " << c.unit;
    }
}

} // namespace
