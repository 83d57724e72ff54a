#pragma once
// The ruler window's tests: the window opened offscreen, clicked and filled as a teacher does.

#include "support/tool_window_test.h"
#include "tools/measuring/ruler_window.h"

#include <QStringList>
#include <QTest>

namespace ruler_test {

class RulerWindowTest : public testsupport::ToolWindowTest {
protected:
    static Form5 &Window() { return rt::Windows::show<Form5>(); }


    // The boxes from index 0 take the texts in order; the others stay.
    static void Fill(rt::ControlArray<rt::TextBox> &boxes, const QStringList &texts)
    {
        for (int index = 0; index < texts.size(); ++index)
            boxes[index]->setText(texts[index]);
    }

    static QStringList Texts(const rt::ControlArray<rt::TextBox> &boxes)
    {
        QStringList texts;
        for (const int index : boxes.indices())
            texts << boxes[index]->Text();
        return texts;
    }
};

} // namespace ruler_test
