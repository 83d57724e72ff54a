// The main window's construction and load, the users and the first-run window's
// requests, and closing.
#include "main/form1.h"

#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/condition_panel.h"
#include "generation/unit_controls.h"
#include "generation/answer_mark_options.h"
#include "generation/comma_options.h"
#include "main/closing_order.h"
#include "main/form2.h"
#include "main/form_icons.h"
#include "main/frm_splash.h"
#include "patterns/pattern_store.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <algorithm>

Form1::Form1()
    : m_menuBar(menuBar())
    , Menus(m_menuBar)
    , m_problemGenerator(GenerationHooksOfWindow())
    , m_fractionGenerator([](const QString &text, const QString &title) {
        rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::None, title);
    })
{
    setCaption(QStringLiteral("さんすうシート"));
    setWindowIcon(icons::ProgramIcon());
    setBackColor(rt::FromVbColor(rt::VbGrey));
    setFixedBorder(true);
    Restriction = std::make_unique<AccessRestriction>(*this, Menus);
    CreateControls();
    m_editEndOfFrame = std::make_unique<EditEndOfRegistrationFrame>(*Registration);
    m_registration = m_editEndOfFrame.get();
    WireMenus();
    WireWindowHandlers();
    setOuterWidth(FormWidth);
    SetHeightShowing(NormalHeight, NormalBandBottom);
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    Panel->CarryChoiceOnes = 3;
    Panel->CarryChoiceTens = 30;
    Panel->CarryChoiceHundreds = 300;
    Panel->CarryCode = QStringLiteral("333");
    Panel->FormulaDivisorA = 1;
    Panel->FormulaDivisorB = 1;

    PatternStore::SetFirstRunHandler([] { rt::Windows::show<Form2>(); });
    PatternStore::ReadPatternFile();
    PatternsMatchFile();

    SetHeightShowing(NormalHeight, NormalBandBottom);
    PutMenuCaptions();
    Panel->DivisorA = 1;
    Panel->DivisorB = 1;
    CountPrint->LastProblemIndex = 11;
    CountPrint->PrintLayout = gen::LayoutNone;
    Panel->Combo7->setText(QString());
    SpaceRowLabels();
    setOuterWidth(FormWidth);
}

// One row label beside each row of List1: 280 twips apart for the face the window was
// laid out in, the height of a row of the installed face here.
void Form1::SpaceRowLabels()
{
    const double rowHeight = rt::PixelsToTwips(QFontMetrics(List1->font()).height() / Scale());
    for (int i = 1; i < 12; ++i)
        Label2[i]->setTop(Label2[0]->Top() + rowHeight * i);
}

void Form1::SetHeightShowing(double outerHeight, double bandBottom)
{
    const double clientHeight = outerHeight - rt::NominalFrame::Height(true);
    setClientSize(ClientWidth(), std::max(clientHeight, bandBottom + StatusBar1->Height()));
}

void Form1::SetStatusPanel(int panel, const QString &text)
{
    StatusBar1->setPanelText(panel, text);
}

// ---- Menu captions and users

void Form1::PutMenuCaptions()
{
    const MenuCaptionSplit split = SplitMenuCaptions(PatternStore::MenuCaptionLine);
    for (int i = 0; i < OperationCount; ++i)
        OperationMenuItem(i).setCaption(split.pieces[i]);
    PatternStore::MenuCaptionLine = split.rest;
}

void Form1::PutPlaceholderMenuCaptions()
{
    const auto captions = PlaceholderMenuCaptions();
    for (int i = 0; i < OperationCount; ++i)
        OperationMenuItem(i).setCaption(captions[i]);
}

void Form1::ShowUser(const QString &userName)
{
    Menus.mauN.setCaption(QStringLiteral("ユーザー名：") + userName);
    setWindowIcon(icons::MultiUserIcon());
}

bool Form1::SwitchUser(const QString &userName)
{
    if (!SaveUnsavedPatterns())
        return false;
    PatternStore::CurrentUserName = userName;
    PatternStore::ReadPatternFile();
    PatternsMatchFile();
    PutMenuCaptions();
    // As choosing the current operation again: the new user's names on the labels,
    // the unnamed ones hidden.
    if (m_operationChosen)
        ChooseOperation(m_currentOperation);
    else
        ApplyPattern();
    return true;
}

bool Form1::HasUnsavedPatterns() const
{
    return !std::equal(m_linesInFile.begin(), m_linesInFile.end(), PatternStore::PatternLines.begin());
}

void Form1::PatternsMatchFile()
{
    std::copy(PatternStore::PatternLines.begin(), PatternStore::PatternLines.end(), m_linesInFile.begin());
}

// Asks whether to save unsaved registrations and writes them on Yes. False when the
// write failed (the teacher has been told).
bool Form1::SaveUnsavedPatterns()
{
    if (!HasUnsavedPatterns() && Label13->Caption() != UnsavedPatternsText)
        return true;
    return AskToSavePatterns();
}

bool Form1::AskToSavePatterns()
{
    if (rt::MsgBox(SavePatternsQuestion, rt::MsgButtons::YesNo) == rt::MsgResult::No)
        return true;
    const PatternStore::WriteOutcome outcome = PatternStore::WritePatternFile();
    switch (outcome.status) {
    case PatternStore::WriteOutcome::Status::Written:
        PatternsMatchFile();
        return true;
    case PatternStore::WriteOutcome::Status::Declined:
        return true;
    case PatternStore::WriteOutcome::Status::Failed:
        break;
    }
    rt::MsgBox(outcome.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    return false;
}

void Form1::mau_Click()
{
    rt::Windows::show<frmSplash>();
}

void Form1::mauN_Click()
{
    SetStatusPanel(1, QString());
}

void Form1::sgt_Click()
{
    rt::Windows::show<Form2>();
}

void Form1::stgg_Click()
{
    Menus.sgt.setEnabled(true);
    SetStatusPanel(1, QString());
}

// ---- Closing

bool Form1::RunClosingSequence()
{
    if (!m_skipSaveQuestion && !SaveUnsavedPatterns())
        return false;
    UnloadAllWindows();
    return true;
}

void Form1::UnloadAllWindows()
{
    rt::UnloadInOrder(WindowsClosedWithMainWindow());
}

void Form1::CloseWithoutSaveQuestion()
{
    m_skipSaveQuestion = true;
    close();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A set being drawn stops first; the window closes once the drawing has returned.
    if (Busy()) {
        m_closeAfterDrawing = true;
        m_problemGenerator.RequestCancel();
        event->ignore();
        return;
    }
    // One sequence at a time: a second request while the save question is open waits.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (!RunClosingSequence()) {
        m_closing = false;
        m_skipSaveQuestion = false;
        event->ignore();
        return;
    }
    rt::Window::closeEvent(event);
    rt::Windows::quit();
}
