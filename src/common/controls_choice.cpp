#include "common/controls_choice.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// ---- OptionButton

namespace {

// The rim of an option's circle or a check box's box in black: the style draws it only a little
// darker than the back colour, which leaves an empty circle on white or grey hard to see. On a
// dark back colour the indicator's white face stands out instead.
void DrawIndicatorRim(QAbstractButton &button, bool round)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(
        round ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    QPainter painter(&button);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    if (round) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Where the style draws its circle.
        const qreal radius = (indicator.width() + (indicator.width() + 1) % 2) / 2.0 - 1;
        painter.drawEllipse(QPointF(indicator.center()) + QPointF(1, 1), radius, radius);
    } else {
        painter.drawRect(indicator.adjusted(0, 0, -1, -1));
    }
}

// The control's place, made as high as its indicator about the same middle where the window is
// drawn small enough to cut it (the style draws indicators at one size).
QRect PlaceShowingIndicator(const QAbstractButton &button, QRect place, bool round)
{
    const int indicator = button.style()->pixelMetric(
        round ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, &button);
    if (place.height() >= indicator)
        return place;
    place.setTop(place.top() - (indicator - place.height()) / 2);
    place.setHeight(indicator);
    return place;
}

} // namespace

void OptionButton::applyGeometry()
{
    setGeometry(PlaceShowingIndicator(*this, detail::PixelRect(storedTwips(), windowScale()), true));
}

void CheckBox::applyGeometry()
{
    setGeometry(PlaceShowingIndicator(*this, detail::PixelRect(storedTwips(), windowScale()), false));
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    Control<QRadioButton>::paintEvent(event);
    DrawIndicatorRim(*this, true);
}

void CheckBox::paintEvent(QPaintEvent *event)
{
    Control<QCheckBox>::paintEvent(event);
    DrawIndicatorRim(*this, false);
}

OptionButton::OptionButton(QWidget *parent, const QString &caption) : Control<QRadioButton>(parent)
{
    setText(caption);
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] { onUserClick(); });
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (!selected) {
        setChecked(false);
        return;
    }
    deselectGroupMates();
    setChecked(true);
    Click();
}

void OptionButton::copyLookFrom(const OptionButton &other)
{
    Control<QRadioButton>::copyLookFrom(other);
    setText(other.text());
    clickWhenReselected_ = other.clickWhenReselected_;
}

void OptionButton::onUserClick()
{
    if (!isChecked())
        setValue(true);
    else if (clickWhenReselected_)
        Click();
}

void OptionButton::deselectGroupMates()
{
    if (!parentWidget())
        return;
    for (QObject *sibling : parentWidget()->children()) {
        auto *mate = dynamic_cast<OptionButton *>(sibling);
        if (mate && mate != this)
            mate->setChecked(false);
    }
}

// ---- CheckBox

CheckBox::CheckBox(QWidget *parent, const QString &caption) : Control<QCheckBox>(parent)
{
    setText(caption);
    connect(this, &QAbstractButton::clicked, this, [this] { setValue(Value() == 1 ? 0 : 1); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

bool CheckBox::setValue(int value)
{
    if (value < 0 || value > 2)
        return false;
    if (value == Value())
        return true;
    setTristate(value == 2);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    Click();
    return true;
}

void CheckBox::copyLookFrom(const CheckBox &other)
{
    Control<QCheckBox>::copyLookFrom(other);
    setText(other.text());
}

// ---- ComboBox

ComboBox::ComboBox(QWidget *parent, const QString &text)
    : Control<QComboBox>(parent),
      fitting_(*this, SmallestControlPoints,
               [this](double points, double minimum) { return FittingPointSize(*this, points, minimum); })
{
    for (auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model(), rowsChanged, this, [this] { fitting_.refit(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { fitting_.refit(); });
    makeEditable();
    setInsertPolicy(QComboBox::NoInsert);
    putText(text);
    connect(this, &QComboBox::activated, this, [this] {
        textTyped_ = false;
        Click();
    });
}

void ComboBox::showPopup()
{
    view()->setTextElideMode(Qt::ElideNone);
    view()->setMinimumWidth(dropDownWidth());
    Control<QComboBox>::showPopup();
}

int ComboBox::dropDownWidth() const
{
    const QAbstractItemView *list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    return width;
}

void ComboBox::setStyle(ComboStyle style)
{
    if (style == Style())
        return;
    const QString shown = Text();
    if (style == ComboStyle::DropdownCombo) {
        makeEditable();
        putText(shown);
    } else {
        setEditable(false);
        // As a box that was editable when its list was built: a scroll bar while rows are hidden.
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setCurrentIndex(std::max(-1, rowForText(shown)));
    }
}

bool ComboBox::setText(const QString &text)
{
    if (isEditable()) {
        if (text == Text())
            return true;
        putText(text);
        Change();
        return true;
    }
    const int row = rowForText(text);
    if (row < -1)
        return false;
    if (row == currentIndex())
        return true;
    setCurrentIndex(row);
    Click();
    return true;
}

bool ComboBox::setTextSilently(const QString &text)
{
    if (!isEditable() && rowForText(text) < -1)
        return false;
    putText(text);
    return true;
}

int ComboBox::ListIndex() const
{
    if (!isEditable())
        return currentIndex();
    const QString shown = Text();
    if (currentIndex() >= 0 && itemText(currentIndex()) == shown)
        return currentIndex();
    return findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    setCurrentIndex(index);
    if (isEditable())
        putText(index >= 0 ? itemText(index) : QString());
    Click();
    return true;
}

bool ComboBox::TakeTypedRow()
{
    if (!textTyped_ || !accepts_ || !accepts_->IsListRows())
        return false;
    const int row = ListIndex();
    return row >= 0 && setListIndex(row);
}

bool ComboBox::AddItem(const QString &text, int index)
{
    if (index < -1 || index > count())
        return false;
    const QString shown = Text();
    const bool showedNone = currentIndex() < 0;
    insertItem(index < 0 ? count() : index, text);
    // Adding to an empty list would show the new row.
    if (isEditable())
        putText(shown);
    else if (showedNone)
        setCurrentIndex(-1);
    return true;
}

bool ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const QString shown = Text();
    const bool removesShownRow = index == currentIndex();
    removeItem(index);
    // The box would show a neighbour of the row removed.
    if (isEditable())
        putText(shown);
    else if (removesShownRow)
        setCurrentIndex(-1);
    return true;
}

void ComboBox::Clear()
{
    clear();
    putText(QString());
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::copyLookFrom(const ComboBox &other)
{
    Control<QComboBox>::copyLookFrom(other);
    setStyle(other.Style());
    for (int i = 0; i < other.count(); ++i)
        addItem(other.itemText(i));
    if (isEditable())
        putText(other.Text());
    else
        setCurrentIndex(other.currentIndex());
}

// The pixels a line edit keeps about its text: two either side, one for the cursor.
constexpr int TextFieldMargins = 2 * 2 + 1;

void ComboBox::applyGeometry()
{
    const double scale = windowScale();
    QRect rect = detail::PixelRect(storedTwips(), scale);
    rect.setHeight(sizeHint().height());
    setGeometry(rect);
    if (scale >= 1)
        return;
    // In a window drawn smaller, the arrow and the frame keep the style's size, and so do the
    // margins about the text: the text field alone is drawn smaller, by the window's scale.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    const int chrome = rect.width() - field + TextFieldMargins;
    rect.setWidth(rect.width() + int(std::ceil(chrome * (1 - scale))));
    setGeometry(rect);
}

void ComboBox::changeEvent(QEvent *event)
{
    Control<QComboBox>::changeEvent(event);
    fitting_.onEvent(event);
}

void ComboBox::showEvent(QShowEvent *event)
{
    Control<QComboBox>::showEvent(event);
    fitting_.onEvent(event);
}

void ComboBox::resizeEvent(QResizeEvent *event)
{
    Control<QComboBox>::resizeEvent(event);
    fitting_.refit();
}

bool ComboBox::keyPressHook(QKeyEvent *event)
{
    return IsEnterKey(event); // Enter neither picks a row nor changes the text
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!lineEdit() || watched != lineEdit())
        return Control<QComboBox>::eventFilter(watched, event);
    return event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent *>(event));
}

// A new box: Qt's setEditable would also build the drop-down list and a completer at once,
// which makes a box several times slower to create; the list is built when first opened, and
// a typed text is never completed. Qt gives a line edit a completer unless it has one
// already, so the new one holds a stand-in until it is in place.
void ComboBox::setAccepts(const InputRange &range) { accepts_ = range; }

QString ComboBox::TypingHint() const { return guard_ ? guard_->LastHint() : QString(); }

void ComboBox::setAcceptsListTexts(const QString &caption)
{
    qsizetype longest = std::max<qsizetype>(1, currentText().size());
    for (int i = 0; i < count(); ++i)
        longest = std::max(longest, itemText(i).size());
    setAccepts(InputRange::ListRows(int(longest)));
    const QString prompt = currentText();
    caption_ = !caption.isEmpty() || rowForText(prompt) != -2 ? caption : prompt;
}

QString ComboBox::Text() const
{
    const QString shown = currentText();
    if (!textTyped_ || !accepts_ || !accepts_->IsListRows())
        return shown;
    const QString read = HalfWidthNumberText(shown).trimmed();
    for (int row = 0; row < count(); ++row) {
        if (HalfWidthNumberText(itemText(row)) == read)
            return itemText(row);
    }
    return shown;
}

void ComboBox::makeEditable()
{
    auto *editor = new QLineEdit(this);
    guard_ = new detail::TypingGuard(
        *editor, [this]() -> const std::optional<InputRange> & { return accepts_; },
        [this](const QString &text) { return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0; });
    editor->setPalette(palette());
    QCompleter standIn;
    editor->setCompleter(&standIn);
    setLineEdit(editor);
    editor->setCompleter(nullptr);
    wireEditor();
}

// The box's own line edit: typing raises Change; Enter and leaving the box pick nothing.
// Qt hands the box's focus-out (by Tab, a click elsewhere or another window) straight to the
// line edit, whose editingFinished makes the combo choose the row matching the typed text and
// emit activated, a Click. The combo's own handling of editingFinished is cut, so the typed
// text stays typed text; only a pick from the list or an arrow key raises Click.
void ComboBox::wireEditor()
{
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        textTyped_ = true;
        Change();
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { fitting_.refit(); });
}

void ComboBox::putText(const QString &text)
{
    textTyped_ = false;
    if (!isEditable()) {
        setCurrentIndex(std::max(-1, rowForText(text)));
        return;
    }
    guard_->setTextFromCode(text);
    // A text wider than the box shows its beginning, not its end.
    lineEdit()->setCursorPosition(0);
}

int ComboBox::rowForText(const QString &text) const
{
    if (text.isEmpty())
        return -1;
    const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return row >= 0 ? row : -2;
}

// ---- ListBox

// Rows changed from code raise neither Click nor Scroll.
class ListBox::CodeChange {
public:
    explicit CodeChange(ListBox &list) : list_(list) { ++list_.codeChanges_; }
    ~CodeChange()
    {
        list_.executeDelayedItemsLayout();
        list_.lastTopIndex_ = list_.TopIndex();
        --list_.codeChanges_;
    }
    CodeChange(const CodeChange &) = delete;
    CodeChange &operator=(const CodeChange &) = delete;

private:
    ListBox &list_;
};

ListBox::ListBox(QWidget *parent)
    : Control<QListWidget>(parent),
      fitting_(*this, SmallestControlPoints,
               [this](double points, double minimum) {
                   return mostRows_ > 0 ? FittingPointSize(*this, mostRows_, points, minimum) : points;
               })
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A row wider than the list can be scrolled to; rows differ in width, so sizes are per row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListWidget::currentRowChanged, this, [this] { onCurrentRowChanged(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
}

bool ListBox::AddItem(const QString &text, int index)
{
    if (index < -1 || index > count())
        return false;
    const CodeChange change(*this);
    insertItem(index < 0 ? count() : index, newRow(text));
    fitting_.refit();
    return true;
}

bool ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const CodeChange change(*this);
    const bool wasCurrent = index == currentRow();
    delete takeItem(index);
    if (wasCurrent) {
        setCurrentRow(-1);
        clearSelection();
    }
    fitting_.refit();
    return true;
}

void ListBox::Clear()
{
    const CodeChange change(*this);
    clear();
    fitting_.refit();
}

void ListBox::setMostRows(int rows)
{
    mostRows_ = std::max(0, rows);
    fitting_.refit();
}

QString ListBox::List(int index) const
{
    return index >= 0 && index < count() ? item(index)->text() : QString();
}

bool ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    const CodeChange change(*this);
    setCurrentRow(index);
    if (index < 0)
        clearSelection();
    return true;
}

int ListBox::TopIndex() const
{
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int index)
{
    const CodeChange change(*this);
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(index);
}

// Qt makes the pressed row current before it selects the row under the mouse. Click waits
// until the press has made its selection, so a handler that removes the row leaves nothing
// selected, rather than the row that moved into its place.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = currentRow();
    const int pressed = indexAt(event->position().toPoint()).row();
    const bool madeCurrent = byUserInput([&] { QListWidget::mousePressEvent(event); });
    // A click on the row already current changes nothing in the view, but is a click all the same.
    const bool currentRowAgain =
        event->button() == Qt::LeftButton && pressed >= 0 && pressed == before && currentRow() == before;
    if (madeCurrent || currentRowAgain)
        Click();
}

// Moving with the button held selects nothing: one press chooses one row, the pressed one.
void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        QListWidget::mouseMoveEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (byUserInput([&] { QListWidget::keyPressEvent(event); }))
        Click();
}

// Coming into the list, Qt makes its first row current; the user has chosen nothing yet,
// so no row stays current (a keyboard move then starts at the first row).
void ListBox::focusInEvent(QFocusEvent *event)
{
    const int before = currentRow();
    QListWidget::focusInEvent(event);
    if (before < 0 && currentRow() >= 0)
        setListIndex(-1);
}

bool ListBox::byUserInput(const std::function<void()> &input)
{
    const QScopedValueRollback userInput(userInput_, true);
    const QScopedValueRollback madeCurrent(userMadeRowCurrent_, false);
    input();
    return userMadeRowCurrent_;
}

bool ListBox::viewportEvent(QEvent *event)
{
    const bool handled = QListWidget::viewportEvent(event);
    if (detail::MouseRelay::isMouseEvent(event) && isEnabled())
        relayMouse(static_cast<QMouseEvent *>(event), viewport()->pos());
    return handled;
}

void ListBox::changeEvent(QEvent *event)
{
    Control<QListWidget>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeRows();
    fitting_.onEvent(event);
}

void ListBox::showEvent(QShowEvent *event)
{
    Control<QListWidget>::showEvent(event);
    fitting_.onEvent(event);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    Control<QListWidget>::resizeEvent(event);
    fitting_.refit();
}

void ListBox::sizeRows()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(rowSize(item(i)->text()));
}

// Only the user's own press or key makes a row current with a Click, raised once when the
// press or key is done. Rows Qt makes current by itself (the focus coming in, the rows
// reset, the mouse released) raise nothing.
void ListBox::onCurrentRowChanged()
{
    if (codeChanges_ == 0 && userInput_ && currentRow() >= 0)
        userMadeRowCurrent_ = true;
}

void ListBox::onScrolled()
{
    if (codeChanges_ > 0 || TopIndex() == lastTopIndex_)
        return;
    lastTopIndex_ = TopIndex();
    Scroll();
}

QListWidgetItem *ListBox::newRow(const QString &text) const
{
    auto *row = new QListWidgetItem(text);
    row->setSizeHint(rowSize(text));
    return row;
}

// Rows are exactly one line of the list's font high.
QSize ListBox::rowSize(const QString &text) const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text) + 4, metrics.height());
}

} // namespace rt
