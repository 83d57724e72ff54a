// The main window's menu bar shows every top menu at the window's width, a registered
// user's name and long operation names included.

#include "main_window_fixture.h"

#include <QMenuBar>

namespace {

using MenuBarTest = MainWindowTest;

TEST_F(MenuBarTest, EveryTopMenuShowsWithALongUserNameAndLongOperationNames)
{
    Main().setScrollsBeyondScreen(false); // at its own width, whatever the test screen's
    Main().Show();
    for (int operation = 0; operation < 9; ++operation)
        Main().OperationMenuItem(operation).setCaption(QStringLiteral("フリー%1").arg(QChar(0xFF11 + operation)));
    Main().ShowUser(QStringLiteral("一年一組の先生"));

    const QMenuBar *bar = Main().menuBar();
    for (QAction *menu : bar->actions()) {
        if (!menu->isVisible())
            continue;
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_LT(place.right(), bar->width()) << menu->text().toStdString();
    }
}

} // namespace
