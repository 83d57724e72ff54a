#pragma once
// The main window's condition panel: the controls from which problems are drawn.
// The main window creates the frames at their places; the panel fills them with
// its controls and places its loose controls on the window's client area.

#include <QObject>

class QWidget;
class PanelHost;
namespace rt {
class Frame;
}

// The frames of the main window that hold condition controls.
struct PanelFrames {
    QWidget *client = nullptr;     // the main window's client area (window coordinates)
    rt::Frame *Frame1 = nullptr;   // "筆算用マス目"
    rt::Frame *Frame2 = nullptr;   // "分数条件"
    rt::Frame *Frame3 = nullptr;   // "わり算のあまり"
    rt::Frame *Frame5 = nullptr;   // decimal point of A (borderless)
    rt::Frame *Frame6 = nullptr;   // decimal point of B (borderless)
    rt::Frame *Frame7 = nullptr;   // "Bの桁数"
    rt::Frame *Frame8 = nullptr;   // "答えの表示オプション"
    rt::Frame *Frame9 = nullptr;   // "Aの桁数"
    rt::Frame *Frame10 = nullptr;  // "暗算／筆算"
    rt::Frame *Frame11 = nullptr;  // "４桁コンマ"
    rt::Frame *Frame12 = nullptr;  // "単位変換"
    rt::Frame *Frame51 = nullptr;  // "仮分数表示"
    rt::Frame *Frame52 = nullptr;  // "数値設定"
};

class ConditionPanel : public QObject {
    Q_OBJECT
public:
    ConditionPanel(PanelHost &host, const PanelFrames &frames, QObject *parent = nullptr);

private:
    PanelHost &m_host;
    PanelFrames m_frames;
};
