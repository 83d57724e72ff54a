#include "common/input_refusal.h"

#include "common/messagebox.h"

namespace rt {

bool RefuseOutOfRange(const QString &caption, const InputRange &range, double value)
{
    const std::optional<QString> refusal = RefusalOf(caption, range, value);
    if (refusal)
        MsgBox(*refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    return refusal.has_value();
}

} // namespace rt
