#pragma once
// Driving a measuring window in its tests: option choices that must take, the entries of
// its list, and what it draws while a step runs.

#include "common/controls.h"
#include "common/drawing/surface.h"
#include "support/control_driving.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace measuring_test {

// An option is clicked on its round box and is then the chosen one.
inline void Choose(rt::OptionButton *option)
{
    testsupport::Choose(option);
    EXPECT_TRUE(option->Value()) << option->Caption().toStdString();
}

inline QStringList Entries(const rt::ListBox &list)
{
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries << list.List(i);
    return entries;
}

// Records what is drawn on a surface while it lives.
class DrawingWatch {
public:
    explicit DrawingWatch(rt::Surface &surface) : m_surface(surface) { m_surface.SetRecorder(&log); }
    ~DrawingWatch() { m_surface.SetRecorder(nullptr); }
    DrawingWatch(const DrawingWatch &) = delete;
    DrawingWatch &operator=(const DrawingWatch &) = delete;

    rt::DrawingLog log;

private:
    rt::Surface &m_surface;
};

} // namespace measuring_test
