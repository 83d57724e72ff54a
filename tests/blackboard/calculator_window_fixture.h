#pragma once
// The calculator window opened for a test in the program's fonts, at a fixed time, with
// helpers that type on the keypad and press toolbar buttons.

#include "blackboard/calculator_window.h"
#include "common/fonts.h"
#include "support/tool_window_test.h"

#include <QTest>
#include <QToolButton>

namespace calculatortest {

// The windows in the program's fonts, as main() installs them.
class CalculatorTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        rt::InstallFontSubstitutions();
    }
};

class CalculatorWindowTest : public CalculatorTest {
protected:
    void SetUp() override
    {
        CalculatorTest::SetUp();
        form = &rt::Windows::show<Form202>();
    }

    // Keypad keys: digits, ".", "*+-/"; "=" is Return.
    void Type(const QString &keys)
    {
        for (QChar c : keys) {
            if (c == u'=')
                QTest::keyClick(form, Qt::Key_Return);
            else
                QTest::keyClick(form, c.toLatin1(), Qt::KeypadModifier);
        }
    }
    void Press(int position) { QTest::mouseClick(form->Toolbar1->Button(position), Qt::LeftButton); }

    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 12, 5), QTime(9, 0))};
    Form202 *form = nullptr;
};

} // namespace calculatortest
