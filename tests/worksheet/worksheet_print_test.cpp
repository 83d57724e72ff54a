// Printing a worksheet through the printer (recording its jobs): which page each layout
// makes, where a short answer list ends the page, the print button's refusal and a
// printer that fails.
#include "worksheet/worksheet_print.h"

#include "common/messagebox.h"
#include "support/scripted_services.h"
#include "common/sheet_helpers.h"
#include "worksheet_fixtures.h"

#include <gtest/gtest.h>

namespace {

using gen::CountChoice;
using gen::GridChoice;
using rt::DrawKind;
using rt::Printer;
using worksheet::WorksheetContent;
using namespace worksheet_test;

// Tests that drive worksheet::PrintWorksheet and PrintButton_Click against the shared Printer
// instance, which records its jobs instead of printing, while message boxes are scripted and
// collected. Each test builds its content with Content from a Numbered problem set and then reads
// back what was recorded. PageTexts insists on exactly one document of exactly one page, so any
// test that prints in a loop calls ClearRecordedDocuments before each case. Failures are injected
// through SimulateFailure, and the collected boxes show whether the teacher was told.
const QString Title = QStringLiteral("たし算の練習");

// Copies the set's problems and answers and the shared Title into fresh content, leaving
// answerStrip and FractionMode at their defaults, so each test switches those on itself.
WorksheetContent Content(short layout, CountChoice count, const ProblemSet &set)
{
    WorksheetContent content;
    content.PrintLayout = layout;
    content.count = count;
    content.title = Title;
    content.problems = set.problems;
    content.answers = set.answers;
    return content;
}

class WorksheetPrinting : public ::testing::Test {
protected:
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    // The instance persists between calls, so its orientation, scale and draw style can carry over
    // from earlier printing, which the portrait test relies on to check that the page is reset.
    Printer &printer = Printer::Instance();

    std::size_t Documents() const { return printer.RecordedDocuments().size(); }

    // The texts of the only page printed.
    std::vector<QString> PageTexts() const
    {
        const auto &documents = printer.RecordedDocuments();
        // A logic_error escaping the test body is reported by the framework as a failure, so a
        // second document or a second page fails the case instead of being checked quietly against
        // the first page only.
        if (documents.size() != 1 || documents[0].pages.size() != 1)
            throw std::logic_error("expected one document of one page");
        return documents[0].pages[0].texts();
    }

    bool Printed(const QString &text) const
    {
        const std::vector<QString> texts = PageTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(WorksheetPrinting, NoLayoutChosenPrintsAndSaysNothing)
{
    // Having no layout still counts as success: the call returns true, yet no document is opened
    // or recorded and no box is shown.
    EXPECT_TRUE(worksheet::PrintWorksheet(printer, Content(gen::LayoutNone, CountChoice::Twelve, Numbered(12))));
    EXPECT_EQ(Documents(), 0u);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WorksheetPrinting, EachLayoutPrintsOnePageInItsFrame)
{
    struct Case {
        short layout;
        CountChoice count;
        QString lastText;
        std::size_t texts; // workshop name and title included
    };
    // texts counts two header texts plus the body. For example, the twelve-problem list gives 2 +
    // 24 texts ending at "P12", and the None count gives only the two headers, so the title comes
    // last. The answer list with a count of thirty-six still ends at "12" with 24 body texts.
    const std::vector<Case> cases{
        {gen::LayoutWrittenSheet, CountChoice::Written, QStringLiteral("(12)P12"), 2 + 12},
        {gen::LayoutProblemList, CountChoice::Twelve, QStringLiteral("P12"), 2 + 24},
        {gen::LayoutProblemList, CountChoice::ThirtySix, QStringLiteral("P36"), 2 + 72},
        {gen::LayoutProblemList, CountChoice::Written, QStringLiteral("P12"), 2 + 24}, // twelve, not an empty frame
        {gen::LayoutProblemList, CountChoice::None, Title, 2},
        {gen::LayoutAnswerList, CountChoice::ThirtySix, QStringLiteral("12"), 2 + 24},
    };
    for (const Case &c : cases) {
        printer.ClearRecordedDocuments();
        EXPECT_TRUE(worksheet::PrintWorksheet(printer, Content(c.layout, c.count, Numbered(36))));
        const std::vector<QString> texts = PageTexts();
        EXPECT_EQ(texts.size(), c.texts) << c.layout;
        EXPECT_EQ(texts.front(), QStringLiteral("TAKIBI工房  "));
        EXPECT_EQ(texts.back(), c.lastText) << c.layout;
    }
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WorksheetPrinting, PageIsSetUpInPortraitTwipsWhateverTheLastPrintLeft)
{
    // These deliberately wrong settings must be overridden by the print job itself.
    printer.SetOrientation(Printer::Landscape);
    printer.SetScaleMode(rt::ScaleMillimeters);
    printer.SetDrawStyle(rt::DrawDot);

    worksheet::PrintWorksheet(printer, Content(gen::LayoutAnswerList, CountChoice::Twelve, Numbered(12)));

    const auto boxes = printer.RecordedDocuments().at(0).pages.at(0).ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    // The first box's first point must sit 200 twips inside the portrait printable width, within
    // half a twip, which proves the page used twips in portrait rather than millimetres in
    // landscape.
    EXPECT_NEAR(boxes[0].points[0].x(), printer.PrintableTwips(Printer::Portrait).width() - 200, 0.5);
    EXPECT_EQ(boxes[0].style, rt::DrawSolid);
    EXPECT_EQ(printer.Orientation(), Printer::Portrait);
}

TEST_F(WorksheetPrinting, AnswerStripFollowsTheTickAndTheCount)
{
    struct Case {
        short layout;
        CountChoice count;
        int answers;       // in List2
        bool strip;        // Check2
        QString lastText;
    };
    const std::vector<Case> cases{
        {gen::LayoutProblemList, CountChoice::TwentyFour, 24, true, QStringLiteral("(24)24 ")},
        {gen::LayoutProblemList, CountChoice::TwentyFour, 24, false, QStringLiteral("P24")},
        // a short set: the strip stops at the first missing answer and the page is ended
        {gen::LayoutProblemList, CountChoice::TwentyFour, 20, true, QStringLiteral("(20)20 ")},
        {gen::LayoutWrittenSheet, CountChoice::Written, 12, true, QStringLiteral("(12)12 ")},
        // the written sheet carries a strip only with the written count
        {gen::LayoutWrittenSheet, CountChoice::Twelve, 12, true, QStringLiteral("(12)P12")},
        {gen::LayoutWrittenSheet, CountChoice::Written, 0, true, QStringLiteral("(12)P12")},
    };
    for (const Case &c : cases) {
        printer.ClearRecordedDocuments();
        ProblemSet set = Numbered(24);
        // Truncating the answers models a short set. With 20 of 24 answers, the strip ends at
        // "(20)20 ". With 0 answers, the written sheet carries no strip and ends at its last
        // problem.
        set.answers = set.answers.mid(0, c.answers);
        WorksheetContent content = Content(c.layout, c.count, set);
        content.answerStrip = c.strip;

        EXPECT_TRUE(worksheet::PrintWorksheet(printer, content));
        EXPECT_EQ(PageTexts().back(), c.lastText);
    }
    EXPECT_FALSE(printer.DocumentOpen());
}

TEST_F(WorksheetPrinting, FractionModeWrittenSheetIsTheFractionSheetAlone)
{
    int fractionSheets = 0;
    // The callback counts its calls, prints one text at the origin and ends the document itself,
    // so the recorded page shows whether the list-sheet frame was drawn around it.
    const worksheet::FractionSheet fractionSheet = [&](Printer &p) {
        ++fractionSheets;
        p.SetCurrentX(0);
        p.SetCurrentY(0);
        p.Print(QStringLiteral("分数"));
        p.EndDoc();
    };
    WorksheetContent content = Content(gen::LayoutWrittenSheet, CountChoice::Written, Numbered(10));
    content.FractionMode = true;

    EXPECT_TRUE(worksheet::PrintWorksheet(printer, content, fractionSheet));

    EXPECT_EQ(fractionSheets, 1);
    EXPECT_EQ(PageTexts(), std::vector<QString>{QStringLiteral("分数")}) << "no frame of the list sheets";

    // The same content with a list layout must bypass the callback, so the count stays at one.
    content.PrintLayout = gen::LayoutProblemList;
    printer.ClearRecordedDocuments();
    worksheet::PrintWorksheet(printer, content, fractionSheet);
    EXPECT_EQ(fractionSheets, 1) << "lists print as lists in fraction mode";
    EXPECT_TRUE(Printed(QStringLiteral("P10")));
}

TEST_F(WorksheetPrinting, FailingPrinterAbandonsTheJobAndTellsTheTeacher)
{
    // Failing at the first, fifth or fortieth operation covers failure before, during and late in
    // the page; every case must return false and leave nothing open or recorded.
    for (int operationsBeforeFailure : {0, 5, 40}) {
        printer.SimulateFailure(operationsBeforeFailure);
        WorksheetContent content = Content(gen::LayoutProblemList, CountChoice::Twelve, Numbered(12));
        content.answerStrip = true;

        EXPECT_FALSE(worksheet::PrintWorksheet(printer, content)) << operationsBeforeFailure;

        // Failure is cleared before the checks so the next iteration starts with a working
        // printer.
        printer.SimulateFailure(std::nullopt);
        EXPECT_FALSE(printer.DocumentOpen());
        EXPECT_EQ(Documents(), 0u);
    }
    // One box per failed job gives three in total; only the first box's text is compared.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, rt::PrinterNotSetMessage);
}

// ---- the print button

TEST_F(WorksheetPrinting, PrintButtonRefusesWithoutProblemsOrInPrintMode)
{
    struct Case {
        QString printStyle;
        int problems;
    };
    // One case has problems but the refused print style, and the other has the accepted style but
    // zero problems. Both must print nothing and show a box.
    for (const Case &c : {Case{QStringLiteral("印刷モード"), 12}, Case{QStringLiteral("筆算用印刷"), 0}}) {
        worksheet::PrintButton_Click(printer, c.printStyle,
                                     Content(gen::LayoutProblemList, CountChoice::Twelve, Numbered(c.problems)));
    }

    EXPECT_EQ(Documents(), 0u);
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const rt::ShownMessageBox &box : boxes.shown()) {
        // Both refusals show the same informational text with only an OK button.
        EXPECT_EQ(box.text, QStringLiteral("【印刷モード】選択\r\n【問題の作成】\r\n双方が実行されていません！"));
        EXPECT_EQ(box.icon, rt::MsgIcon::Information);
        EXPECT_EQ(box.buttons, rt::MsgButtons::Ok);
        EXPECT_EQ(box.title, rt::ApplicationTitle);
    }
}

TEST_F(WorksheetPrinting, PrintButtonPrintsTheLayoutChosen)
{
    worksheet::PrintButton_Click(printer, QStringLiteral("暗算用印刷"),
                                 Content(gen::LayoutProblemList, CountChoice::Twelve, Numbered(12)));
    EXPECT_TRUE(Printed(QStringLiteral("P12")));

    printer.ClearRecordedDocuments();
    // Through the button, no layout behaves as in PrintWorksheet: nothing is printed and nothing
    // is said.
    worksheet::PrintButton_Click(printer, QStringLiteral("暗算用印刷"),
                                 Content(gen::LayoutNone, CountChoice::Twelve, Numbered(12)));
    EXPECT_EQ(Documents(), 0u);
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
