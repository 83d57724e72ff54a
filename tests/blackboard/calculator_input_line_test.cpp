// The calculator's input line shows every digit the keypad takes (18 digits each side of the
// point, in both operands) at every width the window allows, and the window narrows only as
// far as its toolbar and the instruction over the input line stay whole.

#include "calculator_window_fixture.h"
#include "support/shown_whole.h"

namespace {

using namespace calculatortest;

// Whether the control lies inside the window's client area as drawn: none of it cut at the right.
::testing::AssertionResult InsideClient(const Form202 &form, const QWidget &control)
{
    const QRect placed(control.mapTo(form.client(), QPoint(0, 0)), control.size());
    if (form.client()->rect().contains(placed))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << control.metaObject()->className() << " at " << placed.x() << ".."
                                         << placed.right() << " in a client area " << form.client()->width() << " wide";
}

class CalculatorInputLine : public CalculatorWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CalculatorInputLine, TwoOperandsOfEighteenDigitsEachSideOfThePointShowWhole)
{
    form->resize(GetParam(), form->height());
    const QString operand = QStringLiteral("123456789012345678.987654321098765432");
    Type(operand + QStringLiteral("*") + operand);

    EXPECT_EQ(form->Label1->Caption() + form->Label3->Caption(), operand + operand);
    for (rt::Label *part : {form->Label1, form->Label2, form->Label3}) {
        EXPECT_TRUE(testsupport::ShowsWholeCaption(*part));
        EXPECT_TRUE(InsideClient(*form, *part));
        EXPECT_GE(part->font().pointSizeF(), 6.0);
    }
}

// The narrowest the window takes (a narrower size is held at its minimum), as opened, and as
// wide as a large screen.
INSTANTIATE_TEST_SUITE_P(Widths, CalculatorInputLine, ::testing::Values(100, 669, 1920));

TEST_F(CalculatorWindowTest, AtItsSmallestTheToolbarAndTheInstructionStayWhole)
{
    form->resize(100, 100);
    ASSERT_GE(form->width(), form->minimumWidth());

    const QRect lastButton = form->Toolbar1->PositionRect(blackboard::CalculatorToolbar::PositionCount);
    EXPECT_LE(form->Toolbar1->mapTo(form, lastButton.bottomRight()).x(), form->width() - 1);
    EXPECT_TRUE(testsupport::ShowsWholeCaption(*form->Label12));
    EXPECT_TRUE(InsideClient(*form, *form->Label12));
}

} // namespace
