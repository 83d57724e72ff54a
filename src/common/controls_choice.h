#pragma once
// Option buttons, check boxes, combo boxes and list boxes.
//
// Assigning a value from code raises the notification the user's action raises, inside the
// assignment and only when the state changes; the exceptions are spelled out per setter.

#include "common/controls_base.h"
#include "common/input_range.h"
#include "common/label_fit.h"
#include "common/typing_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <functional>

namespace rt {

// The option buttons of one container (frame, picture or window client) form a group.
// The layer keeps the group exclusive itself, so a group can be left with none selected.
class OptionButton : public Control<QRadioButton> {
public:
    explicit OptionButton(QWidget *parent, const QString &caption = {});

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    bool Value() const { return isChecked(); }
    // true: deselects the group's other options silently, selects this one and raises Click,
    //       only if it was not selected;
    // false: deselects it and raises nothing.
    void setValue(bool selected);

    // A user's click on the option already selected raises Click again (off unless a window asks).
    void setClickWhenReselected(bool on) { clickWhenReselected_ = on; }

    void copyLookFrom(const OptionButton &other);

protected:
    void nextCheckState() override {} // a click selects through setValue, never toggles off
    void paintEvent(QPaintEvent *event) override;
    void applyGeometry() override; // never lower than its circle

private:
    void onUserClick();
    void deselectGroupMates();

    bool clickWhenReselected_ = false;
};

// Value 0 cleared, 1 checked, 2 greyed. Click when the value changes, by code or by the user
// (a click turns 1 into 0 and 0 or 2 into 1).
class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget *parent, const QString &caption = {});

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    int Value() const;
    // Refuses (returns false, changes nothing) any value but 0, 1 and 2.
    bool setValue(int value);

    void copyLookFrom(const CheckBox &other);

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;
    void applyGeometry() override; // never lower than its box
};

// DropdownCombo: the teacher types into the box or picks from its list.
// DropdownList: the teacher can only pick; the box shows a row of the list or nothing.
enum class ComboStyle { DropdownCombo = 0, DropdownList = 2 };

// A combo box, by default one the teacher can type into.
//   setText        -> Change when the text differs, never Click
//   setTextSilently-> nothing
//   setListIndex   -> Click, also for the index already chosen
//   typing         -> Change;  a pick from the list (the same item again too) or an arrow key -> Click;
//                     leaving the box, also with the text of a row typed -> nothing
//   AddItem / RemoveItem -> nothing, and the text stays; Clear empties list and text, raising nothing.
// A pick-only box has no Change: its text is the text of its current row. Setting it selects the
// row of that text ("" selects none) and raises Click when the row changes; a text that is no row
// is refused. Removing its current row leaves it showing nothing.
// The box shows its text and every entry of its list whole: where one would be cut in its font,
// the box takes the largest smaller size that fits them all, down to MinimumFontSize.
class ComboBox : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget *parent, const QString &text = {});

    double MinimumFontSize() const { return fitting_.MinimumPoints(); }
    void setMinimumFontSize(double points) { fitting_.setMinimumPoints(points); }

    ComboStyle Style() const { return isEditable() ? ComboStyle::DropdownCombo : ComboStyle::DropdownList; }
    // A box made pick-only keeps its text only when it is a row of its list.
    void setStyle(ComboStyle style);
    using Control<QComboBox>::setStyle;

    // What the teacher may type into the box (nothing declared: any text). The declaration
    // limits what the teacher types (an edit beyond it is undone and a hint at the box says
    // why), never a text set from code or a row of the list.
    const std::optional<InputRange> &Accepts() const { return accepts_; }
    void setAccepts(const InputRange &range);
    // The hint shown for the teacher's last edit refused, "" when none was.
    QString TypingHint() const;
    // Whether the text shown was typed by the teacher (not set from code or picked from the list).
    bool TextTyped() const { return textTyped_; }
    // Declares that the box takes a row of its list: typed text as long as its longest row (or
    // its text now, a prompt such as "ユーザー選択"). `caption` names the box in the messages
    // that refuse a text none of its rows; without one, the box's prompt (its text now, where
    // that is no row) names it.
    void setAcceptsListTexts(const QString &caption = {});
    // The name the teacher knows the box by, "" when it has none.
    const QString &Caption() const { return caption_; }
    // Names a box whose rows come later (its declaration set with setAccepts).
    void setCaption(const QString &caption) { caption_ = caption; }

    // The text shown; in a box that takes a row of its list, a typed text that shows one of its
    // rows (full-width digits, point and signs, blanks around) reads as that row.
    QString Text() const;
    // Returns false when a pick-only box refuses the text.
    bool setText(const QString &text);
    bool setTextSilently(const QString &text);

    // The row whose text the box shows, -1 when it shows none of them.
    int ListIndex() const;
    // Refuses (returns false, raises nothing) an index outside -1 .. ListCount() - 1.
    bool setListIndex(int index);
    // In a box that takes a row of its list, a text the teacher typed that shows one of its rows
    // is taken as that row's pick, where the window reads the box: the box shows the row and
    // raises Click, as a pick does. True when a typed row was taken.
    bool TakeTypedRow();

    // Refuses (returns false) an index outside -1 .. ListCount(); -1 appends.
    bool AddItem(const QString &text, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // "" past the end.
    QString List(int index) const;

    void copyLookFrom(const ComboBox &other);

    // The drop-down list opens at least as wide as its widest entry, so that no entry is cut.
    void showPopup() override;

    Event<> Change;

protected:
    void applyGeometry() override; // the height follows the font, as the box's own
    void fontChanged() override { applyGeometry(); }
    bool keyPressHook(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeEditable();
    void wireEditor();
    void putText(const QString &text);
    // The row a pick-only box shows for a text: -1 for "", -2 when no row has the text.
    int rowForText(const QString &text) const;
    int dropDownWidth() const;

    std::optional<InputRange> accepts_;
    QString caption_;
    QPointer<detail::TypingGuard> guard_;
    bool textTyped_ = false;
    detail::TextFitting fitting_;
};

// A list of plain-text rows; a horizontal scroll bar appears while a row is wider than the list.
//   a mouse press on a row, or a keyboard move to a row -> Click, once per press; rows Qt
//   makes current by itself (focus, rows reset, the mouse released or moved) -> nothing
//   AddItem / RemoveItem / Clear / setListIndex / setTopIndex -> nothing
//   the user scrolling the top row -> Scroll
// Removing the current row leaves no row current (ListIndex -1) and none selected, also when
// a Click handler removes the row just clicked.
class ListBox : public Control<QListWidget> {
public:
    explicit ListBox(QWidget *parent);

    // A list that takes at most this many registrations shows them all whole: where that many
    // rows of its widest entry would not fit it without a scroll bar, it takes the largest
    // smaller type that fits, down to MinimumFontSize. 0 (the default): a list that scrolls.
    int MostRows() const { return mostRows_; }
    void setMostRows(int rows);
    double MinimumFontSize() const { return fitting_.MinimumPoints(); }

    // Refuses (returns false) an index outside -1 .. ListCount(); -1 appends.
    bool AddItem(const QString &text, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // "" past the end.
    QString List(int index) const;

    int ListIndex() const { return currentRow(); }
    bool setListIndex(int index);

    int TopIndex() const;
    void setTopIndex(int index);

    Event<> Scroll;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class CodeChange;
    // Runs the user's input through Qt; true when it made a row current.
    bool byUserInput(const std::function<void()> &input);
    void onCurrentRowChanged();
    void onScrolled();
    QListWidgetItem *newRow(const QString &text) const;
    QSize rowSize(const QString &text) const;
    void sizeRows();

    int mostRows_ = 0;
    detail::TextFitting fitting_;
    int codeChanges_ = 0;
    int lastTopIndex_ = 0;
    bool userInput_ = false;           // a press or key of the user's is being handled
    bool userMadeRowCurrent_ = false;  // and it has made a row current
};

} // namespace rt
