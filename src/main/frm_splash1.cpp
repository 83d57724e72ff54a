#include "main/frm_splash1.h"

#include "blackboard/panel_restore_file.h"
#include "common/controls_place.h"
#include "common/fonts.h"
#include "common/label_fit.h"
#include "generation/condition_panel.h"
#include "main/form1.h"

#include <QFileInfo>

namespace {

constexpr double ClientWidthTwips = 5400;
constexpr double ClientHeightTwips = 1815;
constexpr double ButtonTop = 960;
constexpr double ButtonWidth = 2400;
constexpr double ButtonHeight = 615;

} // namespace

frmSplash1::frmSplash1()
{
    setCaption(QStringLiteral("さんすうシート"));
    setFixedBorder(true);
    CreateControls();
    setClientSize(ClientWidthTwips, ClientHeightTwips);
    setClientPosition((rt::ScreenWidth() - ClientWidth()) / 2, (rt::ScreenHeight() - ClientHeight()) / 2);
}

void frmSplash1::CreateControls()
{
    QWidget *area = client();
    Label1 = rt::PlaceControl<rt::Label>(area, QStringLiteral("起動するモードを選んでください"), 240, 240,
                                         ClientWidthTwips - 480, 480);
    Label1->setFont(rt::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25));
    rt::ShrinkFontToFit(*Label1);
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("電子黒板モード"), 240, ButtonTop,
                                                   ButtonWidth, ButtonHeight);
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("通常モード"),
                                                   ClientWidthTwips - 240 - ButtonWidth, ButtonTop, ButtonWidth,
                                                   ButtonHeight);
    Command2->Click.connect(this, [this] { Command2_Click(); });
}

void frmSplash1::Form_Load()
{
    m_restoreFileFound = QFileInfo::exists(blackboard::PanelRestoreFileName);
}

void frmSplash1::Offer()
{
    if (m_restoreFileFound)
        Show();
    else
        Command2_Click();
}

// The blackboard start: the main window shows, Label23 enters edit mode and restores the
// panel, the heading goes, and Label27 brings up the strip with the display; a message of
// the restore comes last, over the finished screen.
void frmSplash1::Command1_Click()
{
    Form1 &main = rt::Windows::show<Form1>();
    main.HoldPanelRestoreMessage();
    main.Label23->setCaption(QString());
    main.Panel->Label24->setCaption(QString());
    main.Label27->setCaption(QString());
    rt::Windows::unload<frmSplash1>();
    main.ShowHeldPanelRestoreMessage();
}

void frmSplash1::Command2_Click()
{
    rt::Windows::show<Form1>();
    rt::Windows::unload<frmSplash1>();
}

// Closing the choice by its close box starts as usual, so the teacher is never left
// without a window (the buttons unload it from code once the main window shows).
void frmSplash1::Form_Unload(rt::UnloadMode mode)
{
    if (mode == rt::UnloadMode::CloseBox)
        rt::Windows::show<Form1>();
}
