#include "support/rendered_contrast.h"

#include "common/colors.h"
#include "common/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace testsupport {

namespace {

// The share of a text's glyph pixels that must stand at least at the contrast: the strong ink,
// not the antialiased rim of each stroke.
constexpr double StrongInkPercentile = 0.9;

// The colour roles a control draws its text in. An option's circle and a check box's mark are
// drawn in Text: they keep it.
std::vector<QPalette::ColorRole> TextRoles(const QWidget &control)
{
    if (qobject_cast<const QCheckBox *>(&control) || qobject_cast<const QRadioButton *>(&control))
        return {QPalette::WindowText};
    return {control.foregroundRole(), QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
}

// Draws the control's text in another colour for as long as it lives: transparent to see what
// is behind it.
class TextRecoloured {
public:
    TextRecoloured(QWidget &control, const QColor &colour)
        : m_control(control), m_palette(control.palette()), m_ownPalette(control.testAttribute(Qt::WA_SetPalette))
    {
        QPalette recoloured = m_palette;
        for (const QPalette::ColorRole role : TextRoles(control)) {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                recoloured.setColor(group, role, colour);
        }
        control.setPalette(recoloured);
    }
    TextRecoloured(const TextRecoloured &) = delete;
    TextRecoloured &operator=(const TextRecoloured &) = delete;
    ~TextRecoloured()
    {
        m_control.setPalette(m_ownPalette ? m_palette : QPalette());
        m_control.setAttribute(Qt::WA_SetPalette, m_ownPalette);
    }

private:
    QWidget &m_control;
    QPalette m_palette;
    bool m_ownPalette;
};

// The text a control shows, as far as its look depends on it.
QString ShownText(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text() + QString::number(button->isChecked());
    if (const auto *edit = qobject_cast<const QLineEdit *>(&control))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(&control))
        return combo->currentText();
    if (const auto *frame = dynamic_cast<const rt::Frame *>(&control))
        return frame->Caption();
    return {};
}

QImage Rendered(QWidget &window, const QRect &area)
{
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the control's text, drawn in black or in white, would leave pixels of its own.
bool ShowsWhenInked(QWidget &window, QWidget &control, const QRect &area, const QImage &behind)
{
    for (const QColor &ink : {QColor(Qt::black), QColor(Qt::white)}) {
        const TextRecoloured inked(control, ink);
        if (Rendered(window, area) != behind)
            return true;
    }
    return false;
}

} // namespace

bool ShowsText(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return !label->text().trimmed().isEmpty() && !dynamic_cast<const rt::Image *>(&control);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return !button->text().trimmed().isEmpty();
    if (const auto *frame = dynamic_cast<const rt::Frame *>(&control))
        return !frame->Caption().isEmpty() && frame->BorderStyle() != rt::Border::None;
    return qobject_cast<const QLineEdit *>(&control) || qobject_cast<const QComboBox *>(&control) ||
           qobject_cast<const QAbstractItemView *>(&control);
}

std::optional<RenderedContrast> MeasureRenderedContrast(QWidget &window, QWidget &control)
{
    const QRect area = QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).intersected(window.rect());
    if (area.isEmpty())
        return std::nullopt;
    const QImage drawn = Rendered(window, area);
    QImage behind;
    {
        const TextRecoloured hidden(control, Qt::transparent);
        behind = Rendered(window, area);
    }
    // Each glyph pixel's contrast with what is behind it, and its colour.
    std::vector<std::pair<double, QRgb>> glyphs;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb ink = drawn.pixel(x, y);
            const QRgb back = behind.pixel(x, y);
            if (ink != back)
                glyphs.emplace_back(rt::ContrastRatio(QColor(ink), QColor(back)), ink);
        }
    }
    // A text drawn in exactly the colour behind it leaves no pixel of its own: it is not seen,
    // where in black or white it would be (it is not covered, nor cut away).
    if (glyphs.empty())
        return ShowsWhenInked(window, control, area, behind) ? std::optional(RenderedContrast{1.0, 0, QColor()})
                                                             : std::nullopt;
    const auto strong = glyphs.begin() + std::ptrdiff_t(StrongInkPercentile * double(glyphs.size() - 1));
    std::nth_element(glyphs.begin(), strong, glyphs.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return RenderedContrast{strong->first, int(glyphs.size()), QColor(strong->second)};
}

namespace {

// A colour's CIE L*a*b* coordinates, from sRGB under the D65 white.
std::array<double, 3> Lab(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    const double r = linear(rgb.redF()), g = linear(rgb.greenF()), b = linear(rgb.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

double DeltaE2000(const QColor &a, const QColor &b)
{
    const auto degrees = [](double radians) { return radians * 180 / M_PI; };
    const auto radians = [](double degrees) { return degrees * M_PI / 180; };
    const std::array<double, 3> first = Lab(a);
    const std::array<double, 3> second = Lab(b);
    const double chromaMean = (std::hypot(first[1], first[2]) + std::hypot(second[1], second[2])) / 2;
    const double seventh = std::pow(chromaMean, 7);
    const double g = 0.5 * (1 - std::sqrt(seventh / (seventh + std::pow(25.0, 7))));
    // Chroma and hue of each, with a* stretched by g.
    const auto chromaHue = [&](const std::array<double, 3> &lab) {
        const double aPrime = (1 + g) * lab[1];
        const double chroma = std::hypot(aPrime, lab[2]);
        const double hue = chroma == 0 ? 0 : std::fmod(degrees(std::atan2(lab[2], aPrime)) + 360, 360);
        return std::pair{chroma, hue};
    };
    const auto [c1, h1] = chromaHue(first);
    const auto [c2, h2] = chromaHue(second);
    double hueStep = h2 - h1;
    if (hueStep > 180)
        hueStep -= 360;
    else if (hueStep < -180)
        hueStep += 360;
    if (c1 * c2 == 0)
        hueStep = 0;
    const double lightnessDiff = second[0] - first[0];
    const double chromaDiff = c2 - c1;
    const double hueDiff = 2 * std::sqrt(c1 * c2) * std::sin(radians(hueStep / 2));
    const double lightnessMean = (first[0] + second[0]) / 2;
    const double chromaPrimeMean = (c1 + c2) / 2;
    double hueMean = h1 + h2;
    if (c1 * c2 != 0)
        hueMean = std::abs(h1 - h2) <= 180 ? hueMean / 2 : (hueMean < 360 ? hueMean + 360 : hueMean - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(hueMean - 30)) + 0.24 * std::cos(radians(2 * hueMean)) +
                     0.32 * std::cos(radians(3 * hueMean + 6)) - 0.20 * std::cos(radians(4 * hueMean - 63));
    const double rotation = 30 * std::exp(-std::pow((hueMean - 275) / 25, 2));
    const double seventhPrime = std::pow(chromaPrimeMean, 7);
    const double rc = 2 * std::sqrt(seventhPrime / (seventhPrime + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lightnessMean - 50, 2) / std::sqrt(20 + std::pow(lightnessMean - 50, 2));
    const double sc = 1 + 0.045 * chromaPrimeMean;
    const double sh = 1 + 0.015 * chromaPrimeMean * t;
    const double rt = -std::sin(radians(2 * rotation)) * rc;
    return std::sqrt(std::pow(lightnessDiff / sl, 2) + std::pow(chromaDiff / sc, 2) + std::pow(hueDiff / sh, 2) +
                     rt * (chromaDiff / sc) * (hueDiff / sh));
}

std::string RenderedContrastFault(QWidget &window, QWidget &control)
{
    if (!control.isEnabled() || !ShowsText(control))
        return {};
    const std::optional<RenderedContrast> measured = MeasureRenderedContrast(window, control);
    if (!measured || measured->strongInk >= rt::LegibleContrast)
        return {};
    if (measured->glyphPixels == 0) {
        // Captions and buttons: a box or list draws its text through its style, which keeps
        // it however the palette is set, so that no glyph shows apart from what is behind.
        const bool caption = qobject_cast<const QLabel *>(&control) || qobject_cast<const QAbstractButton *>(&control);
        if (!caption || ShownText(control).trimmed().isEmpty())
            return {}; // an empty caption draws no glyph
        return "text \"" + ShownText(control).left(20).toStdString() + "\" drawn in the colour behind it: not seen";
    }
    return "text drawn at contrast " + std::to_string(measured->strongInk) + " over " +
           std::to_string(measured->glyphPixels) + " glyph pixels";
}

namespace {

// The colours a control draws with and stands on.
QString Colours(const QWidget &widget)
{
    QString colours;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window,
                            QPalette::Base, QPalette::Button})
        colours += QString::number(widget.palette().color(role).rgba(), 16) + QChar(',');
    return colours;
}

QString Look(const QWidget &control)
{
    const QWidget *container = control.parentWidget();
    return ShownText(control) + QChar(0) + control.font().key() + QChar(0) +
           QString::number(control.geometry().x()) + QChar(',') + QString::number(control.geometry().y()) +
           QChar(',') + QString::number(control.width()) + QChar(',') + QString::number(control.height()) +
           QChar(0) + Colours(control) + QChar(0) + (container ? Colours(*container) : QString());
}

} // namespace

std::vector<std::pair<QWidget *, std::string>> RenderedContrastSweep::NewFaults()
{
    std::vector<std::pair<QWidget *, std::string>> faults;
    for (QWidget *control : m_window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&m_window) || !ShowsText(*control))
            continue;
        const QString look = Look(*control);
        if (m_looksJudged.value(control) == look)
            continue;
        m_looksJudged.insert(control, look);
        std::string fault = RenderedContrastFault(m_window, *control);
        if (!fault.empty())
            faults.emplace_back(control, std::move(fault));
    }
    return faults;
}

} // namespace testsupport
