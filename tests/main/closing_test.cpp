/*
 * Tests closing the program. Setup writes the default pattern file in CP932, starts the program
 * and checks that the main and start windows are loaded. The tests close through the menu or the
 * close box and check three things: whether the save question appears, whether the file is
 * rewritten, and that a failed save keeps the main window open. A separate test checks that
 * UnloadInOrder unloads only loaded windows, once each, in list order, and skips null entries.
 */
#include "main/closing_order.h"
#include "main/startup.h"
#include "main_test_support.h"

namespace {

class ClosingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Starting each test from the default file lets the first test compare bytes to prove that
        // closing wrote nothing.
        WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(DefaultPatternLines()));
        StartProgram(); // the start window stays loaded, hidden
        ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
        ASSERT_TRUE(rt::Windows::isLoaded<frmSplash>());
    }

    Form1 &Main() { return rt::Windows::get<Form1>(); }
    void CloseByMenu() { Trigger(Main().Menu(QStringLiteral("close"))); }
    // Requires exactly one recorded quit, so a second quit request also fails the check.
    bool EverythingClosed()
    {
        return !rt::Windows::isLoaded<Form1>() && !rt::Windows::isLoaded<frmSplash>()
            && !rt::Windows::isLoaded<Form2>() && quits == 1;
    }
    static QStringList FileLines() { return rt::DecodeCp932(ReadBytes(QStringLiteral("sansup.txt"))).split(QStringLiteral("\r\n")); }
};

TEST_F(ClosingTest, WithoutUnsavedRegistrationsNothingIsAskedAndEveryLoadedWindowCloses)
{
    Main().Label13->setCaption(QStringLiteral("データは削除されました"));
    Trigger(Main().Menu(QStringLiteral("stgg")));
    Trigger(Main().Menu(QStringLiteral("sgt")));
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());

    CloseByMenu();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(EverythingClosed());
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), Cp932Lines(DefaultPatternLines()));
}

// Instantiated with Yes and No, so the same test covers saving and discarding.
class ClosingAnswerTest : public ClosingTest, public ::testing::WithParamInterface<rt::MsgResult> {};

TEST_P(ClosingAnswerTest, UnsavedRegistrationsAreAskedForEvenAfterTheSaveLabelWasEmptied)
{
    PatternStore::PatternLines[5] = RegisteredLine(5);
    Main().Label13->setCaption(QString()); // as a pattern-label click leaves it
    boxes.queueAnswer(GetParam());

    Main().close(); // the close box

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("変更を保存しますか？")});
    EXPECT_EQ(FileLines().value(5) == RegisteredLine(5), GetParam() == rt::MsgResult::Yes);
    // Splitting on CR LF leaves an empty last part after the final terminator, so 109 lines give
    // 110 parts.
    EXPECT_EQ(FileLines().size(), 110); // 109 lines, each ended by CR LF
    EXPECT_TRUE(EverythingClosed());
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingAnswerTest, ::testing::Values(rt::MsgResult::Yes, rt::MsgResult::No));

TEST_F(ClosingTest, TheSaveLabelAloneAlsoAsks)
{
    Main().Label13->setCaption(UnsavedPatternsText);

    CloseByMenu();

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("変更を保存しますか？")});
    EXPECT_TRUE(EverythingClosed());
}

TEST_F(ClosingTest, AFailedSaveIsReportedAndTheMainWindowStaysOpen)
{
    // Replacing the file with a same-named directory makes the save fail.
    ASSERT_TRUE(QFile::remove(QStringLiteral("sansup.txt")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sansup.txt")));
    PatternStore::PatternLines[5] = QStringLiteral("registered");
    boxes.queueAnswer(rt::MsgResult::Yes);

    CloseByMenu();

    // Two boxes: the save question, then the report of the failed save.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_TRUE(rt::Windows::isLoaded<frmSplash>());
    EXPECT_EQ(quits, 0);

    // The teacher may close again; answering No now closes without saving.
    boxes.queueAnswer(rt::MsgResult::No);
    CloseByMenu();
    EXPECT_TRUE(EverythingClosed());
}

// Windows for the order test: each records its closing work.
std::vector<std::string> &ClosedWindows()
{
    static std::vector<std::string> closed;
    return closed;
}

template <int N>
class RecordingWindow : public rt::Window {
public:
    // Each instantiation records its own N, so the log shows which windows closed and in what
    // order.
    void Form_Unload(rt::UnloadMode) override { ClosedWindows().push_back("window " + std::to_string(N)); }
};

template <int N>
void UnloadRecording()
{
    rt::Windows::unload<RecordingWindow<N>>(rt::UnloadMode::AppClosing);
}

TEST(ClosingOrderTest, LoadedWindowsCloseOnceInListOrderAndUnloadedOnesAreNotCreated)
{
    ClosedWindows().clear();
    // Loading 3 before 1 shows that closing follows the entry list, not load order.
    rt::Windows::get<RecordingWindow<3>>();
    rt::Windows::get<RecordingWindow<1>>();
    const std::vector<ClosingEntry> entries = {{"first", &UnloadRecording<1>},
                                               {"not loaded", &UnloadRecording<2>},
                                               {"not in the program yet", nullptr},
                                               {"third", &UnloadRecording<3>}};

    rt::UnloadInOrder(entries);
    // The second call records nothing, since both windows were unloaded by the first.
    rt::UnloadInOrder(entries);

    EXPECT_EQ(ClosedWindows(), (std::vector<std::string>{"window 1", "window 3"}));
    EXPECT_FALSE(rt::Windows::isLoaded<RecordingWindow<2>>());
    EXPECT_FALSE(rt::Windows::isLoaded<RecordingWindow<1>>());
    // Processes the deletions posted by unloading before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
