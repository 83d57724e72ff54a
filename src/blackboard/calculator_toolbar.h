#pragma once
// The blackboard calculator's toolbar along the top of its window: 17 positions, numbered from
// 1, of picture buttons with their tooltips, empty gaps and one separator. Buttons 10 and 11
// form a group: pressing one shows it pressed and releases the other. No button takes the
// keyboard focus, so Enter and the page keys always reach the window.
//
//   Toolbar1->ButtonClick.connect(this, [this](int position) { Toolbar1_ButtonClick(position); });

#include "common/controls_event.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QToolButton;

namespace blackboard {

// The working buttons' positions.
enum ToolbarButton {
    SaveButton = 1,
    LoadButton = 2,
    BackButton = 4,
    ForwardButton = 5,
    EnlargeButton = 6,
    EraseButton = 7,
    AnswersButton = 9,
    DivisionToTheEndButton = 10,      // of the group
    DivisionWithRemainderButton = 11, // of the group
    PrintButton = 13,
    HelpButton = 15,
    WebPageButton = 17,
};

class CalculatorToolbar : public QWidget {
public:
    static constexpr int PositionCount = 17;
    static constexpr double HeightTwips = 660;

    explicit CalculatorToolbar(QWidget *parent);

    // The button at a position; nullptr for a gap, the separator or a number outside 1 to 17.
    QToolButton *Button(int position) const;
    bool ButtonEnabled(int position) const;
    void setButtonEnabled(int position, bool enabled);
    // The number of the button's picture in the toolbar's picture list (0 without a button).
    int ButtonPicture(int position) const;
    void setButtonPicture(int position, int picture);
    // Buttons of the group (10 and 11): pressed or not; pressing one releases the other.
    bool ButtonPressed(int position) const;
    void setButtonPressed(int position);
    // Where a position stands, in pixels of the toolbar.
    QRect PositionRect(int position) const;

    // A click on the button at a position; gaps and the separator raise nothing.
    rt::Event<int> ButtonClick;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateButtons();
    void FollowContainerWidth();

    std::array<QToolButton *, PositionCount + 1> buttons_{};
    std::array<int, PositionCount + 1> pictures_{};
    QButtonGroup *divisionGroup_ = nullptr;
};

} // namespace blackboard
