// The main window and its panels going away in the middle of the teacher's work: with a
// combo focused and typed into and the lists scrolled, nothing is used after it is gone.
#include "generation/comma_options.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "main_window_fixture.h"
#include "support/control_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class TeardownTest : public MainWindowTest {
protected:
    // The window shown and active, a digit combo focused with typed text, both lists
    // scrolled down.
    static void InTheMiddleOfWork()
    {
        Form1 &w = Main();
        w.show();
        QApplication::setActiveWindow(&w);
        for (int row = 0; row < 40; ++row) {
            w.List1->AddItem(QStringLiteral("%1 ＋ 1 ＝").arg(row));
            w.List2->AddItem(QString::number(row + 1));
        }
        w.List1->setTopIndex(20);
        w.Panel->Combo1->setFocus();
        QTest::keyClicks(w.Panel->Combo1->lineEdit(), QStringLiteral("7"));
    }
};

TEST_F(TeardownTest, TheWindowGoesWithAFocusedComboTypedTextAndScrolledLists)
{
    InTheMiddleOfWork();
    ASSERT_TRUE(Main().Panel->Combo1->lineEdit()->hasFocus());
    rt::Windows::unload<Form1>();
    FlushDeletes();
    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());
}

// The parts that wire the window's own controls and menus (the problem lists, the help,
// the registration frame's buttons, the access restriction) go first; the window's
// controls and menu items are then raised and reach none of them.
TEST_F(TeardownTest, ThePartsOverTheWindowsControlsGoFirstAndTheirControlsStayQuiet)
{
    InTheMiddleOfWork();
    Form1 &w = Main();
    const QStringList rows = Rows(*w.List1);
    const QString hint = w.Label14->Caption();

    w.Lists.reset();
    w.Help.reset();
    w.Restriction.reset();
    for (rt::ListBox *list : {w.List1, w.List2})
        testsupport::RaiseEventsOf(list);
    for (rt::MenuItem *item : {&w.Menus.hlp, &w.Menus.hpo, &w.Menus.onl, &w.Menus.ctlo, &w.Menus.ctrn,
                               &w.Menus.ho, &w.Menus.hy})
        item->Click();

    EXPECT_EQ(Rows(*w.List1), rows);
    EXPECT_EQ(w.Label14->Caption(), hint);
    EXPECT_TRUE(w.Menus.hy.Checked());
    EXPECT_TRUE(boxes.shown().empty());
    rt::Windows::unload<Form1>();
    FlushDeletes();
}

} // namespace
