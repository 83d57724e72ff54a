// Handlers and their receivers: a handler ends with the object it belongs to, also while that
// object is being torn down; a drawing error in a handler becomes one message for the teacher.

#include "common/controls.h"
#include "common/drawing/drawing_error.h"
#include "support/scripted_services.h"

#include "common/controls_test_input.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A part of a window that keeps what its handlers saw.
class Panel : public QObject {
public:
    std::vector<QString> seen{QStringLiteral("start")};
};

TEST(EventReceivers, AHandlerIsNeverCalledOnceItsReceiverIsGone)
{
    QWidget window;
    rt::Label label(&window, QStringLiteral("a"));
    auto *panel = new Panel;
    label.Change.connect(panel, [panel, &label] { panel->seen.push_back(label.Caption()); });

    label.setCaption(QStringLiteral("b"));
    EXPECT_EQ(panel->seen.back(), QStringLiteral("b"));

    delete panel;
    EXPECT_FALSE(label.Change);
    label.setCaption(QStringLiteral("c")); // the panel's vector would be written after free
    EXPECT_EQ(label.Caption(), QStringLiteral("c"));
}

// Deletes nothing of its own; on its way out it writes a caption, as a helper restoring a
// window's state at its end would.
class Farewell : public QObject {
public:
    using QObject::QObject;
    ~Farewell() override
    {
        if (label)
            label->setCaption(QStringLiteral("さようなら"));
    }
    QPointer<rt::Label> label;
};

// A window whose members are gone by the time its Qt base deletes its children.
class SheetWindow : public QWidget {
public:
    explicit SheetWindow(std::vector<QString> &captions) : captions_(captions)
    {
        auto *farewell = new Farewell(this); // deleted before the label, which comes later
        caption = new rt::Label(this, QStringLiteral("九九"));
        farewell->label = caption;
        caption->Change.connect(this, [this] {
            seen_.push_back(caption->Caption());
            captions_.push_back(caption->Caption());
        });
    }

    rt::Label *caption;

private:
    std::vector<QString> &captions_;
    std::vector<QString> seen_{QStringLiteral("start")};
};

TEST(EventReceivers, AWindowsHandlersEndWithItsMembersNotWithItsQtBase)
{
    std::vector<QString> captions;
    auto *window = new SheetWindow(captions);
    window->caption->setCaption(QStringLiteral("表"));

    // The label's Change comes while ~QWidget deletes the children; `seen_` is gone by then.
    delete window;
    EXPECT_EQ(captions, std::vector<QString>{QStringLiteral("表")});
}

TEST(EventReceivers, AControlArrayMayGoBeforeItsMembers)
{
    QWidget window;
    auto cards = std::make_unique<rt::ControlArray<rt::Label>>();
    rt::Label *card = cards->add(1, new rt::Label(&window, QStringLiteral("1")));
    std::vector<int> changed;
    cards->Change.connect(&window, [&](int index) { changed.push_back(index); });

    card->setCaption(QStringLiteral("2"));
    EXPECT_EQ(changed, std::vector<int>{1});

    cards.reset();
    card->setCaption(QStringLiteral("3")); // the array's events would be raised after free
    input::Click(card, QPoint(2, 2));
    EXPECT_EQ(changed, std::vector<int>{1});
}

// ---- errors thrown by handlers

class HandlerErrors : public ::testing::Test {
protected:
    HandlerErrors()
    {
        button.Move(0, 0, 1500, 500);
        EXPECT_TRUE(input::ShowAndWait(&window));
    }

    QWidget window;
    rt::CommandButton button{&window, QStringLiteral("印刷")};
    rt::Label label{&window, QStringLiteral("0")};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

TEST_F(HandlerErrors, ADrawingErrorBecomesOneMessageAndGoesNoFurther)
{
    struct Case {
        const char *name;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"the teacher's click", [this] { input::Click(&button, QPoint(10, 10)); }},
        {"an assignment from code", [this] { label.setCaption(label.Caption() + QStringLiteral("1")); }},
    };
    button.Click.connect(&window, [] { throw rt::DrawError(QStringLiteral("線の太さ 0")); });
    label.Change.connect(&window, [] { throw rt::DrawError(QStringLiteral("線の太さ 0")); });

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = boxes.shown().size();
        EXPECT_NO_THROW(c.raise());
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_TRUE(boxes.shown().back().text.contains(QStringLiteral("線の太さ 0")));
    }
}

TEST_F(HandlerErrors, AHandlerGoesOnAfterTheDrawingErrorOfAHandlerItRaised)
{
    std::vector<QString> steps;
    label.Change.connect(&window, [] { throw rt::DrawError(QStringLiteral("半径 -1")); });
    button.Click.connect(&window, [&] {
        steps.push_back(QStringLiteral("before"));
        label.setCaption(QStringLiteral("5"));
        steps.push_back(QStringLiteral("after"));
    });

    input::Click(&button, QPoint(10, 10));
    EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(HandlerErrors, OtherExceptionsPassThroughWithoutAMessage)
{
    label.Change.connect(&window, [] { throw std::logic_error("a fault in the program"); });
    EXPECT_THROW(label.setCaption(QStringLiteral("1")), std::logic_error);
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
