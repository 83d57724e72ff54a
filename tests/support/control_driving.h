#pragma once
// The teacher's hand on a window's controls in tests: a click, and an option chosen.

#include "common/controls.h"

#include <QTest>

namespace testsupport {

inline void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

// An option is clicked on its round box, at its left.
inline void Choose(rt::OptionButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace testsupport
