#include "generation/condition_panel.h"

#include "generation/panel_host.h"

ConditionPanel::ConditionPanel(PanelHost &host, const PanelFrames &frames, QObject *parent)
    : QObject(parent), m_host(host), m_frames(frames)
{
}
