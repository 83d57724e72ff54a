// Windows: the registry's lifecycle (one instance, load on first use, unload by the close box,
// UnloadAllWindows) and geometry in twips through the nominal frame.

#include "common/window.h"

#include "common/controls.h"

#include "common/controls_test_input.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

std::string ModeName(rt::UnloadMode mode)
{
    switch (mode) {
    case rt::UnloadMode::CloseBox: return "close box";
    case rt::UnloadMode::Code: return "code";
    case rt::UnloadMode::AppClosing: return "app closing";
    }
    return "?";
}

// A window class per test number, journaling its load and closing work.
template <int N>
class Probe : public rt::Window {
public:
    Probe() { ++created; }

    void Form_Load() override { journal.push_back(name() + " load"); }
    void Form_Unload(rt::UnloadMode mode) override
    {
        journal.push_back(name() + " unload, " + ModeName(mode));
        if (closingWork)
            closingWork();
    }
    void Form_Resize() override { ++resizes; }

    static std::string name() { return "W" + std::to_string(N); }

    static inline int created = 0;
    int resizes = 0;
    int value = 0;
    std::function<void()> closingWork;
};

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        rt::Windows::setQuitHandler([] { journal.push_back("quit"); });
    }
    void TearDown() override
    {
        rt::Windows::setQuitHandler(nullptr);
        DeleteUnloaded();
    }
    static void DeleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(WindowsTest, OneInstanceCreatedAndLoadedOnFirstUse)
{
    using W = Probe<1>;
    EXPECT_FALSE(rt::Windows::isLoaded<W>());
    EXPECT_EQ(W::created, 0) << "asking never creates";

    W &first = rt::Windows::get<W>();
    EXPECT_TRUE(rt::Windows::isLoaded<W>());
    EXPECT_FALSE(first.isVisible()) << "loading does not show";
    W &shown = rt::Windows::show<W>();
    rt::Windows::show<W>();
    EXPECT_EQ(&shown, &first);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(W::created, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"W1 load"});

    first.Hide();
    EXPECT_TRUE(rt::Windows::isLoaded<W>()) << "hidden is still loaded";
    rt::Windows::unload<W>();
}

TEST_F(WindowsTest, CloseBoxUnloadsAndTheNextShowStartsAFreshWindow)
{
    using W = Probe<2>;
    W &window = rt::Windows::show<W>();
    window.value = 7;
    QPointer<W> old(&window);

    window.close();
    EXPECT_FALSE(rt::Windows::isLoaded<W>());
    DeleteUnloaded();
    EXPECT_TRUE(old.isNull());

    W &again = rt::Windows::show<W>();
    EXPECT_EQ(W::created, 2);
    EXPECT_EQ(again.value, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"W2 load", "W2 unload, close box", "W2 load"}));
    rt::Windows::unload<W>();
}

TEST_F(WindowsTest, UnloadingAWindowThatIsNotLoadedDoesNothing)
{
    using W = Probe<3>;
    rt::Windows::unload<W>();
    EXPECT_EQ(W::created, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowsTest, UnloadAllWindowsClosesTheLoadedOnesInOrderThenQuits)
{
    using A = Probe<4>;
    using B = Probe<5>;
    using C = Probe<6>;
    using Help = Probe<7>;
    rt::Windows::get<A>();
    rt::Windows::show<C>().Hide();
    rt::Windows::show<Help>();
    rt::Windows::get<C>().closingWork = [] { rt::Windows::unload<Help>(); }; // a calculator closing its help
    journal.clear();

    rt::UnloadAllWindows({{"C", &rt::UnloadIfLoaded<C>},
                          {"B", &rt::UnloadIfLoaded<B>},
                          {"not in the program", nullptr},
                          {"Help", &rt::UnloadIfLoaded<Help>},
                          {"A", &rt::UnloadIfLoaded<A>}});
    EXPECT_EQ(journal, (std::vector<std::string>{"W6 unload, app closing", "W7 unload, code", "W4 unload, app closing",
                                                 "quit"}));
    EXPECT_EQ(B::created, 0) << "a window not loaded is not created for this";
    EXPECT_FALSE(rt::Windows::isLoaded<A>());
    EXPECT_FALSE(rt::Windows::isLoaded<C>());
}

TEST_F(WindowsTest, UnloadAllUnloadsEveryLoadedWindowInLoadOrderOnce)
{
    using First = Probe<14>;
    using NeverOpened = Probe<15>;
    using Second = Probe<16>;
    rt::Windows::show<Second>();
    rt::Windows::get<First>();
    rt::Windows::unload<Second>();
    rt::Windows::get<Second>(); // loaded again: now after First
    journal.clear();

    const std::vector<rt::Window *> loaded = rt::Windows::loaded();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], &rt::Windows::get<First>());
    EXPECT_EQ(loaded[1], &rt::Windows::get<Second>());

    rt::Windows::unloadAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"W14 unload, app closing", "W16 unload, app closing"}));
    EXPECT_TRUE(rt::Windows::loaded().empty());
    EXPECT_EQ(NeverOpened::created, 0);
    rt::Windows::unloadAll();
    EXPECT_EQ(journal.size(), 2u) << "nothing left to close";
}

TEST_F(WindowsTest, UnloadAllSkipsAWindowAnEarlierOnesClosingWorkUnloaded)
{
    using Calculator = Probe<17>;
    using Help = Probe<18>;
    rt::Windows::get<Calculator>().closingWork = [] { rt::Windows::unload<Help>(); };
    rt::Windows::get<Help>();
    journal.clear();

    rt::Windows::unloadAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"W17 unload, app closing", "W18 unload, code"}));
}

TEST_F(WindowsTest, ClosingTheMainWindowEndsTheProgramDespiteHiddenLoadedWindows)
{
    using Main = Probe<8>;
    using Splash = Probe<9>;
    rt::Windows::get<Splash>(); // loaded, never shown
    Main &main = rt::Windows::show<Main>();
    main.closingWork = [] { rt::UnloadAllWindows({{"Splash", &rt::UnloadIfLoaded<Splash>}}); };
    journal.clear();

    main.close();
    EXPECT_EQ(journal, (std::vector<std::string>{"W8 unload, close box", "W9 unload, app closing", "quit"}));
    EXPECT_FALSE(rt::Windows::isLoaded<Splash>());
}

TEST_F(WindowsTest, OuterSizesMapToClientSizesThroughTheNominalFrame)
{
    using Plain = Probe<10>;
    using WithMenu = Probe<11>;
    Plain &plain = rt::Windows::get<Plain>();
    WithMenu &withMenu = rt::Windows::get<WithMenu>();
    withMenu.menuBar()->addMenu("編集");

    plain.setOuterHeight(6500);
    withMenu.setOuterHeight(9600);
    withMenu.setOuterWidth(13700);
    EXPECT_EQ(plain.ClientHeight(), 6500 - 375);
    EXPECT_EQ(withMenu.ClientHeight(), 9600 - 675);
    EXPECT_EQ(withMenu.ClientWidth(), 13700 - 90);
    EXPECT_EQ(withMenu.OuterHeight(), 9600);
    EXPECT_EQ(withMenu.client()->size(), QSize(907, 595));

    plain.setClientGeometry(1965, 2265, 4680, 2190);
    EXPECT_EQ(plain.ClientLeft(), 1965);
    EXPECT_EQ(plain.OuterLeft(), 1965 - 45);
    EXPECT_EQ(plain.OuterTop(), 2265 - 330);
    rt::Windows::unloadAll();
}

// A window centred on the screen lies in its middle as it is drawn: at its own size, and drawn
// smaller where its own size is larger than the screen (its frame, title bar and menu bar
// included).
TEST_F(WindowsTest, ACentredWindowLiesInTheMiddleOfTheScreenAsDrawn)
{
    using Centred = Probe<12>;
    Centred &window = rt::Windows::show<Centred>();
    window.menuBar()->addMenu("編集");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        double clientWidth, clientHeight;
        bool drawnSmaller;
    };
    const Case cases[] = {{6000, 4500, false}, {33000, 4500, true}, {12000, 18000, true}};
    for (const Case &c : cases) {
        window.setClientSize(c.clientWidth, c.clientHeight);
        window.centreOnScreen();
        EXPECT_EQ(window.Scale() < 1, c.drawnSmaller) << c.clientWidth << " x " << c.clientHeight;
        // the frame around the window: 3 pixels of border, a 19-pixel title bar above (a window
        // filling the room on one side may stand 2 pixels off on it, where the platform puts it)
        const QRect framed = window.geometry().adjusted(-3, -22, 3, 3);
        EXPECT_NEAR(framed.center().x(), screen.center().x(), 2) << c.clientWidth << " x " << c.clientHeight;
        EXPECT_NEAR(framed.center().y(), screen.center().y(), 2) << c.clientWidth << " x " << c.clientHeight;
    }
    rt::Windows::unloadAll();
}

// A window larger than the screen's room is drawn smaller by the least factor that brings it,
// its menu bar included, inside the room, and never below three quarters: beyond that it
// scrolls at three quarters. Measured on what is drawn: the client area's pixels against its
// own size, and the window's against the screen's.
TEST_F(WindowsTest, AWindowLargerThanTheScreenIsDrawnSmallerDownToThreeQuarters)
{
    using Large = Probe<19>;
    Large &window = rt::Windows::get<Large>();
    window.menuBar()->addMenu("編集");
    window.Show();
    const QSize room = rt::RoomForWindow(QGuiApplication::primaryScreen()->availableGeometry());
    struct Case {
        int clientWidth, clientHeight; // pixels at its own size
        double drawnAt;                // the factor it is drawn at, to a pixel
        bool scrolls;
    };
    const int menuBar = window.menuBar()->sizeHint().height();
    const int tallest = room.height() - menuBar; // the tallest client drawn at its own size
    const Case cases[] = {
        {600, tallest, 1.0, false},
        {600, tallest + 10, double(tallest) / (tallest + 10), false}, // the menu bar's height counts
        {room.width() + 100, 400, double(room.width()) / (room.width() + 100), false},
        {4 * room.width() / 3, 400, 0.75, false},
        {2 * room.width(), 400, 0.75, true},
        {600, 2 * tallest, 0.75, true},
    };
    for (const Case &c : cases) {
        window.setClientSize(c.clientWidth * rt::TwipsPerPixel, c.clientHeight * rt::TwipsPerPixel);
        const std::string at = std::to_string(c.clientWidth) + " x " + std::to_string(c.clientHeight);
        const QSize drawn = window.client()->size();
        EXPECT_NEAR(drawn.width(), c.clientWidth * c.drawnAt, 1) << at;
        EXPECT_NEAR(drawn.height(), c.clientHeight * c.drawnAt, 1) << at;
        EXPECT_LE(window.width(), room.width()) << at;
        EXPECT_LE(window.height(), room.height()) << at;
        // Shown whole where it does not scroll: the client and the menu bar inside the window.
        const bool whole = drawn.width() <= window.width() && drawn.height() + window.menuBar()->height() <= window.height();
        EXPECT_EQ(whole, !c.scrolls) << at;
    }
    rt::Windows::unloadAll();
}

TEST_F(WindowsTest, ResizeRunsInsideTheSizeChangeAndWhenFirstShown)
{
    using W = Probe<12>;
    W &window = rt::Windows::get<W>();
    window.setOuterHeight(5800);
    EXPECT_EQ(window.resizes, 1) << "hidden too";
    window.setOuterHeight(5800);
    EXPECT_EQ(window.resizes, 1) << "no change, no resize";

    window.Show();
    EXPECT_TRUE(input::WaitFor([&] { return window.windowHandle()->isExposed(); }));
    EXPECT_EQ(window.resizes, 2);
    EXPECT_EQ(window.ClientHeight(), 5800 - 375);
    rt::Windows::unload<W>();
}

TEST_F(WindowsTest, KeyPreviewDeliversKeysToTheWindowBeforeItsControls)
{
    using W = Probe<13>;
    W &window = rt::Windows::show<W>();
    ASSERT_TRUE(input::WaitFor([&] { return window.windowHandle()->isExposed(); }));
    auto *field = new rt::TextBox(window.client());
    field->setFocus();
    ASSERT_TRUE(input::WaitFor([&] { return QApplication::focusWidget() == field; }));
    std::vector<int> keys;
    window.KeyDown.connect(&window, [&](int key, int) { keys.push_back(key); });
    window.setKeyPreview(true);

    input::Key(field, Qt::Key_7, Qt::KeypadModifier, "7");
    EXPECT_EQ(keys, std::vector<int>{103});
    EXPECT_EQ(field->Text(), "7");
    rt::Windows::unload<W>();
}

} // namespace
