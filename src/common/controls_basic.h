#pragma once
// Labels, text boxes, command buttons, frames and images.

#include "common/controls_base.h"
#include "common/input_range.h"
#include "common/label_fit.h"
#include "common/typing_guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace rt {

// FixedSingle is a flat black line one pixel wide on all four sides.
enum class Border { None, FixedSingle };
enum class TextAlign { Left, Right, Center };
// Graphical buttons show their BackColor and Picture; standard ones keep the platform's face.
enum class ButtonStyle { Standard = 0, Graphical = 1 };

// Plain text; Change when the caption changes; Click on a left mouse click.
class Label : public Control<QLabel> {
public:
    explicit Label(QWidget *parent, const QString &caption = {});

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);

    Border BorderStyle() const;
    void setBorderStyle(Border border);
    TextAlign Alignment() const { return align_; }
    using QLabel::setAlignment;
    void setAlignment(TextAlign align);
    // The label takes the size of its caption, on one line.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // A transparent label shows its container through it, whatever its back colour.
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    void setBackColor(const QColor &color);

    void copyLookFrom(const Label &other);

    Event<> Change;

protected:
    void fontChanged() override { fitToCaption(); }
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToCaption();

    QString caption_;
    TextAlign align_ = TextAlign::Left;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool backColorSet_ = false;
};

// A one-line text box. Change when the text changes, by typing or from code.
// It shows its whole text: where the text would scroll in its font, it takes the largest smaller
// size that fits, down to MinimumFontSize, and its font back when the text fits again.
class TextBox : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget *parent, const QString &text = {});

    double MinimumFontSize() const { return fitting_.MinimumPoints(); }
    void setMinimumFontSize(double points) { fitting_.setMinimumPoints(points); }

    QString Text() const { return text(); }
    // Text longer than MaxLength is cut to it.
    void setText(const QString &text);

    // The most characters the box holds, typed or set; 0 for no limit. A limit below the length
    // of the text cuts the text, raising Change. Refuses (returns false) a negative length.
    int MaxLength() const { return maxLength_; }
    bool setMaxLength(int length);

    // What the box accepts (nothing declared: no limit). The declaration limits what the teacher
    // types (its length and places; an edit beyond them is undone and a hint at the box says
    // why), never a text set from code.
    const std::optional<InputRange> &Accepts() const { return accepts_; }
    void setAccepts(const InputRange &range) { accepts_ = range; }
    // The hint shown for the teacher's last edit refused, "" when none was.
    QString TypingHint() const { return guard_->LastHint(); }

    Event<> Change;
    // The typed character's code (Enter 13, Backspace 8); a handler that sets it to 0 swallows the key,
    // another code types that character instead.
    Event<int &> KeyPress;

protected:
    bool keyPressHook(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int maxLength_ = 0;
    std::optional<InputRange> accepts_;
    detail::TypingGuard *guard_;
    detail::TextFitting fitting_;
};

// Click on a mouse click or the space key.
class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget *parent, const QString &caption = {});

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    ButtonStyle Style() const { return style_; }
    void setStyle(ButtonStyle style);
    using Control<QPushButton>::setStyle;
    // Shown, centred above the caption, by a graphical button only.
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap &picture);

    void copyLookFrom(const CommandButton &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintGraphical(QPainter &painter) const;

    ButtonStyle style_ = ButtonStyle::Standard;
    QPixmap picture_;
};

// A titled container; the option buttons placed in it form one group. With a caption its border
// is an etched line under the caption's middle; without one, a flat line along its edges.
class Frame : public Control<QWidget> {
public:
    explicit Frame(QWidget *parent, const QString &caption = {});

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Without a border the frame shows neither border nor caption.
    Border BorderStyle() const { return border_; }
    void setBorderStyle(Border border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    Border border_ = Border::FixedSingle;
};

// Shows a picture; Click on a left mouse click. Unless stretched, it takes the picture's size.
class Image : public Control<QLabel> {
public:
    explicit Image(QWidget *parent);

    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap &picture);
    // Whether the picture is drawn to the control's size: set so, or in a window drawn smaller,
    // where a picture is drawn smaller with the rest.
    bool Stretch() const { return hasScaledContents(); }
    void setStretch(bool on);

    void copyLookFrom(const Image &other);

protected:
    void applyGeometry() override;

private:
    void fitToPicture();

    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace rt
