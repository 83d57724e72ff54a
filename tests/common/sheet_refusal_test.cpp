// A text too long to print legibly refuses the whole print, whatever the failure tail: no page
// comes out, not even one the tail would keep, and the teacher is told which box holds too much.

#include "common/drawing/printer.h"
#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace {

using rt::PrintFailureTail;

const QString Overlong = QStringLiteral("とけいのよみかたをれんしゅうしましょう").repeated(20);

class IllegibleTextRefusal : public ::testing::TestWithParam<PrintFailureTail> {
protected:
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    rt::Printer &printer = rt::Printer::Instance();

    // A sheet that draws a frame, then the overlong comment in a room of the printable width.
    void DrawSheet(rt::Printer &page)
    {
        page.SetScaleMode(rt::ScaleMillimeters);
        page.Line(10, 10, 100, 100, std::nullopt, rt::LineBox::Box);
        rt::PrintInRoom(page, {10, 110}, Overlong, 15, rt::PrintableArea(page).right(), rt::CommentBoxName);
    }
};

TEST_P(IllegibleTextRefusal, RunPrintPrintsNothingAndNamesTheBox)
{
    EXPECT_FALSE(rt::RunPrint(printer, GetParam(), [&] { DrawSheet(printer); }));
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, rt::IllegibleTextMessage(rt::CommentBoxName));
}

TEST_P(IllegibleTextRefusal, PrintSheetPrintsNothingAndNamesTheBox)
{
    EXPECT_FALSE(rt::PrintSheet(printer, GetParam(), [&](rt::Printer &page) { DrawSheet(page); }));
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, rt::IllegibleTextMessage(rt::CommentBoxName));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("「コメント」")));
}

INSTANTIATE_TEST_SUITE_P(EveryTail, IllegibleTextRefusal,
                         ::testing::Values(PrintFailureTail::EndQuietly, PrintFailureTail::ShowPrinterNotSet,
                                           PrintFailureTail::KeepWhatWasDrawn));

// A refusal that carries its box's icon and title (a figure beyond the printable area, say) is
// told in that box, through either way of printing and whatever the tail.
class RefusalWithItsBox : public ::testing::TestWithParam<PrintFailureTail> {
protected:
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    rt::Printer &printer = rt::Printer::Instance();
    const QString title = QStringLiteral("斜めの方眼");

    void Refuse(rt::Printer &page)
    {
        page.Line(10, 10, 100, 100);
        throw rt::SheetRefusedError(QStringLiteral("マスの大きさは 20 までです。"), rt::MsgIcon::Critical, title);
    }

    void ExpectToldInItsBox() const
    {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("マスの大きさは 20 までです。"));
        EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Critical);
        EXPECT_EQ(boxes.shown()[0].title, title);
    }
};

TEST_P(RefusalWithItsBox, RunPrintTellsItWithItsIconAndTitle)
{
    EXPECT_FALSE(rt::RunPrint(printer, GetParam(), [&] { Refuse(printer); }));
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    ExpectToldInItsBox();
}

TEST_P(RefusalWithItsBox, PrintSheetTellsItWithItsIconAndTitle)
{
    EXPECT_FALSE(rt::PrintSheet(printer, GetParam(), [&](rt::Printer &page) { Refuse(page); }));
    EXPECT_TRUE(printer.RecordedDocuments().empty());
    ExpectToldInItsBox();
}

INSTANTIATE_TEST_SUITE_P(EveryTail, RefusalWithItsBox,
                         ::testing::Values(PrintFailureTail::EndQuietly, PrintFailureTail::ShowPrinterNotSet,
                                           PrintFailureTail::KeepWhatWasDrawn));

} // namespace
