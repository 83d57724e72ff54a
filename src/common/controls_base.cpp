#include "common/controls_base.h"

#include "common/colors.h"
#include "common/controls_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace rt::detail {

namespace {

// Marks the widgets whose colours the layer keeps (its controls, not Qt's parts inside them).
constexpr char OwnColoursProperty[] = "rtOwnColours";

} // namespace

int SafePixels(double twips, double scale)
{
    if (std::isnan(twips))
        return 0;
    const double pixels = std::clamp(twips * scale / TwipsPerPixel, double(-PixelLimit), double(PixelLimit));
    return static_cast<int>(std::lround(pixels));
}

double TwipsOrPixels(double storedTwips, int pixels, double scale)
{
    return SafePixels(storedTwips, scale) == pixels ? storedTwips : PixelsToTwips(pixels / scale);
}

TwipsRectF SyncedTwips(const TwipsRectF &stored, const QRect &pixels, double scale)
{
    return {TwipsOrPixels(stored.left, pixels.x(), scale), TwipsOrPixels(stored.top, pixels.y(), scale),
            TwipsOrPixels(stored.width, pixels.width(), scale), TwipsOrPixels(stored.height, pixels.height(), scale)};
}

QRect PixelRect(const TwipsRectF &twips, double scale)
{
    return QRect(SafePixels(twips.left, scale), SafePixels(twips.top, scale), std::max(0, SafePixels(twips.width, scale)),
                 std::max(0, SafePixels(twips.height, scale)));
}

double WindowScale(const QWidget &widget)
{
    const QVariant scale = widget.window()->property(WindowScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

namespace {

// The window's scale the widget's type was last drawn at.
double FontScale(const QWidget &widget)
{
    const QVariant scale = widget.property(FontScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

// The font at `points` of the window's own, drawn at `scale`.
void SetScaledPoints(QWidget *widget, QFont font, double points, double scale)
{
    if (points > 0)
        font.setPointSizeF(points * scale);
    // smoothed small type draws its strokes paler than their colour
    font.setStyleStrategy(scale < 1 ? QFont::NoAntialias : QFont::PreferDefault);
    widget->setProperty(FontScaleProperty, scale);
    widget->setFont(font);
}

} // namespace

double UnscaledFontSize(const QWidget &widget)
{
    return widget.font().pointSizeF() / FontScale(widget);
}

void ScaleFont(QWidget *widget, double scale)
{
    // the size code set, not one a control fitted its text to at another scale
    const QVariant set = widget->property(FontPointsProperty);
    const double points = set.isValid() ? set.toDouble() : UnscaledFontSize(*widget);
    if (points <= 0 || scale == FontScale(*widget))
        return;
    SetScaledPoints(widget, widget->font(), points, scale);
}

void TakeOwnDefaultColours(QWidget *widget)
{
    const QPalette defaults = QApplication::palette(widget);
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (colorRole != QPalette::NoRole)
                own.setBrush(colorGroup, colorRole, defaults.brush(colorGroup, colorRole)); // marks the role as set
        }
    }
    // Disabled captions in the desktop's grey text colour, legible on the grey of a
    // control's face (the style's own light grey vanishes on it).
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        own.setColor(QPalette::Disabled, role, DisabledTextColor);
    widget->setPalette(own);
    widget->setProperty(OwnColoursProperty, true);
}


namespace {

// A check box's box and an option's circle keep the desktop's white face and black mark, so
// that they show, ticked or not, on any back colour (the style draws them in Base and Text).
bool HasOwnIndicator(const QWidget *widget)
{
    return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
}

} // namespace

void SetBackColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        if (role != QPalette::Base || !HasOwnIndicator(widget))
            palette.setColor(role, color);
    }
    widget->setPalette(palette);
    // A push button keeps its own face; every other control fills its rectangle.
    widget->setAutoFillBackground(!qobject_cast<QPushButton *>(widget));
    KeepTextLegible(widget);
}

void SetForeColor(QWidget *widget, const QColor &color)
{
    widget->setProperty(ForeColorProperty, color);
    KeepTextLegible(widget);
}

QColor ForeColorOf(const QWidget *widget)
{
    const QVariant asked = widget->property(ForeColorProperty);
    return asked.isValid() ? asked.value<QColor>() : widget->palette().color(widget->foregroundRole());
}

namespace {

// The colour each text role is drawn on in the control.
QColor BackOfRole(const QWidget &widget, QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::Text: return widget.palette().color(QPalette::Base);
    case QPalette::ButtonText:
        return qobject_cast<const QPushButton *>(&widget) ? widget.palette().color(QPalette::Button)
                                                          : ShownBackColor(widget);
    default: return ShownBackColor(widget);
    }
}

void ApplyLegibleText(QWidget *widget)
{
    const QVariant asked = widget->property(ForeColorProperty);
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (role == QPalette::Text && HasOwnIndicator(widget))
            continue;
        const QColor wanted = asked.isValid() ? asked.value<QColor>() : QApplication::palette(widget).color(role);
        const QColor shown = LegibleOn(wanted, BackOfRole(*widget, role), MendedContrast);
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, shown);
        if (asked.isValid())
            palette.setColor(QPalette::Disabled, role, shown);
    }
    if (palette != widget->palette())
        widget->setPalette(palette);
}

} // namespace

void KeepTextLegible(QWidget *widget)
{
    if (widget->property(OwnColoursProperty).toBool())
        ApplyLegibleText(widget);
    for (QWidget *inside : widget->findChildren<QWidget *>()) {
        if (inside->property(OwnColoursProperty).toBool())
            ApplyLegibleText(inside);
    }
}

void SetFontProperty(QWidget *widget, const QString &family, double points, int bold)
{
    QFont font = widget->font();
    if (!family.isEmpty())
        font.setFamily(family);
    if (bold >= 0)
        font.setBold(bold == 1);
    if (points > 0)
        widget->setProperty(FontPointsProperty, points);
    SetScaledPoints(widget, font, points > 0 ? points : UnscaledFontSize(*widget), WindowScale(*widget));
}

void RaiseKeyDown(ControlEvents &events, const QKeyEvent *event)
{
    events.KeyDown(VirtualKeyCode(event->key(), event->modifiers()), ShiftState(event->modifiers()));
}

bool MouseRelay::isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void MouseRelay::relay(ControlEvents &events, QMouseEvent *event, QPoint offset, const QRect &area)
{
    const QPointF pos = event->position() + QPointF(offset);
    const double x = pos.x() * TwipsPerPixel;
    const double y = pos.y() * TwipsPerPixel;
    const int shift = ShiftState(event->modifiers());
    const bool left = event->button() == Qt::LeftButton;
    event->accept(); // the container does not see the control's mouse events

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        leftPressed_ = leftPressed_ || left;
        events.MouseDown(MouseButtons(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease: {
        const bool inside = area.contains(pos.toPoint());
        const bool click = left && leftPressed_ &&
                           (clickOnRelease_ == ReleaseClick::Anywhere ||
                            (clickOnRelease_ == ReleaseClick::Inside && inside));
        if (left)
            leftPressed_ = false;
        events.MouseUp(MouseButtons(event->button()), shift, x, y);
        if (click)
            events.Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        events.DblClick();
        break;
    case QEvent::MouseMove:
        events.MouseMove(MouseButtons(event->buttons()), shift, x, y);
        break;
    default:
        break;
    }
}

} // namespace rt::detail

namespace rt {

namespace {

bool FillsItsBackground(const QWidget &widget)
{
    return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent) || widget.isWindow();
}

// The sibling painted last before the widget that fills its background under the widget's
// middle (a band a transparent caption stands on); siblings are painted in their stacking order.
const QWidget *FilledSiblingBehind(const QWidget &widget)
{
    const QWidget *parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return nullptr;
    const QPoint middle = widget.geometry().center();
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&widget) - 1; i >= 0; --i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && !sibling->isWindow() && !sibling->isHidden() && FillsItsBackground(*sibling) &&
            sibling->geometry().contains(middle))
            return sibling;
    }
    return nullptr;
}

} // namespace

QColor ShownBackColor(const QWidget &widget)
{
    for (const QWidget *under = &widget; under; under = under->parentWidget()) {
        if (FillsItsBackground(*under))
            return under->palette().color(under->backgroundRole());
        if (const QWidget *behind = FilledSiblingBehind(*under))
            return behind->palette().color(behind->backgroundRole());
    }
    return widget.palette().color(widget.backgroundRole());
}

} // namespace rt
