#pragma once
// The main window's panel frames, built for a test at the places the main window gives them,
// so panel tests lay out their frames the way the program does.

#include "common/controls.h"
#include "generation/condition_panel.h"

#include <QString>
#include <QWidget>

namespace testsupport {

// One frame of the main window at its place (twips, window coordinates).
inline rt::Frame *FrameAt(QWidget *client, const QString &caption, double left, double top, double width,
                          double height)
{
    return rt::PlaceControl<rt::Frame>(client, caption, left, top, width, height);
}

// The condition panel's frames on the client: the remainder choice (Frame3), the decimal points of A
// and B (Frame5, Frame6), the digit counts of B and A (Frame7, Frame9) and the fixed values (Frame52).
inline void PlaceConditionFrames(PanelFrames &frames, QWidget &client)
{
    frames.client = &client;
    frames.Frame3 = FrameAt(&client, QStringLiteral("わり算のあまり"), 4680, 7440, 2055, 855);
    frames.Frame5 = FrameAt(&client, QString(), 1080, 6960, 2775, 255);
    frames.Frame6 = FrameAt(&client, QString(), 1080, 7560, 2775, 255);
    frames.Frame7 = FrameAt(&client, QStringLiteral("Bの桁数"), 5760, 5595, 975, 1100);
    frames.Frame9 = FrameAt(&client, QStringLiteral("Aの桁数"), 4680, 5595, 975, 1100);
    frames.Frame52 = FrameAt(&client, QStringLiteral("数値設定"), 4680, 6795, 2055, 495);
}

} // namespace testsupport
