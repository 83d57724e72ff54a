// The fraction sheet: stacked fractions, whole parts and operators at their places, the
// reduction and ratio layouts, the answer strip and footer, rows that no longer belong
// to the lists; and the same sheets through the PDF printer, read back.
#include "worksheet/fraction_sheet.h"

#include "support/scripted_services.h"
#include "generation/fraction_problems.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

using gen::FractionKind;
using gen::FractionRow;
using gen::FractionRows;
using gen::ProblemLists;
using rt::DrawKind;
using rt::DrawRecord;
using worksheet::FractionSheetStatus;

// The title holds ideographic blanks. The same string is checked at its place on the recorded page
// and, blanks aside, in the PDF text.
const QString Title = QStringLiteral("分数の練習　　　　　名前");

// The settings string is split on single blanks into FractionPositionCount slots.
// QStringList::value leaves a slot empty when the string has fewer parts, and extra parts are
// ignored. Judging by the texts the tests expect, "9 9 8 9 9" reads as whole 9, numerator 98 and
// denominator 99, printed as 989/99.
gen::FractionOperandSettings Operand(const QString &settings, bool wholeNumber = false)
{
    gen::FractionOperandSettings operand;
    const QStringList parts = settings.split(u' ');
    for (int i = 0; i < gen::FractionPositionCount; ++i)
        operand.digits[i] = parts.value(i);
    operand.wholeNumber = wholeNumber;
    return operand;
}

// A set made by the generator from fixed digits; with fixed digits its ten problems are equal.
struct MadeSet {
    // List1 holds the problem texts and List2 the answers. PrintFractionWorksheet compares them
    // with rows and refuses to print when they disagree.
    ProblemLists lists;
    FractionRows rows;
};

// fixedDigits makes the generator take the operand digits as given. Reductions and ratios pass an
// empty operator and a default B, because only A is used.
MadeSet Make(const gen::FractionOperandSettings &a, const QString &op, const gen::FractionOperandSettings &b,
             FractionKind kind = FractionKind::Arithmetic)
{
    gen::FractionSettings settings;
    settings.A = a;
    settings.B = b;
    settings.operatorText = op;
    settings.fixedDigits = true;
    settings.kind = kind;
    MadeSet set;
    gen::FractionGenerator().GenerateSet(settings, set.lists, set.rows);
    return set;
}

// 1 1/2 + 2/3, so the answer is 13/6, as the PDF test expects.
MadeSet MixedNumberSum() { return Make(Operand("1 0 1 0 2"), gen::PlusSign, Operand("0 0 2 0 3")); }
// 1 2/4, printed as the improper " 6/ 4" with the answer " 3/ 2".
MadeSet Reductions() { return Make(Operand("1 0 2 0 4"), {}, {}, FractionKind::Reduction); }
// Numerator 12 over 18 as a ratio, printed as 12 : 18 with the answer 2 : 3.
MadeSet Ratios() { return Make(Operand("0 1 2 1 8"), {}, {}, FractionKind::Ratio); }

// Every text record with that text.
std::vector<DrawRecord> TextsNamed(const rt::DrawingLog &log, const QString &text)
{
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : log.ofKind(DrawKind::Text)) {
        if (record.text == text)
            found.push_back(record);
    }
    return found;
}

// The text is printed at (x, y) in that size.
::testing::AssertionResult PrintedAt(const rt::DrawingLog &log, const QString &text, double x, double y, double size)
{
    const std::vector<DrawRecord> found = TextsNamed(log, text);
    for (const DrawRecord &record : found) {
        // Position must match within half a twip on both axes, and the font size must match
        // exactly. The first record that matches is enough.
        if (qAbs(record.points[0].x() - x) < 0.5 && qAbs(record.points[0].y() - y) < 0.5 && record.fontSize == size)
            return ::testing::AssertionSuccess();
    }
    // The failure message lists every place and size where the text was found, so a shifted text
    // shows by how much it moved.
    auto failure = ::testing::AssertionFailure() << '"' << text.toStdString() << "\" not at (" << x << ", " << y
                                                 << ") size " << size << "; found at";
    for (const DrawRecord &record : found)
        failure << " (" << record.points[0].x() << ", " << record.points[0].y() << ") size " << record.fontSize;
    return failure;
}

class FractionSheetTest : public ::testing::Test {
protected:
    // The number is printed on line y, centred over the bar that starts at barX.
    ::testing::AssertionResult CentredOver(const rt::DrawingLog &page, const QString &number, const QString &bar,
                                           double barX, double y)
    {
        // This measures at size 20, the size the sheet uses for fractions, and leaves the printer
        // at that size. For example, a number as wide as its bar gets x = barX.
        printer.SetFontSize(20);
        const double x = barX + (printer.TextWidth(bar) - printer.TextWidth(number)) / 2;
        return PrintedAt(page, number, x, y, 20);
    }

    // Declared before printer, so recording is switched on before any test prints and stays on
    // until the fixture is destroyed.
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Printer &printer = rt::Printer::Instance();

    // Prints the set and returns its one page.
    const rt::DrawingLog &Print(const MadeSet &set)
    {
        // The printer must report Printed and have its document closed again.
        EXPECT_EQ(worksheet::PrintFractionWorksheet(printer, Title, set.rows, set.lists), FractionSheetStatus::Printed);
        EXPECT_FALSE(printer.DocumentOpen());
        const auto &documents = printer.RecordedDocuments();
        // When there is no document or the page count is wrong, a static empty log is returned
        // instead. The test then fails its own checks rather than reading past the end, and the
        // returned reference stays valid.
        static const rt::DrawingLog empty;
        if (documents.empty() || documents.back().pages.size() != 1) {
            ADD_FAILURE() << "one page expected";
            return empty;
        }
        return documents.back().pages[0];
    }
};

TEST_F(FractionSheetTest, FractionProblemsStandAsStackedFractionsInTwoColumnsOfFive)
{
    // Cell layout at size 20: label at 200, whole part at 700, A's bar at 1200, operator at 1700,
    // B's whole part place at 2200 and B's bar at 2700. Numerators are 300 twips above the bar
    // line, denominators 300 below.
    const rt::DrawingLog &page = Print(MixedNumberSum()); // " 1と( 1/ 2)＋( 2/ 3)"

    // Problem 1, cell (0, 0): A with its whole part, the operator, B.
    EXPECT_TRUE(PrintedAt(page, "(1)", 200, 2000, 15));
    EXPECT_TRUE(PrintedAt(page, " 1 ", 700, 2000, 20));
    EXPECT_TRUE(PrintedAt(page, "―", 1200, 2000, 20));
    EXPECT_TRUE(CentredOver(page, "1", "―", 1200, 1700));
    EXPECT_TRUE(CentredOver(page, "2", "―", 1200, 2300));
    EXPECT_TRUE(PrintedAt(page, "＋", 1700, 2000, 20));
    EXPECT_TRUE(PrintedAt(page, "―", 2700, 2000, 20));
    EXPECT_TRUE(CentredOver(page, "2", "―", 2700, 1700));
    EXPECT_TRUE(CentredOver(page, "3", "―", 2700, 2300));
    EXPECT_FALSE(PrintedAt(page, " 0 ", 2200, 2000, 20)) << "B has no whole part to print";
    // Problem 2 to the right, problem 10 at the foot of the right column.
    EXPECT_TRUE(PrintedAt(page, "(2)", 6200, 2000, 15));
    EXPECT_TRUE(PrintedAt(page, "―", 7200, 2000, 20));
    EXPECT_TRUE(PrintedAt(page, "(10)", 6200, 2000 + 4 * 2700, 15));
    EXPECT_TRUE(PrintedAt(page, "―", 8700, 2000 + 4 * 2700, 20));

    QStringList labels;
    // The size limit of four keeps "(1)" to "(10)". Strip entries end in a blank, so they are not
    // picked up.
    for (const QString &text : page.texts()) {
        if (text.startsWith(u'(') && text.endsWith(u')') && text.size() <= 4)
            labels << text;
    }
    // Odd numbers stand in the left column and even numbers in the right, so drawing column by
    // column gives this order.
    EXPECT_EQ(labels, QStringList({"(1)", "(3)", "(5)", "(7)", "(9)", "(2)", "(4)", "(6)", "(8)", "(10)"}))
        << "column by column, each from the top";
}

TEST_F(FractionSheetTest, RuleTitleAnswerStripAndFooter)
{
    const rt::DrawingLog &page = Print(Reductions());

    const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
    // A double rule 10 twips apart, each line drawn from the right end toward x 200.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{printer.ScaleWidth() - 600, 1200}, {200, 1200}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPointF>{{printer.ScaleWidth() - 600, 1210}, {200, 1210}}));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_TRUE(PrintedAt(page, Title, 230, 500, 20));

    // The answer " 3/ 2" trimmed, in two lines of five.
    EXPECT_TRUE(PrintedAt(page, "(1)3/ 2 ", 200, 15500, 10));
    EXPECT_TRUE(PrintedAt(page, "(5)3/ 2 ", 200 + 4 * 1200, 15500, 10));
    EXPECT_TRUE(PrintedAt(page, "(6)3/ 2 ", 200, 16000, 10));
    EXPECT_TRUE(PrintedAt(page, "(10)3/ 2 ", 200 + 4 * 1200, 16000, 10));
    // The footer's x is taken from Width(), not ScaleWidth().
    EXPECT_TRUE(PrintedAt(page, "TAKIBI工房", printer.Width() - 2000, 16000, 10));
    EXPECT_EQ(printer.FontSize(), 10) << "the printer keeps size 10 for the next job";
}

// One long answer among short ones: the whole strip takes the one size at which every entry
// fits before the next, so that its entries stand side by side in the same type.
TEST_F(FractionSheetTest, AnswersTooWideForTheStripShrinkTheWholeStripToOneSize)
{
    // " 1と（ 1/ 2）" with 仮分数表示 なし: wider than the strip's pitch of 1200 at size 10.
    const QString answers[] = {QStringLiteral(" 1と（ 1/ 2）"), QStringLiteral(" 3")};
    // The answers are replaced in the rows and in List2 alike, so rows and lists still agree and
    // the sheet prints.
    MadeSet set = Make(Operand("0 0 3 0 4"), gen::PlusSign, Operand("0 0 3 0 4"));
    set.lists.List2.clear();
    for (int i = 0; i < 10; ++i) {
        set.rows[i].FracRowAnswer = answers[i % 2];
        set.lists.List2.append(answers[i % 2]);
    }
    const rt::DrawingLog &page = Print(set);

    std::set<double> sizes;
    for (int i = 0; i < 10; ++i) {
        const QString entry = QStringLiteral("(%1)%2 ").arg(i + 1).arg(answers[i % 2].trimmed());
        const std::vector<DrawRecord> found = TextsNamed(page, entry);
        ASSERT_EQ(found.size(), 1u) << entry.toStdString();
        // Shrinking leaves each entry at its usual place, with pitch 1200 and the two lines at
        // 15500 and 16000. Only the size changes.
        EXPECT_EQ(found[0].points[0], QPointF(200 + 1200 * (i % 5), i < 5 ? 15500 : 16000));
        EXPECT_LT(found[0].fontSize, 10);
        sizes.insert(found[0].fontSize);
        printer.SetFontSize(found[0].fontSize);
        // Each entry measured at its printed size must stay within 1100 twips, which leaves at
        // least 100 twips before the next place.
        EXPECT_LE(printer.TextWidth(entry.trimmed()), 1100) << entry.toStdString();
    }
    EXPECT_EQ(sizes.size(), 1u) << "one size for the whole strip";
}

// One operand A setup: the texts expected at their places in cell 1, and the texts that must not
// appear anywhere on the page.
struct OperandRule {
    const char *name;
    QString numerator;
    bool wholeNumber;
    int whole;
    std::vector<std::pair<QString, QPointF>> printed; // text and place in the first cell
    std::vector<QString> absent;
};

TEST_F(FractionSheetTest, OperandIsAFractionOnlyWithANumeratorAndNoWholeNumberSetting)
{
    // A zero numerator or the whole-number flag makes A print its whole part alone at the bar's
    // place 1200. Otherwise A stays a fraction, and its whole part prints at 700 only when it is
    // nonzero.
    const OperandRule rules[] = {
        {"fraction without whole part", " 3", false, 0, {{"―", {1200, 2000}}}, {" 0 "}},
        {"fraction with whole part", " 3", false, 2, {{"―", {1200, 2000}}, {" 2 ", {700, 2000}}}, {}},
        {"numerator 0: a whole number", " 0", false, 4, {{" 4 ", {1200, 2000}}}, {"―", "4"}},
        {"整数 with a numerator", " 3", true, 0, {{" 0 ", {1200, 2000}}}, {"―", "3", "4"}},
    };
    for (const OperandRule &rule : rules) {
        SCOPED_TRACE(rule.name);
        FractionRow row;
        row.problem = QStringLiteral("p");
        row.kind = FractionKind::Reduction; // operand A alone
        row.FractionAInteger = rule.wholeNumber;
        row.FracRowAWhole = rule.whole;
        row.FracRowANumerator = rule.numerator;
        row.FracRowADenominator = QStringLiteral(" 4");
        row.FracRowAnswer = QStringLiteral("a");
        // One row with one-entry lists made from its own problem and answer, so the rows match the
        // lists.
        const MadeSet set{{{row.problem}, {row.FracRowAnswer}}, {row}};
        const rt::DrawingLog &page = Print(set);
        for (const auto &[text, place] : rule.printed)
            EXPECT_TRUE(PrintedAt(page, text, place.x(), place.y(), 20));
        for (const QString &text : rule.absent)
            EXPECT_TRUE(TextsNamed(page, text).empty()) << text.toStdString();
        // Numerator and denominator placement is checked only for the rules where a bar is
        // expected.
        if (rule.absent.empty() || rule.absent[0] != QStringLiteral("―")) {
            EXPECT_TRUE(CentredOver(page, "3", "―", 1200, 1700));
            EXPECT_TRUE(CentredOver(page, "4", "―", 1200, 2300));
        }
    }
}

TEST_F(FractionSheetTest, WholeNumberOperandBStandsBesideTheOperator)
{
    // B's whole number 2 stands at 2200, right after the operator at 1700. With ten problems, ten
    // bars means one bar each.
    const rt::DrawingLog &page = Print(Make(Operand("0 0 3 0 4"), gen::TimesSign, Operand("2 0 0 0 1", true)));
    EXPECT_TRUE(PrintedAt(page, " 2 ", 2200, 2000, 20));
    EXPECT_EQ(TextsNamed(page, "―").size(), 10u) << "only A is a fraction";
}

TEST_F(FractionSheetTest, ReductionSheetShowsOperandAAlone)
{
    const rt::DrawingLog &page = Print(Reductions()); // " 6/ 4＝"
    EXPECT_TRUE(CentredOver(page, "6", "―", 1200, 1700));
    EXPECT_TRUE(CentredOver(page, "4", "―", 1200, 2300));
    EXPECT_EQ(TextsNamed(page, "―").size(), 10u);
    // Two texts for title and footer. Each problem adds four: label, bar, numerator and
    // denominator. Then ten strip entries.
    EXPECT_EQ(page.ofKind(DrawKind::Text).size(), 2u + 10 * 4 + 10) << "title, footer, label and A, strip";
    EXPECT_TRUE(PrintedAt(page, "(10)3/ 2 ", 200 + 4 * 1200, 16000, 10));
}

TEST_F(FractionSheetTest, BarIsWideEnoughForThreeDigits)
{
    const rt::DrawingLog &page = Print(Make(Operand("9 9 8 9 9"), {}, {}, FractionKind::Reduction)); // 989/99
    printer.SetFontSize(20);
    // extra is how much wider "989" is than one bar at size 20. A second bar shifted by that much
    // makes the bar span the three digits, which gives 20 bars for ten problems.
    const double extra = printer.TextWidth(QStringLiteral("989")) - printer.TextWidth(QStringLiteral("―"));
    ASSERT_GT(extra, 0);
    EXPECT_TRUE(PrintedAt(page, "―", 1200, 2000, 20));
    EXPECT_TRUE(PrintedAt(page, "―", 1200 + extra, 2000, 20)) << "a second bar reaches the last digit";
    EXPECT_EQ(TextsNamed(page, "―").size(), 20u);
    EXPECT_TRUE(CentredOver(page, "989", "989", 1200, 1700));
    EXPECT_TRUE(CentredOver(page, "99", "989", 1200, 2300));
}

TEST_F(FractionSheetTest, RatioSheetPrintsOneLinePerProblemWithItsAnswer)
{
    const rt::DrawingLog &page = Print(Ratios());
    for (int r = 0; r < 10; ++r) {
        // The ratio sheet uses a single column with rows 1350 apart. Each line stands 300 below
        // its label, in size 30.
        EXPECT_TRUE(PrintedAt(page, QStringLiteral("(%1)").arg(r + 1), 200, 2000 + 1350 * r, 15));
        EXPECT_TRUE(PrintedAt(page, " 12　：　 18＝　　 2　：　 3", 700, 2300 + 1350 * r, 30));
    }
    EXPECT_TRUE(TextsNamed(page, "―").empty());
    ASSERT_EQ(TextsNamed(page, "(1)2　：　 3 ").size(), 1u) << "and in the strip";
    EXPECT_EQ(TextsNamed(page, "(1)2　：　 3 ")[0].points[0], QPointF(200, 15500));
}

TEST_F(FractionSheetTest, EachProblemPrintsInTheKindItWasMadeAs)
{
    // The first fraction problem is dropped from lists and rows together, and the ratio's first
    // problem is appended to both. That keeps them matched and makes problem 10 the ratio.
    MadeSet set = MixedNumberSum();
    const MadeSet ratios = Ratios();
    // The ratio box was ticked and the first problem clicked: nine fractions and a ratio.
    set.lists.List1.removeFirst();
    set.lists.List2.removeFirst();
    set.rows.removeFirst();
    set.lists.List1 << ratios.lists.List1[0];
    set.lists.List2 << ratios.lists.List2[0];
    set.rows << ratios.rows[0];

    const rt::DrawingLog &page = Print(set);
    EXPECT_EQ(TextsNamed(page, "―").size(), 18u) << "nine problems with A and B as fractions";
    // Problem 10 sits in the right column's fifth row (x 6000, y 2000 + 4 * 2700). Its ratio
    // stands at A's bar offset 1200 in size 20, not the ratio sheet's size 30.
    EXPECT_TRUE(PrintedAt(page, " 12　：　 18", 6000 + 1200, 4 * 2700 + 2000, 20)) << "the ratio where A stands";
}

TEST_F(FractionSheetTest, RowsThatNoLongerBelongToTheListsAreNotPrinted)
{
    MadeSet set = MixedNumberSum();
    // Only List1 is changed, so the rows no longer match it. Neither this call nor the empty set
    // opens a document.
    set.lists.List1[3] = QStringLiteral("12＋34"); // another set filled the lists
    EXPECT_EQ(worksheet::PrintFractionWorksheet(printer, Title, set.rows, set.lists),
              FractionSheetStatus::RowsDoNotMatchLists);

    const MadeSet nothing;
    EXPECT_EQ(worksheet::PrintFractionWorksheet(printer, Title, nothing.rows, nothing.lists),
              FractionSheetStatus::NothingToPrint);
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    EXPECT_FALSE(printer.DocumentOpen());
}

// ---- Through the PDF printer

// Blanks left out: the text layout turns ideographic blanks into runs of ASCII ones.
QString WithoutBlanks(const QString &text)
{
    QString kept;
    // QChar::isSpace also counts U+3000, so ideographic and ASCII blanks are both removed.
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

QString PdfText(const QString &path)
{
    QProcess process;
    // Runs pdftotext on the file and writes its text to standard output. A timeout of 30 s or a
    // nonzero exit gives an empty string, and the contains checks then fail with that empty text
    // printed.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(FractionSheetPdf, FractionReductionAndRatioSheetsReadBack)
{
    QTemporaryDir folder;
    // PDFs go to a temporary folder removed after the test. A fixed clock and scripted message
    // boxes stay installed for the whole test.
    rt::ScopedPrinterOutput output(rt::PrinterOutput::Pdf, folder.path());
    rt::Installed<rt::FixedClock> clock;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    rt::Printer &printer = rt::Printer::Instance();

    struct Sheet {
        const char *name;
        MadeSet set;
        QStringList expected;
    };
    // Expected fragments for each sheet. For example, the fraction sheet's strip holds 13/6, from
    // 3/2 + 2/3 = 9/6 + 4/6. Title and footer are added to every sheet below.
    const Sheet sheets[] = {
        {"fraction", MixedNumberSum(), {"(10)", "(1)（ 13/ 6）", "＋"}},
        {"reduction", Reductions(), {"(10)", "(1)3/ 2"}},
        {"ratio", Ratios(), {"12　：　 18＝　　 2　：　 3", "(10)2　：　 3"}},
        {"two-digit", Make(Operand("2 1 1 1 2"), gen::MinusSign, Operand("0 7 3 1 0")), {"(10)"}},
    };
    const QString keep = qEnvironmentVariable("SANSU_KEEP_PDF");
    for (const Sheet &sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        ASSERT_EQ(worksheet::PrintFractionWorksheet(printer, Title, sheet.set.rows, sheet.set.lists),
                  FractionSheetStatus::Printed);
        const QString path = printer.LastPdfPath();
        ASSERT_TRUE(QFile::exists(path));
        const QString text = PdfText(path);
        // Blanks are removed from both sides, since the layout text turns wide blanks into runs of
        // ASCII ones.
        for (const QString &expected : sheet.expected + QStringList{Title, QStringLiteral("TAKIBI工房")})
            EXPECT_TRUE(WithoutBlanks(text).contains(WithoutBlanks(expected)))
                << expected.toStdString() << "\n" << text.toStdString();
        // For a look at the page: SANSU_KEEP_PDF=<folder> keeps a copy there.
        if (!keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QStringLiteral("fraction-sheet-%1.pdf").arg(sheet.name)));
    }
}

} // namespace
