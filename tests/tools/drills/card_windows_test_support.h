#pragma once
// What the tests of the two card windows share: clicking where the teacher would, seeing what
// stands in front, and message boxes that note what the window looked like when they came up.

#include "common/messagebox.h"

#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

namespace cardtests {

// The point in the middle of a control, in its window's client area.
inline QPoint CentreIn(QWidget *client, const QWidget *control)
{
    return control->mapTo(client, control->rect().center());
}

// What a left click at a point of the client area reaches: the control in front there.
inline QWidget *FrontAt(QWidget *client, QPoint point)
{
    QWidget *front = client->childAt(point);
    return front ? front : client;
}

// A left click at a point of the client area, on whatever stands in front there.
inline void ClickAt(QWidget *client, QPoint point)
{
    QWidget *front = FrontAt(client, point);
    QTest::mouseClick(front, Qt::LeftButton, {}, front->mapFrom(client, point));
}

// A click in the middle of a control, reaching whatever stands in front of it.
inline void ClickOn(QWidget *client, const QWidget *control)
{
    ClickAt(client, CentreIn(client, control));
}

// OK boxes that note each text and whether the window was back in its working look then.
class WatchingBoxes : public rt::MessageBoxService {
public:
    struct Shown {
        QString text;
        bool windowWasBack;
    };

    explicit WatchingBoxes(std::function<bool()> windowIsBack) : m_windowIsBack(std::move(windowIsBack)) {}

    rt::MsgResult show(const QString &text, rt::MsgButtons, rt::MsgIcon, const QString &) override
    {
        shown.push_back({text, m_windowIsBack()});
        return rt::MsgResult::Ok;
    }

    std::vector<Shown> shown;

private:
    std::function<bool()> m_windowIsBack;
};

// Installs the watching boxes for a scope, then puts back the boxes the test had.
class WatchingBoxesInstalled {
public:
    WatchingBoxesInstalled(WatchingBoxes &watching, rt::MessageBoxService &previous) : m_previous(previous)
    {
        rt::SetMessageBoxService(&watching);
    }
    ~WatchingBoxesInstalled() { rt::SetMessageBoxService(&m_previous); }
    WatchingBoxesInstalled(const WatchingBoxesInstalled &) = delete;
    WatchingBoxesInstalled &operator=(const WatchingBoxesInstalled &) = delete;

private:
    rt::MessageBoxService &m_previous;
};

} // namespace cardtests
