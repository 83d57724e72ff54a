#include "common/input_refusal.h"

#include "common/controls_basic.h"
#include "common/controls_choice.h"
#include "common/messagebox.h"

namespace rt {

namespace {

std::optional<double> NumberIn(const std::optional<InputRange> &accepts, const QString &text)
{
    return accepts ? accepts->Read(text) : std::nullopt;
}

std::optional<double> ReadOrRefuse(const QString &caption, const std::optional<InputRange> &accepts,
                                   const QString &text)
{
    Q_ASSERT(accepts && accepts->IsNumber());
    const std::optional<double> value = NumberIn(accepts, text);
    if (!value && accepts)
        MsgBox(OutOfRangeMessage(caption, *accepts), MsgButtons::Ok, MsgIcon::Exclamation);
    return value;
}

} // namespace

bool RefuseOutOfRange(const QString &caption, const InputRange &range, double value)
{
    const std::optional<QString> refusal = RefusalOf(caption, range, value);
    if (refusal)
        MsgBox(*refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    return refusal.has_value();
}

std::optional<double> NumberShown(const TextBox &box) { return NumberIn(box.Accepts(), box.Text()); }
std::optional<double> NumberShown(const ComboBox &box) { return NumberIn(box.Accepts(), box.Text()); }

std::optional<double> ReadNumber(const QString &caption, const TextBox &box)
{
    return ReadOrRefuse(caption, box.Accepts(), box.Text());
}

std::optional<double> ReadNumber(const QString &caption, const ComboBox &box)
{
    return ReadOrRefuse(caption, box.Accepts(), box.Text());
}

std::optional<QString> UnlistedTextRefusal(const ComboBox &combo)
{
    const QString text = combo.Text();
    if (!combo.TextTyped() || !combo.Accepts() || !combo.Accepts()->IsListRows() || text.isEmpty())
        return std::nullopt;
    for (int row = 0; row < combo.ListCount(); ++row) {
        if (combo.List(row) == text)
            return std::nullopt;
    }
    return QStringLiteral("「%1」は一覧にありません。一覧から選んでください。").arg(text);
}

bool RefuseUnlistedText(const QList<ComboBox *> &combos)
{
    for (const ComboBox *combo : combos) {
        if (const std::optional<QString> refusal = UnlistedTextRefusal(*combo)) {
            MsgBox(*refusal, MsgButtons::Ok, MsgIcon::Exclamation);
            return true;
        }
    }
    return false;
}

bool RefuseUnlistedText(const QWidget &window)
{
    QList<ComboBox *> shown;
    for (ComboBox *combo : window.findChildren<ComboBox *>()) {
        if (combo->isVisibleTo(&window))
            shown.append(combo);
    }
    return RefuseUnlistedText(shown);
}

} // namespace rt
