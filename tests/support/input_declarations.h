#pragma once
// The input controls of a window (text boxes a teacher types into, combo boxes that take typed
// text) and the extremes each declares it accepts: the longest text, in the widest characters
// a teacher types; the smallest and largest number, negative where accepted, with the most
// places. Sweeps take their values from here, so that a box added later is swept by what it
// declares, and a box that declares nothing is a fault.

#include "common/controls.h"
#include "common/input_range.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <optional>
#include <vector>

namespace testsupport {

// A number as the teacher types it with all its places: 250 at one place is "250.0".
inline QString WithPlaces(double value, int places) { return QString::number(value, 'f', places); }

// A number as a Japanese input method types it: full-width digits, point and minus.
inline QString FullWidth(const QString &number)
{
    QString wide;
    for (const QChar c : number) {
        if (c.isDigit())
            wide += QChar(0xFF10 + c.digitValue());
        else if (c == QLatin1Char('.'))
            wide += QChar(0xFF0E);
        else if (c == QLatin1Char('-'))
            wide += QChar(0xFF0D);
        else
            wide += c;
    }
    return wide;
}

// The values at the edges of what a box declares: for a text, its most characters of a
// kanji, a full-width digit and a wide half-width letter; for a number, both bounds as they
// are written and with all their places, and the bounds' neighbours a step inside, and the
// bounds typed in full-width digits; for a box that takes a row of its list, its rows.
inline QStringList DeclaredExtremes(const rt::InputRange &range, const QStringList &rows = {})
{
    if (range.IsListRows())
        return rows.isEmpty() ? QStringList{QString()} : rows;
    if (!range.IsNumber()) {
        const int most = range.Characters();
        return {QString(most, QChar(0x7DF4)), QString(most, QChar(0xFF18)), QString(most, QLatin1Char('W'))};
    }
    QStringList texts{range.LeastText(), range.MostText()};
    if (range.Places() > 0) {
        texts << WithPlaces(range.Least(), range.Places()) << WithPlaces(range.Most(), range.Places());
        const double step = std::pow(10.0, -range.Places());
        if (range.Most() - step >= range.Least())
            texts << WithPlaces(range.Most() - step, range.Places());
        if (range.Least() + step <= range.Most())
            texts << WithPlaces(range.Least() + step, range.Places());
    }
    texts << FullWidth(range.LeastText()) << FullWidth(range.MostText());
    texts.removeDuplicates();
    return texts;
}

// A value just beyond what a box declares, as a teacher would type it: a text one character
// longer than its length; a number one step (its last place) above its largest; none for a box
// that takes a row of its list.
inline std::optional<QString> JustBeyond(const rt::InputRange &range)
{
    if (range.IsListRows())
        return std::nullopt;
    if (!range.IsNumber())
        return QString(range.Characters() + 1, QChar(0x7DF4));
    return WithPlaces(range.Most() + std::pow(10.0, -range.Places()), range.Places());
}

// One box a teacher types into, whichever control it is.
class InputControl {
public:
    explicit InputControl(rt::TextBox &box) : m_widget(&box), m_box(&box) {}
    explicit InputControl(rt::ComboBox &combo) : m_widget(&combo), m_combo(&combo) {}

    QWidget &widget() const { return *m_widget; }
    const std::optional<rt::InputRange> &accepts() const { return m_box ? m_box->Accepts() : m_combo->Accepts(); }
    QString text() const { return m_box ? m_box->Text() : m_combo->Text(); }
    // A value as the teacher gives it: typed, or picked where the box takes a row of its list.
    void setText(const QString &text) const
    {
        if (m_box)
            m_box->setText(text);
        else if (accepts() && accepts()->IsListRows() && rows().contains(text))
            m_combo->setListIndex(int(rows().indexOf(text)));
        else
            m_combo->setText(text);
    }
    // The rows of a combo box's list.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; m_combo && i < m_combo->ListCount(); ++i)
            texts << m_combo->List(i);
        return texts;
    }
    QStringList extremes() const { return accepts() ? DeclaredExtremes(*accepts(), rows()) : QStringList(); }
    // The hint the box showed for the teacher's last edit it refused.
    QString typingHint() const { return m_box ? m_box->TypingHint() : m_combo->TypingHint(); }
    // The line the text is typed in.
    QLineEdit &editor() const { return m_box ? static_cast<QLineEdit &>(*m_box) : *m_combo->lineEdit(); }

private:
    QWidget *m_widget;
    rt::TextBox *m_box = nullptr;
    rt::ComboBox *m_combo = nullptr;
};

// Every box of `window` a teacher can type into now: shown, enabled, not read-only.
inline std::vector<InputControl> InputControls(const QWidget &window)
{
    std::vector<InputControl> inputs;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        if (auto *box = dynamic_cast<rt::TextBox *>(widget); box && !box->isReadOnly())
            inputs.emplace_back(*box);
        else if (auto *combo = dynamic_cast<rt::ComboBox *>(widget); combo && combo->isEditable())
            inputs.emplace_back(*combo);
    }
    return inputs;
}

// A short name of the box for a fault: its window, its class and where it stands.
inline QString InputName(const QWidget &window, const InputControl &input)
{
    const QWidget &widget = input.widget();
    return window.windowTitle() + QStringLiteral(": ") + QString::fromLatin1(widget.metaObject()->className()) +
           QStringLiteral(" at %1,%2").arg(widget.x()).arg(widget.y());
}

} // namespace testsupport
