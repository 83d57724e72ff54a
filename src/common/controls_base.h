#pragma once
// What every control shares: place and size in twips, the widget's own Visible and
// Enabled flags, its own colours (never its container's), font, and the mouse and key
// events. Events are raised from the widget's own event handling, synchronously, never queued.

#include "common/controls_event.h"
#include "common/twips.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace rt {

// button (1 left, 2 right, 4 middle), shift (1 Shift, 2 Ctrl, 4 Alt), x, y in twips from the control's top-left.
using MouseEvent = Event<int, int, double, double>;
// virtual key code, shift.
using KeyEvent = Event<int, int>;

struct ControlEvents {
    Event<> Click;
    Event<> DblClick;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    KeyEvent KeyDown;
};

// Place and size in twips as last set from code.
struct TwipsRectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Which left-button releases make a Click of a control whose Click is a mouse click.
enum class ReleaseClick {
    Never,
    Inside,   // released over the control (labels, images, frames)
    Anywhere, // released wherever the press that began over it ended (sliders)
};

// The text of a disabled control: the desktop's grey text, legible on a grey face.
inline const QColor DisabledTextColor{0x6D, 0x6D, 0x6D};

// The colour a widget's text stands on: its own background where it fills it, otherwise that of
// a sibling painted behind it (a coloured band under a transparent caption) or of the nearest
// container that does (a window's client area, a picture box, a frame with a colour).
QColor ShownBackColor(const QWidget &widget);

namespace detail {

// Places and sizes in pixels stay within this many pixels of the origin, so a place plus a size
// never overflows an int, whatever twips window code computes.
inline constexpr int PixelLimit = 1 << 22;
// The pixels of a twips value drawn at `scale`, held within ±PixelLimit; a value that is not a
// number counts as 0.
int SafePixels(double twips, double scale = 1);

// The twips set from code stay exact while the widget still stands where they put it
// (so `Top + 280` adds up without rounding drift); otherwise the widget's pixels count.
double TwipsOrPixels(double storedTwips, int pixels, double scale = 1);
TwipsRectF SyncedTwips(const TwipsRectF &stored, const QRect &pixels, double scale = 1);
QRect PixelRect(const TwipsRectF &twips, double scale = 1);

// A window larger than the screen draws its client area smaller, by a factor it keeps as this
// property (rt::Window): its controls' places, sizes and type, and its drawings. Code keeps
// working in the window's own twips and points.
inline constexpr char WindowScaleProperty[] = "rtWindowScale";
// The factor of the window the widget is in: 1 where the window is drawn at its own size.
double WindowScale(const QWidget &widget);
// The window's scale a control's type is drawn at, and the size code set it to.
inline constexpr char FontScaleProperty[] = "rtFontScale";
inline constexpr char FontPointsProperty[] = "rtFontPoints";
// The control's type size in the window's own points.
double UnscaledFontSize(const QWidget &widget);
// Draws the widget's type at its own size times `scale`.
void ScaleFont(QWidget *widget, double scale);

// A control that draws itself again at its window's scale when that changes.
class WindowScaled {
public:
    virtual ~WindowScaled() = default;
    virtual void applyWindowScale() = 0;
};

// Gives the widget the application's colours for its kind as its own, so colours set on its
// container (a frame's caption colour, a window's background) do not spread into it.
void TakeOwnDefaultColours(QWidget *widget);
// The fore colour asked for, kept on the widget.
inline constexpr char ForeColorProperty[] = "rtForeColor";
void SetBackColor(QWidget *widget, const QColor &color);
// The colour set is the one asked for; the control draws its text in it where it reaches
// rt::MendedContrast on what it stands on, otherwise darkened or lightened within its hue as
// little as gets there.
void SetForeColor(QWidget *widget, const QColor &color);
QColor ForeColorOf(const QWidget *widget);
// Draws the texts of the widget and of the controls inside it legibly again, after a colour
// under them changed (a window's or a container's back colour, a label made transparent).
void KeepTextLegible(QWidget *widget);
void SetFontProperty(QWidget *widget, const QString &family, double points, int bold);

void RaiseKeyDown(ControlEvents &events, const QKeyEvent *event);

// Turns mouse events into MouseDown / MouseMove / MouseUp, DblClick and, for controls whose
// Click is a mouse click, Click after MouseUp on a left release as its ReleaseClick says.
class MouseRelay {
public:
    static bool isMouseEvent(const QEvent *event);
    void setClickOnRelease(ReleaseClick rule) { clickOnRelease_ = rule; }
    void setClickOnRelease(bool on) { setClickOnRelease(on ? ReleaseClick::Inside : ReleaseClick::Never); }
    // offset maps the event's coordinates to the control's; area is the control's own rectangle.
    void relay(ControlEvents &events, QMouseEvent *event, QPoint offset, const QRect &area);

private:
    ReleaseClick clickOnRelease_ = ReleaseClick::Never;
    bool leftPressed_ = false;
};

} // namespace detail

template <class W>
class Control : public W, public ControlEvents, public detail::WindowScaled {
public:
    explicit Control(QWidget *parent) : W(parent)
    {
        W::setMouseTracking(true);
        detail::TakeOwnDefaultColours(this);
        detail::KeepTextLegible(this);
        detail::ScaleFont(this, windowScale());
        twips_ = detail::SyncedTwips({}, W::geometry(), windowScale());
        if (parent)
            W::setVisible(true); // a control is visible unless made invisible, even before its window shows
    }

    double Left() const { return detail::TwipsOrPixels(twips_.left, W::x(), windowScale()); }
    double Top() const { return detail::TwipsOrPixels(twips_.top, W::y(), windowScale()); }
    double Width() const { return detail::TwipsOrPixels(twips_.width, W::width(), windowScale()); }
    double Height() const { return detail::TwipsOrPixels(twips_.height, W::height(), windowScale()); }
    void setLeft(double left) { Move(left, Top(), Width(), Height()); }
    void setTop(double top) { Move(Left(), top, Width(), Height()); }
    void setWidth(double width) { Move(Left(), Top(), width, Height()); }
    void setHeight(double height) { Move(Left(), Top(), Width(), height); }
    void Move(double left, double top) { Move(left, top, Width(), Height()); }
    void Move(double left, double top, double width, double height)
    {
        twips_ = {left, top, width, height};
        applyGeometry();
    }

    // The control's own flags, whatever its container shows.
    bool Visible() const { return !W::isHidden(); }
    bool Enabled() const { return !W::testAttribute(Qt::WA_ForceDisabled); }

    QColor BackColor() const { return W::palette().color(W::backgroundRole()); }
    void setBackColor(const QColor &color) { detail::SetBackColor(this, color); }
    QColor ForeColor() const { return detail::ForeColorOf(this); }
    void setForeColor(const QColor &color) { detail::SetForeColor(this, color); }

    QString FontName() const { return W::font().family(); }
    void setFontName(const QString &family) { changeFont(family, -1, -1); }
    double FontSize() const { return detail::UnscaledFontSize(*this); }
    void setFontSize(double points) { changeFont({}, points, -1); }
    // Family and size in one change, so the family at the old size is never set up (a font change
    // makes a control lay its text out again in the new font).
    void setFontNameAndSize(const QString &family, double points) { changeFont(family, points, -1); }
    bool FontBold() const { return W::font().bold(); }
    void setFontBold(bool bold) { changeFont({}, -1, bold ? 1 : 0); }

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0) { position == 0 ? W::raise() : W::lower(); }
    void SetFocus() { W::setFocus(Qt::OtherFocusReason); }

    // For members loaded into a control array: the template's place, size, colours, font and state.
    void copyLookFrom(const Control &other)
    {
        W::setPalette(other.palette());
        W::setProperty(detail::ForeColorProperty, other.property(detail::ForeColorProperty));
        W::setAutoFillBackground(other.autoFillBackground());
        W::setFont(other.font());
        W::setProperty(detail::FontScaleProperty, other.property(detail::FontScaleProperty));
        W::setProperty(detail::FontPointsProperty, other.property(detail::FontPointsProperty));
        W::setEnabled(other.Enabled());
        W::setToolTip(other.toolTip());
        Move(other.Left(), other.Top(), other.Width(), other.Height());
    }

protected:
    bool event(QEvent *event) override
    {
        // A disabled control leaves the mouse to its container (Qt's buttons would keep it).
        if (detail::MouseRelay::isMouseEvent(event) && !W::isEnabled()) {
            event->ignore();
            return false;
        }
        if (event->type() == QEvent::KeyPress && W::hasFocus()) {
            auto *key = static_cast<QKeyEvent *>(event);
            detail::RaiseKeyDown(*this, key);
            if (keyPressHook(key))
                return true;
        }
        const bool handled = W::event(event);
        if (detail::MouseRelay::isMouseEvent(event) && W::isEnabled()) {
            relayMouse(static_cast<QMouseEvent *>(event), QPoint());
            return true;
        }
        return handled;
    }

    virtual void applyGeometry() { W::setGeometry(detail::PixelRect(twips_, windowScale())); }
    double windowScale() const { return detail::WindowScale(*this); }
    // Placed first, so that a type fitted to the control's width fits its new width.
    void applyWindowScale() override
    {
        applyGeometry();
        detail::ScaleFont(this, windowScale());
        fontChanged();
    }
    // Runs after KeyDown; returning true swallows the key.
    virtual bool keyPressHook(QKeyEvent *) { return false; }
    virtual void fontChanged() {}

    void setClickOnRelease(ReleaseClick rule) { mouse_.setClickOnRelease(rule); }
    void setClickOnRelease(bool on) { setClickOnRelease(on ? ReleaseClick::Inside : ReleaseClick::Never); }
    void relayMouse(QMouseEvent *event, QPoint offset) { mouse_.relay(*this, event, offset, W::rect()); }
    const TwipsRectF &storedTwips() const { return twips_; }
    void storeTwips(const TwipsRectF &twips) { twips_ = twips; }

private:
    void changeFont(const QString &family, double points, int bold)
    {
        detail::SetFontProperty(this, family, points, bold);
        fontChanged();
    }

    TwipsRectF twips_;
    detail::MouseRelay mouse_;
};

} // namespace rt
