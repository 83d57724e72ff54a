#include "common/controls_event.h"

#include "common/drawing/drawing_error.h"
#include "common/messagebox.h"

namespace rt::detail {

void RunHandler(const std::function<void()> &call)
{
    try {
        call();
    } catch (const DrawError &error) {
        // A figure the window cannot draw (a width or radius it refuses) is the teacher's
        // input, not a reason to stop the program.
        MsgBox(QStringLiteral("図をかくことができませんでした。入力した値を見直してください。\n（%1）")
                   .arg(QString::fromStdString(error.what())),
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

} // namespace rt::detail
