/*
 * Joins the ranges declared on boxes to the message box. NumberShown reads a box's number
 * silently, while ReadNumber also shows the out-of-range message when reading fails. The list
 * checks refuse a combo's typed text that matches no row, and otherwise take the typed row. Each
 * refusal shows one exclamation message and reports that it did.
 */
#include "common/input_refusal.h"

#include "common/controls_basic.h"
#include "common/controls_choice.h"
#include "common/messagebox.h"

#include <algorithm>

namespace rt {

namespace {

std::optional<double> NumberIn(const std::optional<InputRange> &accepts, const QString &text)
{
    // A box with no declared range shows no number.
    return accepts ? accepts->Read(text) : std::nullopt;
}

std::optional<double> ReadOrRefuse(const QString &caption, const std::optional<InputRange> &accepts,
                                   const QString &text)
{
    Q_ASSERT(accepts && accepts->IsNumber());
    const std::optional<double> value = NumberIn(accepts, text);
    // With assertions off, a box with no range returns nothing without any message.
    if (!value && accepts)
        MsgBox(OutOfRangeMessage(caption, *accepts), MsgButtons::Ok, MsgIcon::Exclamation);
    return value;
}

// Tells the teacher a refusal, if there is one; true when there was.
bool Told(const std::optional<QString> &refusal)
{
    if (refusal)
        MsgBox(*refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    return refusal.has_value();
}

} // namespace

bool RefuseOutOfRange(const QString &caption, const InputRange &range, double value)
{
    return Told(RefusalOf(caption, range, value));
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
    // Only the typed, non-empty text of a list-row combo is checked; a picked row or an empty box
    // passes.
    if (!combo.TextTyped() || !combo.Accepts() || !combo.Accepts()->IsListRows() || text.isEmpty())
        return std::nullopt;
    for (int row = 0; row < combo.ListCount(); ++row) {
        if (combo.List(row) == text)
            return std::nullopt;
    }
    if (combo.Caption().isEmpty())
        return QStringLiteral("「%1」は一覧にありません。一覧から選んでください。").arg(text);
    return QStringLiteral("「%1」の「%2」は一覧にありません。一覧から選んでください。").arg(combo.Caption(), text);
}

std::optional<int> ReadRow(ComboBox &combo)
{
    if (Told(UnlistedTextRefusal(combo)))
        return std::nullopt;
    // The typed row is taken only once the text has passed, and ListIndex is read after that.
    combo.TakeTypedRow();
    return combo.ListIndex();
}

bool RefuseUnlistedText(const QList<ComboBox *> &combos)
{
    // any_of stops at the first refused combo, so at most one message shows, and no combo takes
    // its row when any is refused.
    if (std::any_of(combos.begin(), combos.end(),
                    [](const ComboBox *combo) { return Told(UnlistedTextRefusal(*combo)); }))
        return true;
    for (ComboBox *combo : combos) {
        if (combo)
            combo->TakeTypedRow();
    }
    return false;
}

bool RefuseUnlistedText(const QWidget &window)
{
    QList<ComboBox *> shown;
    for (ComboBox *combo : window.findChildren<ComboBox *>()) {
        // Only combos shown within the window are checked; hidden ones keep whatever text they
        // hold.
        if (combo->isVisibleTo(&window))
            shown.append(combo);
    }
    return RefuseUnlistedText(shown);
}

} // namespace rt
