// The main window's menu bar shows every top menu at the window's width, a registered
// user's name and long operation names included.

#include "main/frm_splash.h"
#include "main/menu_editor.h"
#include "main_window_fixture.h"

#include <QMenuBar>

namespace {

using MenuBarTest = MainWindowTest;

// Every visible top menu has its place inside the bar, none pushed into the overflow.
void ExpectEveryTopMenuShown()
{
    const QMenuBar *bar = rt::Windows::get<Form1>().menuBar();
    for (QAction *menu : bar->actions()) {
        if (!menu->isVisible())
            continue;
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_LT(place.right(), bar->width()) << menu->text().toStdString();
    }
}

TEST_F(MenuBarTest, EveryTopMenuShowsWithALongUserNameAndLongOperationNames)
{
    Main().setScrollsBeyondScreen(false); // at its own width, whatever the test screen's
    Main().Show();
    for (int operation = 0; operation < 9; ++operation)
        Main().OperationMenuItem(operation).setCaption(QStringLiteral("フリー%1").arg(QChar(0xFF11 + operation)));
    Main().ShowUser(QStringLiteral("一年一組の先生"));
    ExpectEveryTopMenuShown();
}

// Names typed into the menu editor as long as its boxes take them (300 characters typed), in
// the widest characters, saved, with a user name as long as the registration takes it.
TEST_F(MenuBarTest, EveryTopMenuShowsWithTheLongestNamesTheBoxesTake)
{
    Trigger(Main().Menu(QStringLiteral("mau")));
    const int userName = rt::Windows::get<frmSplash>().Text1->Accepts()->Characters();
    menuE &editor = menuE::Open(Main());
    const int menuName = editor.Text1[0]->Accepts()->Characters();
    for (const int index : editor.Text1.indices()) {
        editor.Text1[index]->insert(QString(300, QChar(0x7DF4))); // as an input method commits it
        EXPECT_EQ(editor.Text1[index]->Text().size(), menuName);
    }
    QTest::mouseClick(editor.Command2, Qt::LeftButton);

    Restart(); // the names as the pattern file now holds them
    Main().setScrollsBeyondScreen(false);
    Main().Show();
    Main().ShowUser(QString(userName, QChar(0x7DF4)));
    ASSERT_EQ(Main().OperationMenuItem(0).Caption(), QString(menuName, QChar(0x7DF4)));
    ExpectEveryTopMenuShown();
}

} // namespace
