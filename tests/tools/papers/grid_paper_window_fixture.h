#pragma once
// The grid graph paper window's tests: the window opened offscreen, its grid label dragged
// with the mouse and its controls clicked as a teacher does, its sheets recorded.

#include "grid_paper_records.h"
#include "support/tool_window_test.h"
#include "tools/papers/grid_paper_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace grid_paper_test {

// The columns and rows a recorded sheet has: its vertical and horizontal grid lines less one.
struct PrintedCells {
    int columns = 0;
    int rows = 0;
};

class GridPaperWindowTest : public testsupport::ToolWindowTest {
protected:
    // Opened once the printer records, as the window reads the printable page when it loads.
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        w = &rt::Windows::show<Form7>();
    }

    Form7 *w = nullptr;

    static void ClickOption(QWidget *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void ClickSlider() { QTest::mouseClick(w->Slider1, Qt::LeftButton, {}, QPoint(5, w->Slider1->height() / 2)); }

    // The pointer, in preview units from the preview's top-left corner; the label is told where
    // it is on the label itself, as the mouse reports it.
    void Press(QPointF at)
    {
        pointer_ = at;
        SendToGridLabel(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    void MoveTo(QPointF at)
    {
        pointer_ = at;
        SendToGridLabel(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    void Release() { SendToGridLabel(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

    // A whole drag: pressed on the label, moved by (dx, dy) preview units, released.
    void Drag(double dx, double dy)
    {
        const QPointF grab(300, 300);
        Press(grab);
        MoveTo(grab + QPointF(dx, dy));
        Release();
    }

    // Prints with 印刷 and reads the last recorded page.
    const rt::DrawingLog &PrintPage()
    {
        testsupport::Click(w->Command1);
        EXPECT_FALSE(Jobs().empty());
        return Jobs().back().pages.at(0);
    }

    static std::vector<rt::DrawRecord> GridLines(const rt::DrawingLog &page) { return GridLinesIn(page.records()); }

    static PrintedCells CellsOf(const rt::DrawingLog &page)
    {
        PrintedCells cells{-1, -1};
        for (const rt::DrawRecord &line : GridLines(page))
            ++(line.points[0].x() == line.points[1].x() ? cells.columns : cells.rows);
        return cells;
    }

    QString ShownCounts() const { return w->Label4->Caption() + QStringLiteral("×") + w->Label5->Caption(); }
    static QString CountsOf(PrintedCells cells)
    {
        return QString::number(cells.columns) + QStringLiteral("×") + QString::number(cells.rows);
    }

private:
    void SendToGridLabel(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        rt::Label *label = w->Label1;
        const QPointF onLabel = (pointer_ - QPointF(label->Left(), label->Top())) / rt::TwipsPerPixel;
        QMouseEvent event(type, onLabel, label->mapToGlobal(onLabel), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }

    QPointF pointer_;
};

} // namespace grid_paper_test
