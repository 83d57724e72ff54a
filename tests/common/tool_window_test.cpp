// The tool windows' frame and their sheets: the border, PrintSheet's failure rules and the
// page set-up every sheet begins with.

#include "common/tool_window.h"

#include "common/controls.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using rt::DrawKind;
using rt::Printer;
using rt::PrintFailureTail;
using rt::PrinterOutput;
using rt::ScopedPrinterOutput;

TEST(ToolWindowFrame, FixedSingleBorderWithoutMinimiseOrMaximiseBox)
{
    rt::ToolWindow window;
    window.setOuterWidth(4000);
    window.setOuterHeight(3000);
    window.Show();

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(window.size(), window.minimumSize());
    // Outer sizes are set and read back in twips; they are not converted into pixels and back.
    EXPECT_DOUBLE_EQ(window.OuterWidth(), 4000);
    EXPECT_FALSE(window.Resizable());
}

TEST(ToolWindowFrame, ResizableWindowHasTheOrdinaryFrame)
{
    // Passing true gives the resizable window.
    rt::ToolWindow window(true);
    window.setOuterWidth(5800);
    window.setOuterHeight(5800);
    window.Show();

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    window.resize(window.width() + 40, window.height() + 20);
    // The client follows the window: its width is the pixel width of the 5800-twip outer width
    // less the nominal frame width, plus the 40 pixels added by hand.
    EXPECT_EQ(window.client()->width(), rt::TwipsToPixels(5800 - rt::NominalFrame::Width()) + 40);
}

// ---- PrintSheet

enum class Failure {
    None,
    // The page set-up and one box are drawn first, so a page exists when the refused call comes.
    AfterDrawing, // the drawing fails once a box is on the page
    // Makes the printer fail at the first step, so no page is ever drawn.
    NoPrinter,    // the printer fails from the page set-up on
};

struct SheetCase {
    // Used as the instance name of each case.
    const char *name;
    PrintFailureTail tail;
    Failure failure;
    // What PrintSheet should return, and whether exactly one document should be recorded.
    bool pageOut;
    // Whether the closing callback's footer text appears on the kept page.
    bool closingDrawn;
    // Whether the only message box shown is PrinterNotSetMessage.
    bool toldPrinterNotSet;
};

class PrintSheetTest : public ::testing::TestWithParam<SheetCase> {
protected:
    // Recording keeps each document in the Printer instead of sending it to a device.
    ScopedPrinterOutput output{PrinterOutput::Recording};
    // Records each message box shown instead of showing it.
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    Printer &printer = Printer::Instance();
};

TEST_P(PrintSheetTest, FailedSheetIsAbandonedAndTheTeacherToldUnlessAPageIsKept)
{
    const SheetCase c = GetParam();
    // Set before the window is made, so the failure applies to the whole job.
    if (c.failure == Failure::NoPrinter)
        printer.SimulateFailure(0);
    rt::ToolWindow window;

    const bool pageOut = window.PrintSheet(
        c.tail,
        [&](Printer &p) {
            rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 3);
            p.Line(200, 1200, 9000, 1300, std::nullopt, rt::LineBox::Box);
            if (c.failure == Failure::AfterDrawing)
                p.SetFontSize(0); // refused: a DrawError
            p.Print(QStringLiteral("本文"));
        },
        [&](Printer &p) { rt::MakerFooter(p, 9000, 16000); });

    EXPECT_EQ(pageOut, c.pageOut);
    // Whatever happened, no document is left open.
    EXPECT_FALSE(printer.DocumentOpen());
    ASSERT_EQ(printer.RecordedDocuments().size(), c.pageOut ? 1u : 0u);
    if (c.pageOut) {
        const rt::DrawingLog &page = printer.RecordedDocuments()[0].pages.at(0);
        EXPECT_EQ(page.ofKind(DrawKind::Box).size(), 1u);
        // The footer appears only when a page is kept after a failure. On success the closing
        // callback draws nothing here.
        EXPECT_EQ(page.findText(QStringLiteral("TAKIBI工房")).has_value(), c.closingDrawn);
    }
    std::vector<QString> told;
    for (const auto &box : boxes.shown())
        told.push_back(box.text);
    // Any failure that keeps no page shows the printer-not-set message once, even with the
    // EndQuietly tail.
    EXPECT_EQ(told, c.toldPrinterNotSet ? std::vector<QString>{rt::PrinterNotSetMessage} : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(
    Tails, PrintSheetTest,
    ::testing::Values(
        SheetCase{"Succeeds", PrintFailureTail::EndQuietly, Failure::None, true, false, false},
        SheetCase{"QuietTailStillTells", PrintFailureTail::EndQuietly, Failure::AfterDrawing, false, false, true},
        SheetCase{"NotSetTailTellsOnce", PrintFailureTail::ShowPrinterNotSet, Failure::AfterDrawing, false, false, true},
        SheetCase{"NoPrinterTells", PrintFailureTail::ShowPrinterNotSet, Failure::NoPrinter, false, false, true},
        SheetCase{"KeptPageSaysNothing", PrintFailureTail::KeepWhatWasDrawn, Failure::AfterDrawing, true, true, false},
        SheetCase{"NothingKeptTells", PrintFailureTail::KeepWhatWasDrawn, Failure::NoPrinter, false, false, true},
        SheetCase{"KeepSucceedsWithoutClosing", PrintFailureTail::KeepWhatWasDrawn, Failure::None, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A fault of the program inside a print is no printer failure: it reaches the caller, the
// teacher is not asked to set up a printer, and the job does not stay open.
class ProgramFaultInPrint : public ::testing::TestWithParam<PrintFailureTail> {
protected:
    ScopedPrinterOutput output{PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    Printer &printer = Printer::Instance();

    void drawThenFail(Printer &p)
    {
        // Draws a line first, so a page has been started when the exception comes.
        p.Line(0, 0, 1000, 1000);
        throw std::logic_error("a row the sheet expects is missing");
    }
};

TEST_P(ProgramFaultInPrint, PassesThroughPrintSheet)
{
    // The exception reaches the caller for every tail. Nothing is recorded, nothing is left open,
    // and no message box is shown.
    EXPECT_THROW(rt::PrintSheet(printer, GetParam(), [&](Printer &p) { drawThenFail(p); }), std::logic_error);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_P(ProgramFaultInPrint, PassesThroughRunPrint)
{
    // RunPrint takes a callable without a Printer parameter, so the Printer is reached through the
    // captured reference.
    EXPECT_THROW(rt::RunPrint(printer, GetParam(), [&] { drawThenFail(printer); }), std::logic_error);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Tails, ProgramFaultInPrint,
                         ::testing::Values(PrintFailureTail::EndQuietly, PrintFailureTail::ShowPrinterNotSet,
                                           PrintFailureTail::KeepWhatWasDrawn));

TEST(ProgramFaultInPrintClosing, PassesThroughAndTheKeptPageIsAbandoned)
{
    ScopedPrinterOutput output{PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    Printer &printer = Printer::Instance();
    EXPECT_THROW(rt::PrintSheet(
                     printer, PrintFailureTail::KeepWhatWasDrawn,
                     [](Printer &p) {
                         p.Line(0, 0, 10, 10);
                         // Draw width 0 is refused, a printer failure that KeepWhatWasDrawn would
                         // answer by keeping the page and running the closing.
                         p.SetDrawWidth(0);
                     },
                     [](Printer &) { throw std::logic_error("closing fault"); }),
                 std::logic_error);
    // The closing throws while the kept page is being finished: the exception passes through and
    // the page is dropped too.
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- PrintPageSetup

TEST(PrintPageSetup, SetsPageLinesAndScaleAndKeepsWhatTheLastPrintLeft)
{
    ScopedPrinterOutput output{PrinterOutput::Recording};
    Printer &printer = Printer::Instance();
    // This first document leaves orientation, scale, style, font size, colour and width set for
    // the next one.
    printer.SetOrientation(Printer::Landscape);
    printer.SetScaleMode(rt::ScaleCentimeters);
    printer.SetDrawStyle(rt::DrawDot);
    printer.SetFontSize(20);
    printer.SetForeColor(Qt::red);
    printer.SetDrawWidth(5);
    printer.Line(0, 0, 1, 1);
    printer.EndDoc();

    // Set-up resets orientation, scale and a solid draw style, but keeps font size and colour, and
    // keeps the width when none is given.
    rt::PrintPageSetup(printer, Printer::Portrait, rt::ScaleMillimeters);
    printer.Line(10, 20, 30, 20);
    printer.Print(QStringLiteral("題"));
    printer.EndDoc();

    EXPECT_EQ(printer.Orientation(), Printer::Portrait);
    EXPECT_EQ(printer.ScaleMode(), rt::ScaleMillimeters);
    // Index 1 is the second recorded document, the one drawn after the set-up.
    const rt::DrawingLog &page = printer.RecordedDocuments().at(1).pages.at(0);
    const rt::DrawRecord line = page.ofKind(DrawKind::Line).at(0);
    EXPECT_EQ(line.style, rt::DrawSolid);
    EXPECT_EQ(line.width, 5) << "no width given: the last one stays";
    EXPECT_EQ(line.color, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(page.findText(QStringLiteral("題"))->fontSize, 20);

    // A third argument sets the draw width.
    rt::PrintPageSetup(printer, Printer::Landscape, rt::ScaleTwips, 2);
    EXPECT_EQ(printer.DrawWidth(), 2);
    EXPECT_EQ(printer.Orientation(), Printer::Landscape);
    EXPECT_EQ(printer.ScaleMode(), rt::ScaleTwips);
}

} // namespace

namespace {

// A tool window's print reads its combos first: a typed text none of a box's rows is refused,
// naming the box, and no job starts.
TEST(ToolWindowPrint, ATypedTextNoneOfItsRowsIsRefusedBeforeTheJob)
{
    const ScopedPrinterOutput recording{PrinterOutput::Recording};
    // The Printer is one instance for the whole program, so documents from earlier tests are
    // cleared first.
    Printer::Instance().ClearRecordedDocuments();
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    rt::ToolWindow window;
    auto *combo = new rt::ComboBox(window.client());
    combo->AddItem(QStringLiteral("大"));
    combo->AddItem(QStringLiteral("小"));
    // The text names the box in the refusal message.
    combo->setAcceptsListTexts(QStringLiteral("大きさ"));
    window.Show();
    combo->lineEdit()->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("中"));
    // An input-method commit types a text that none of the rows has, without picking a row.
    QApplication::sendEvent(combo->lineEdit(), &typed);

    // The combo check fails before the job starts, so PrintSheet returns false and the body that
    // would end a document never runs.
    EXPECT_FALSE(window.PrintSheet(PrintFailureTail::ShowPrinterNotSet, [](Printer &printer) { printer.EndDoc(); }));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「大きさ」の「中」は一覧にありません。一覧から選んでください。")});
    EXPECT_TRUE(Printer::Instance().RecordedDocuments().empty());
}

} // namespace
