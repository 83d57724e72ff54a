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

// Makes the control's text colours transparent for as long as it lives.
class TextHidden {
public:
    explicit TextHidden(QWidget &control)
        : m_control(control), m_palette(control.palette()), m_ownPalette(control.testAttribute(Qt::WA_SetPalette))
    {
        QPalette hidden = m_palette;
        for (const QPalette::ColorRole role : TextRoles(control)) {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                hidden.setColor(group, role, Qt::transparent);
        }
        control.setPalette(hidden);
    }
    TextHidden(const TextHidden &) = delete;
    TextHidden &operator=(const TextHidden &) = delete;
    ~TextHidden()
    {
        m_control.setPalette(m_ownPalette ? m_palette : QPalette());
        m_control.setAttribute(Qt::WA_SetPalette, m_ownPalette);
    }

private:
    QWidget &m_control;
    QPalette m_palette;
    bool m_ownPalette;
};

QImage Rendered(QWidget &window, const QRect &area)
{
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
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
        const TextHidden hidden(control);
        behind = Rendered(window, area);
    }
    std::vector<double> contrasts;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb ink = drawn.pixel(x, y);
            const QRgb back = behind.pixel(x, y);
            if (ink != back)
                contrasts.push_back(rt::ContrastRatio(QColor(ink), QColor(back)));
        }
    }
    if (contrasts.empty())
        return std::nullopt;
    const auto strong = contrasts.begin() + std::ptrdiff_t(StrongInkPercentile * double(contrasts.size() - 1));
    std::nth_element(contrasts.begin(), strong, contrasts.end());
    return RenderedContrast{*strong, int(contrasts.size())};
}

std::string RenderedContrastFault(QWidget &window, QWidget &control)
{
    if (!control.isEnabled() || !ShowsText(control))
        return {};
    const std::optional<RenderedContrast> measured = MeasureRenderedContrast(window, control);
    if (!measured || measured->strongInk >= rt::LegibleContrast)
        return {};
    return "text drawn at contrast " + std::to_string(measured->strongInk) + " over " +
           std::to_string(measured->glyphPixels) + " glyph pixels";
}

namespace {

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
