/*
 * Places the "４桁コンマ" frame at its twip position with both options inside it, selects "なし", then
 * hands the new widgets to the holder.
 */
#include "generation/comma_options.h"

CommaOptions::CommaOptions(QWidget *client) : m_widgets(client)
{
    Frame11 = rt::PlaceControl<rt::Frame>(client, QStringLiteral("４桁コンマ"), 5040, 4440, 1095, 975);
    Option31 = rt::PlaceControl<rt::OptionButton>(Frame11, QStringLiteral("なし"), 120, 240, 855, 255);
    Option32 = rt::PlaceControl<rt::OptionButton>(Frame11, QStringLiteral("あり"), 120, 600, 855, 255);
    Option31->setValue(true);
    m_widgets.takeNewWidgets();
}
