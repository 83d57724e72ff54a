/*
 * A caption label, a one-line text box, a push button, a captioned frame and a picture box, all
 * built on Control<W>, so they share its twips geometry, colours, font and events. Label, TextBox,
 * Frame and Image make a left release inside them a Click, while CommandButton takes Click from
 * Qt's clicked signal. Label and Image resize themselves to their caption or picture and write the
 * new size back into the stored twips. TextBox routes text set from code through its typing guard
 * and refits its type whenever its text or size changes. Captions pass through DisplayedText, so
 * CR LF and a lone CR both break the line.
 */
#include "common/controls_basic.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <qdrawutil.h>

namespace rt {

namespace {

// A caption's CR LF (or a lone CR) breaks the line, as in the captions the windows are given.
QString DisplayedText(const QString &caption)
{
    QString text = caption;
    // CR LF must go before lone CRs, or "a\r\nb" would become "a\n\nb" with an empty line between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment HorizontalAlignment(TextAlign align)
{
    // Left, and any value outside the enum, falls through to AlignLeft.
    switch (align) {
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// A flat black line one pixel wide along the widget's edges, which shows on white and on
// colours alike.
void DrawFlatBorder(QWidget &widget)
{
    QPainter painter(&widget);
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle's right and bottom edges at its last pixel, so the
    // rectangle is shrunk by one: for a 100×20 widget the lines run at x 0 and 99 and y 0 and 19.
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

// The length a line edit takes when no limit is set.
constexpr int UnlimitedLength = 32767;

} // namespace

// ---- Label

Label::Label(QWidget *parent, const QString &caption) : Control<QLabel>(parent)
{
    // Plain text, so a caption that looks like markup shows as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QLabel::setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setClickOnRelease(ReleaseClick::Inside);
    // The caption is kept with its CRs so setCaption can compare it and copyLookFrom can carry it;
    // only the converted form is shown.
    caption_ = caption;
    setText(DisplayedText(caption));
}

void Label::setCaption(const QString &caption)
{
    // An unchanged caption raises no Change and does not refit.
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(DisplayedText(caption));
    // Refitting comes before Change, so handlers see the new size.
    fitToCaption();
    Change();
}

Border Label::BorderStyle() const
{
    // Any frame shape other than NoFrame reads back as FixedSingle.
    return frameShape() == QFrame::NoFrame ? Border::None : Border::FixedSingle;
}

void Label::setBorderStyle(Border border)
{
    if (border == Border::None) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain); // keeps the caption a pixel in; paintEvent draws the line
        setLineWidth(1);
        // Without Qt's indent for framed labels, which would push the caption's foot onto the
        // bottom line of a label laid out one line high.
        setIndent(0);
    }
    fitToCaption();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (BorderStyle() == Border::FixedSingle)
        DrawFlatBorder(*this);
}

void Label::setAlignment(TextAlign align)
{
    align_ = align;
    QLabel::setAlignment(Qt::AlignTop | HorizontalAlignment(align));
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    // With wrapping off, adjustSize widens the label to the caption's longest line rather than
    // wrapping it at the current width.
    setWordWrap(!on);
    fitToCaption();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    // A label that is not transparent fills only once a back colour was set; otherwise its text
    // stands on what is behind it, so the text colours are checked again.
    setAutoFillBackground(!on && backColorSet_);
    detail::KeepTextLegible(this);
}

void Label::setBackColor(const QColor &color)
{
    Control<QLabel>::setBackColor(color);
    backColorSet_ = true;
    // Overrides the fill SetBackColor turned on, so a transparent label keeps the colour without
    // painting it.
    setAutoFillBackground(!transparent_);
    detail::KeepTextLegible(this);
}

void Label::copyLookFrom(const Label &other)
{
    Control<QLabel>::copyLookFrom(other);
    caption_ = other.caption_;
    setText(other.text());
    setFrameStyle(other.frameStyle());
    setLineWidth(other.lineWidth());
    setAlignment(other.align_);
    setWordWrap(other.wordWrap());
    autoSize_ = other.autoSize_;
    transparent_ = other.transparent_;
    backColorSet_ = other.backColorSet_;
    setAutoFillBackground(other.autoFillBackground());
}

void Label::fitToCaption()
{
    if (!autoSize_)
        return;
    // After adjustSize, sides whose pixels still match keep their exact stored twips; changed
    // ones, usually width and height, take the new pixels.
    adjustSize();
    const TwipsRectF stored = storedTwips();
    storeTwips(detail::SyncedTwips(stored, geometry(), windowScale()));
}

// ---- TextBox

TextBox::TextBox(QWidget *parent, const QString &text)
    : Control<QLineEdit>(parent),
      guard_(new detail::TypingGuard(*this, [this]() -> const std::optional<InputRange> & { return accepts_; })),
      fitting_(*this, SmallestControlPoints,
               [this](double points, double minimum) { return FittingPointSize(*this, points, minimum); })
{
    // Set directly, bypassing the guard, so building the box raises no Change.
    QLineEdit::setText(text);
    setClickOnRelease(ReleaseClick::Inside);
    // textEdited fires only for the user's edits; text set from code raises Change in setText.
    connect(this, &QLineEdit::textEdited, this, [this] { Change(); });
    // textChanged fires for both, so any new text refits the type.
    connect(this, &QLineEdit::textChanged, this, [this] { fitting_.refit(); });
}

void TextBox::changeEvent(QEvent *event)
{
    Control<QLineEdit>::changeEvent(event);
    fitting_.onEvent(event);
}

void TextBox::showEvent(QShowEvent *event)
{
    Control<QLineEdit>::showEvent(event);
    fitting_.onEvent(event);
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    Control<QLineEdit>::resizeEvent(event);
    fitting_.refit();
}

void TextBox::setText(const QString &text)
{
    const QString before = QLineEdit::text();
    guard_->setTextFromCode(text);
    // The guard may alter the text, so Change is raised only when the shown text really differs.
    if (QLineEdit::text() != before)
        Change();
}

bool TextBox::setMaxLength(int length)
{
    // A negative length is refused and leaves the limit unchanged.
    if (length < 0)
        return false;
    maxLength_ = length;
    const QString before = text();
    // 0 is kept as 0 but gives Qt its longest length; a limit shorter than the text cuts it, which
    // raises Change.
    QLineEdit::setMaxLength(length == 0 ? UnlimitedLength : length);
    if (text() != before)
        Change();
    return true;
}

bool TextBox::keyPressHook(QKeyEvent *event)
{
    int code = 0;
    // Return or Enter gives 13, Backspace 8 and a printable character its code; other keys give 0
    // and go to Qt without KeyPress.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (event->key() == Qt::Key_Backspace)
        code = 8;
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        code = event->text().at(0).unicode();
    if (code == 0)
        return false;

    const int typed = code;
    KeyPress(code);
    // A code left as typed lets Qt handle the key. A changed code swallows it and inserts the new
    // character if printable, so 0 drops the key.
    if (code == typed)
        return false;
    if (code != 0 && QChar(code).isPrint())
        insert(QString(QChar(code)));
    return true;
}

// ---- CommandButton

CommandButton::CommandButton(QWidget *parent, const QString &caption) : Control<QPushButton>(parent)
{
    setText(caption);
    // Without auto-default, taking focus does not make the button the default one.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void CommandButton::setStyle(ButtonStyle style)
{
    style_ = style;
    update();
}

void CommandButton::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void CommandButton::copyLookFrom(const CommandButton &other)
{
    Control<QPushButton>::copyLookFrom(other);
    setText(other.text());
    style_ = other.style_;
    picture_ = other.picture_;
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    // Any style other than Standard is painted entirely here.
    if (style_ == ButtonStyle::Standard) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paintGraphical(painter);
}

// A bevelled face in the back colour, pressed in while held down; the picture centred above
// the caption, which stands at the bottom (in the middle when there is no picture).
void CommandButton::paintGraphical(QPainter &painter) const
{
    // A checked button is drawn pressed in too.
    const bool pressed = isDown() || isChecked();
    const QBrush face(BackColor());
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    // The 3-pixel inset keeps text and picture inside the bevel; the one-pixel shift makes the
    // contents sink while pressed.
    const QRect inside = rect().adjusted(3, 3, -3, -3).translated(pressed ? QPoint(1, 1) : QPoint());
    const QString caption = DisplayedText(text());
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QRect pictureArea = inside;
    if (!caption.isEmpty()) {
        const QRect captionRect = fontMetrics().boundingRect(inside, flags, caption);
        // Capped so a long wrapped caption cannot rise above the inside area.
        const int captionHeight = std::min(captionRect.height(), inside.height());
        // With a picture the caption takes a strip at the bottom as tall as its text: inside 60
        // high and text 15 leaves the picture the top 45 rows.
        const QRect captionArea = picture_.isNull()
                                      ? inside
                                      : QRect(inside.left(), inside.bottom() - captionHeight + 1, inside.width(),
                                              captionHeight);
        painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Dark));
        painter.drawText(captionArea, flags | Qt::AlignVCenter, caption);
        pictureArea.setBottom(captionArea.top() - 1);
    }
    if (!picture_.isNull()) {
        // The logical size, so a high-DPI pixmap is not drawn larger.
        QRect pictureRect(QPoint(), picture_.deviceIndependentSize().toSize());
        pictureRect.moveCenter(pictureArea.center());
        painter.drawPixmap(pictureRect, picture_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ---- Frame

Frame::Frame(QWidget *parent, const QString &caption) : Control<QWidget>(parent), caption_(caption)
{
    setClickOnRelease(ReleaseClick::Inside);
}

void Frame::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void Frame::setBorderStyle(Border border)
{
    border_ = border;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    if (border_ == Border::None)
        return;
    // Without a caption the frame is a plain flat box.
    if (caption_.isEmpty()) {
        DrawFlatBorder(*this);
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The box starts half a line down, so its top line runs through the caption's middle: a font
    // 16 pixels high puts it at y 8.
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -1, -1);

    // An etched rectangle: a dark line with a light one beside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));

    const QString shown = DisplayedText(caption_);
    const int textWidth = metrics.horizontalAdvance(shown);
    const QRect textRect(8, 0, textWidth + 4, metrics.height());
    // The back colour blanks the lines under the caption, which sits 8 pixels in with 2 pixels
    // spare on each side.
    painter.fillRect(textRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

// ---- Image

Image::Image(QWidget *parent) : Control<QLabel>(parent)
{
    setClickOnRelease(ReleaseClick::Inside);
    QLabel::setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void Image::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    setPixmap(picture);
    fitToPicture();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    // Reapplied so the scaled-contents flag follows the new stretch setting.
    applyGeometry();
    fitToPicture();
}

void Image::copyLookFrom(const Image &other)
{
    Control<QLabel>::copyLookFrom(other);
    setStretch(other.stretch_);
    setPicture(other.picture_);
}

void Image::applyGeometry()
{
    Control<QLabel>::applyGeometry();
    // The picture is scaled when stretched or when the window is drawn at another scale, so it
    // follows the control's scaled size.
    setScaledContents(stretch_ || windowScale() != 1);
}

// The control takes the picture's own size in the window's units: a window drawn smaller draws
// it smaller, so that pictures placed side by side stay apart.
void Image::fitToPicture()
{
    // A stretched image keeps its set size; a missing picture leaves the size alone.
    if (stretch_ || picture_.isNull())
        return;
    const QSize size = picture_.deviceIndependentSize().toSize();
    // Pixels become twips, and PixelRect then applies the window's scale: at 0.5 a 100-pixel
    // picture takes 50 pixels.
    Move(Left(), Top(), PixelsToTwips(size.width()), PixelsToTwips(size.height()));
}

} // namespace rt
