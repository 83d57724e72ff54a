/*
 * Tests the rt message-box layer in two ways. The first uses a scripted service that records each
 * rt::MsgBox call (title, text, icon, buttons) and answers YesNo boxes from a queue. The second
 * uses real QMessageBox objects set up by ConfigureMessageBox and read back with AnswerOf. It also
 * checks how MessageBoxOwner picks the window that owns a box and how SetMessageBoxOwner parents
 * the box. Last, a Return key held down on a box that MsgBoxSlot replaces must not answer the box
 * that replaces it.
 */
#include "common/messagebox.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// With no title argument the recorded title is the application title, while a title passed as the
// fourth argument is kept as given.
TEST(MessageBox, TitleIsTheGivenOneOrTheApplicationTitle)
{
    // While installed, the scripted service records each rt::MsgBox call, in order, in shown().
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    rt::MsgBox(QStringLiteral("問題が選択されていません"), rt::MsgButtons::Ok, rt::MsgIcon::Information);
    rt::MsgBox(QStringLiteral("分母が０に設定されています"), rt::MsgButtons::Ok, rt::MsgIcon::None,
               QStringLiteral("エラーメッセージ"));

    // ASSERT rather than EXPECT, so that the indexing of shown()[1] below never reads past the
    // end.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("さんすうシート"));
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("問題が選択されていません"));
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::Ok);
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.shown()[1].icon, rt::MsgIcon::None);
}

TEST(MessageBox, YesNoBoxesTakeQueuedAnswersThenTheDefaultWhileOkBoxesAnswerOk)
{
    // The constructor argument is the answer YesNo boxes get once the queue is empty, so the first
    // YesNo box takes the queued Yes and the second gets the default No.
    rt::Installed<rt::ScriptedMessageBoxes> boxes(rt::MsgResult::No);
    boxes.queueAnswer(rt::MsgResult::Yes);

    const QString question = QStringLiteral("変更を保存しますか？");
    // An Ok box answers Ok without taking from the queue, which leaves the queued Yes for the next
    // call.
    EXPECT_EQ(rt::MsgBox(QStringLiteral("０は設定できません"), rt::MsgButtons::Ok, rt::MsgIcon::Critical),
              rt::MsgResult::Ok);
    EXPECT_EQ(rt::MsgBox(question, rt::MsgButtons::YesNo), rt::MsgResult::Yes);
    EXPECT_EQ(rt::MsgBox(question, rt::MsgButtons::YesNo), rt::MsgResult::No);

    // Zero means every queued answer was taken.
    EXPECT_EQ(boxes.unusedAnswers(), 0u);
    // texts() lists every box's text in the order shown, Ok boxes included.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("０は設定できません"), question, question}));
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Critical);
    EXPECT_EQ(boxes.shown()[1].buttons, rt::MsgButtons::YesNo);
}

TEST(MessageBox, ScriptRejectsOkAsAYesNoAnswer)
{
    // Not installed here, because queueAnswer is checked on its own.
    rt::ScriptedMessageBoxes boxes;
    // Queued answers are for YesNo boxes, so queueing Ok throws at once.
    EXPECT_THROW(boxes.queueAnswer(rt::MsgResult::Ok), std::logic_error);
}

TEST(MessageBox, RealBoxMapsIconsAndShowsTextPlain)
{
    // Each rt icon paired with the QMessageBox icon it must become; Exclamation maps to Warning.
    const struct {
        rt::MsgIcon icon;
        QMessageBox::Icon expected;
    } cases[] = {
        {rt::MsgIcon::None, QMessageBox::NoIcon},
        {rt::MsgIcon::Information, QMessageBox::Information},
        {rt::MsgIcon::Critical, QMessageBox::Critical},
        {rt::MsgIcon::Exclamation, QMessageBox::Warning},
        {rt::MsgIcon::Question, QMessageBox::Question},
    };
    for (const auto &c : cases) {
        QMessageBox box;
        // The text carries markup so that the PlainText check means "<b>A</b>" is shown literally.
        rt::ConfigureMessageBox(box, QStringLiteral("<b>A</b>"), rt::MsgButtons::Ok, c.icon, QStringLiteral("A"));
        // Streaming the icon's number names the failing case.
        EXPECT_EQ(box.icon(), c.expected) << static_cast<int>(c.icon);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("A"));
    }
}

TEST(MessageBox, RealYesNoBoxAnswersByTheButtonClickedAndNoWhenClosed)
{
    QMessageBox box;
    rt::ConfigureMessageBox(box, QStringLiteral("変更を保存しますか？"), rt::MsgButtons::YesNo, rt::MsgIcon::None,
                            rt::ApplicationTitle);
    ASSERT_NE(box.button(QMessageBox::Yes), nullptr);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ"));
    EXPECT_EQ(box.button(QMessageBox::Ok), nullptr);
    // No is the escape button, so closing the box without a click answers No, as AnswerOf shows
    // before any click.
    EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::No));
    EXPECT_EQ(rt::AnswerOf(box), rt::MsgResult::No);

    // click() records Yes as the clicked button, which AnswerOf then reports.
    box.button(QMessageBox::Yes)->click();
    EXPECT_EQ(rt::AnswerOf(box), rt::MsgResult::Yes);
}

TEST(MessageBox, RealOkBoxHasOnlyOk)
{
    QMessageBox box;
    rt::ConfigureMessageBox(box, QStringLiteral("x"), rt::MsgButtons::Ok, rt::MsgIcon::None, rt::ApplicationTitle);
    EXPECT_EQ(box.buttons().size(), 1);
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(rt::AnswerOf(box), rt::MsgResult::Ok);
}

// The active window wins when given. Otherwise shown windows are ranked stay-on-top, then
// full-screen, then the rest, whatever their order in the list. For example, with the list plain,
// fullScreen, onTop, the result is onTop. Hidden windows and tool tips are skipped, and nullptr
// results when nothing is left.
TEST(MessageBoxOwner, IsTheActiveWindowElseTheTopMostShownWindow)
{
    QWidget plain;
    QWidget onTop(nullptr, Qt::WindowStaysOnTopHint);
    QWidget fullScreen;
    // Never shown, so it tests that visibility is required even for a stay-on-top window.
    QWidget hiddenOnTop(nullptr, Qt::WindowStaysOnTopHint);
    QWidget tip(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
    plain.show();
    onTop.show();
    fullScreen.showFullScreen();
    tip.show();

    const struct {
        const char *name;
        QWidget *active;
        QList<QWidget *> topLevels;
        QWidget *owner;
    } cases[] = {
        {"the active window", &plain, {&plain, &onTop, &fullScreen}, &plain},
        {"a stay-on-top window before a full-screen one", nullptr, {&plain, &fullScreen, &onTop}, &onTop},
        {"a full-screen window before the others", nullptr, {&plain, &fullScreen}, &fullScreen},
        {"hidden windows and tool tips own no box", nullptr, {&hiddenOnTop, &tip, &plain}, &plain},
        {"no window shown", nullptr, {&hiddenOnTop}, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::MessageBoxOwner(c.active, c.topLevels), c.owner) << c.name;
}

TEST(MessageBoxOwner, ABoxIsADialogOfItsOwnerAndStaysOnTopWithIt)
{
    QWidget plain;
    QWidget onTop(nullptr, Qt::WindowStaysOnTopHint);
    const struct {
        QWidget *owner;
        bool staysOnTop;
    } cases[] = {{&onTop, true}, {&plain, false}, {nullptr, false}};
    for (const auto &c : cases) {
        QMessageBox box;
        // The box gets the owner as parent but stays a window of its own, and takes the
        // stay-on-top hint only from an owner that has it; a null owner gives neither.
        rt::SetMessageBoxOwner(box, c.owner);
        EXPECT_EQ(box.parentWidget(), c.owner);
        EXPECT_TRUE(box.isWindow());
        EXPECT_EQ(bool(box.windowFlags() & Qt::WindowStaysOnTopHint), c.staysOnTop);
    }
}

// The teacher holds Enter down on a box when a later word replaces it: the key's repeats never
// answer the later box, even once it takes answers; Enter pressed afresh does.
TEST(MessageBox, KeyHeldFromTheReplacedBoxNeverAnswersTheLaterOne)
{
    rt::MsgBoxSlot slot;
    QMessageBox *later = nullptr;
    bool shownAfterRepeats = false;
    // Polls every 10 ms from the event loop that runs while slot.show is on the stack, playing the
    // teacher's part.
    QTimer teacher;
    teacher.setInterval(10);
    QObject::connect(&teacher, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            // On the first box, polling stops, the slot's later word is queued for the next
            // event-loop turn, and polling restarts after it, so the later box replaces the first.
            if (box->text() == QStringLiteral("はじめの知らせ")) {
                teacher.stop();
                QTimer::singleShot(0, [&slot] { slot.show(QStringLiteral("あとの知らせ")); });
                QTimer::singleShot(0, [&teacher] { teacher.start(); });
                return;
            }
            // The later box's Ok stays disabled for a while after it appears; the key is pressed
            // only once it is enabled.
            if (box->button(QMessageBox::Ok)->isEnabled()) {
                later = box;
                teacher.stop();
                // Falls back to the box itself when no widget has focus.
                QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : box;
                for (int repeat = 0; repeat < 5; ++repeat) {
                    // The last argument marks each press and release as an auto-repeat, as a held
                    // key sends.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
                    QApplication::sendEvent(focused, &press);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
                    QApplication::sendEvent(focused, &release);
                }
                // Taken before the fresh press, which is the one meant to answer the box.
                shownAfterRepeats = box->isVisible();
                QTest::keyClick(focused, Qt::Key_Return);
            }
        }
    });
    teacher.start();

    slot.show(QStringLiteral("はじめの知らせ"));

    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(shownAfterRepeats) << "the held key's repeats answered the later box";
}

} // namespace
