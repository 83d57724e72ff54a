#include "generation/comma_options.h"

CommaOptions::CommaOptions(rt::Frame *Frame11)
{
    Option31 = new rt::OptionButton(Frame11, QStringLiteral("なし"));
    Option31->Move(120, 240, 855, 255);
    Option32 = new rt::OptionButton(Frame11, QStringLiteral("あり"));
    Option32->Move(120, 600, 855, 255);
    Option31->setValue(true);
}
