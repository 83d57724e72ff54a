#pragma once
// The circles-and-polygons window's tests: the window opened offscreen and used as the teacher
// uses it.

#include "support/tool_window_test.h"
#include "tools/figures/circles_polygons_window.h"

#include <QTest>

namespace figures_test {

class CirclesPolygonsFixture : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form6>();
    }

    static void Type(rt::TextBox *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A pick from the list, as the teacher makes it.
    static void Pick(rt::ComboBox *combo, const QString &item)
    {
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        ASSERT_TRUE(combo->setListIndex(index));
    }
    void Print() { testsupport::Click(form->Command6); }

    Form6 *form = nullptr;
};

} // namespace figures_test
