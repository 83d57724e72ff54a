// The size-of-angles window in the program's fonts shows six registrations whole: every entry
// within the list's width and all six rows within its height, with no scroll bar.

#include "tools/measuring/angle_window.h"

#include "support/program_fonts.h"
#include "support/tool_window_test.h"

#include <QScrollBar>

namespace {

class AngleListLegible : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;

    Form14 &Register(const QStringList &sizes)
    {
        Form14 &form = rt::Windows::show<Form14>();
        for (const QString &size : sizes) {
            form.Text1->setText(size);
            testsupport::Click(form.Command1);
        }
        QCoreApplication::processEvents(); // the list lays out its rows
        return form;
    }

    static void ExpectAllRowsWhole(const rt::ListBox &list)
    {
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(list.verticalScrollBar()->isVisible());
        const QFontMetrics metrics(list.font());
        for (int row = 0; row < list.ListCount(); ++row) {
            const QRect shown = list.visualItemRect(list.item(row));
            EXPECT_TRUE(list.viewport()->rect().contains(shown)) << row;
            EXPECT_LE(metrics.horizontalAdvance(list.List(row)), list.viewport()->width()) << row;
        }
    }
};

TEST_F(AngleListLegible, SixEntriesOfTwelveAndAHalfDegreesShowWhole)
{
    Form14 &form = Register(QStringList(6, QStringLiteral("12.5")));
    ASSERT_EQ(form.List1->ListCount(), 6);
    EXPECT_EQ(form.List1->List(5), QStringLiteral(" 12.5度（図形表示）"));
    ExpectAllRowsWhole(*form.List1);
}

TEST_F(AngleListLegible, SixRegistrationsOfAnySizeShowWhole)
{
    Form14 &form = Register({QStringLiteral("30"), QStringLiteral("-359.5"), QStringLiteral("359.9"),
                             QStringLiteral("0.5"), QStringLiteral("-359.9"), QStringLiteral("180")});
    ASSERT_EQ(form.List1->ListCount(), 6);
    ExpectAllRowsWhole(*form.List1);
}

// The list takes its own type back once the wide entry is gone.
TEST_F(AngleListLegible, ShortEntriesKeepTheListsType)
{
    Form14 &form = Register({QStringLiteral("30"), QStringLiteral("-359.9")});
    EXPECT_LT(form.List1->FontSize(), 8.25);
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {},
                      form.List1->visualItemRect(form.List1->item(1)).center());
    ASSERT_EQ(form.List1->ListCount(), 1);
    EXPECT_EQ(form.List1->FontSize(), 8.25);
}

} // namespace
