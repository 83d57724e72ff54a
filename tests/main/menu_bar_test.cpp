// The main window's menu bar shows every top menu at the window's width, a registered
// user's name and long operation names included.

#include "main/frm_splash.h"
#include "main/menu_editor.h"
#include "main_window_fixture.h"

#include "patterns/default_patterns.h"

#include <QApplication>
#include <QInputMethodEvent>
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
        rt::TextBox &box = *editor.Text1[index];
        for (const int characters : {300, menuName}) { // as an input method commits them
            QInputMethodEvent commit;
            commit.setCommitString(QString(characters, QChar(0x7DF4)));
            QApplication::sendEvent(&box, &commit);
        }
        EXPECT_EQ(box.Text().size(), menuName) << "300 characters are refused whole, the longest taken";
    }
    QTest::mouseClick(editor.Command2, Qt::LeftButton);

    Restart(); // the names as the pattern file now holds them
    Main().setScrollsBeyondScreen(false);
    Main().Show();
    Main().ShowUser(QString(userName, QChar(0x7DF4)));
    ASSERT_EQ(Main().OperationMenuItem(0).Caption(), QString(menuName, QChar(0x7DF4)));
    ExpectEveryTopMenuShown();
}

// Names the pattern file holds are never cut to what the editor takes: at any length the bar
// shows every top menu, a name cut on screen only.
TEST_F(MenuBarTest, EveryTopMenuShowsWithNamesOfAnyLengthFromTheFile)
{
    for (const int characters : {10, 300}) {
        SCOPED_TRACE(characters);
        QStringList lines = DefaultPatternLines();
        QStringList names = lines[0].split(QLatin1Char(','));
        const int named = characters == 10 ? 9 : 1; // a pattern line holds up to 2048 characters
        for (int operation = 9 - named; operation < 9; ++operation)
            names[operation] = QString(characters, QChar(0x7DF4));
        lines[0] = names.join(QLatin1Char(','));
        WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(lines));
        Restart();
        Main().setScrollsBeyondScreen(false);
        Main().Show();
        EXPECT_EQ(Main().OperationMenuItem(8).Caption(), names[8]);
        ExpectEveryTopMenuShown();
    }
}

} // namespace
