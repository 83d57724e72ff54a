/*
 * Three host classes for panel tests. Every mode query returns false and every command does
 * nothing, but each accessor hands back a real widget created as a child of the client widget
 * passed in. A test builds a host on its client and gives it to the panel under test, which can
 * then read and write those controls freely.
 */
#pragma once
// Main windows that answer what the panels ask and do nothing else, for tests of a panel
// that needs a real neighbour.

#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"

#include <QWidget>

namespace gen::testing {

class QuietConditionHost : public ConditionPanelHost {
public:
    // The button is parented to `client`, so Qt deletes it together with the client. TestButton
    // must therefore not be called once the client is gone.
    explicit QuietConditionHost(QWidget *client) : m_button(new rt::CommandButton(client)) {}

    // Both mode queries answer false, so the condition panel never sees edit mode or fraction
    // mode.
    bool EditMode() const override { return false; }
    bool FractionMode() const override { return false; }
    void SetStatusPanel(int, const QString &) override {}
    rt::CommandButton &TestButton() override { return *m_button; }
    void ClearAnswerUnit() override {}
    void SetAnswerUnitForLengthUnit() override {}
    void HideUnitOfB() override {}
    void ShowUnitOfB() override {}
    void SelectNoUnitConversion() override {}
    void EnableEightByEightGrid() override {}
    void SetFractionDigitComboBackColor(const QColor &) override {}

private:
    rt::CommandButton *m_button;
};

class QuietFractionHost : public FractionPanelHost {
public:
    // The pattern name is thrown away.
    void SetPatternName(const QString &) override {}
};

// The lists, row labels and registration frame of a main window, on its client area.
class QuietListsHost : public AnswerMarksHost, public CountPrintHost {
public:
    // The lists, the frame and the labels are all children of `client`, which owns and deletes
    // them.
    explicit QuietListsHost(QWidget *client)
        : m_list1(new rt::ListBox(client))
        , m_list2(new rt::ListBox(client))
        , m_frame4(new rt::Frame(client, QStringLiteral("データ登録・保存フレーム")))
    {
        // Twelve row labels with indices 0 to 11, captioned 1★ to 12★. RowLabel only has widgets
        // for these indices.
        for (int i = 0; i < 12; ++i)
            m_rowLabels.add(i, new rt::Label(client, QStringLiteral("%1★").arg(i + 1)));
    }

    bool FractionMode() const override { return false; }
    void SetFractionMode(bool) override {}
    void SetStatusPanel(int, const QString &) override {}
    // Nothing is cleared, so whatever a panel put into the two lists stays there for the test to
    // inspect.
    void ClearLists() override {}
    rt::ListBox &ProblemList() override { return *m_list1; }
    rt::ListBox &AnswerList() override { return *m_list2; }
    rt::Label &RowLabel(int index) override { return *m_rowLabels[index]; }
    rt::Frame &RegistrationFrame() override { return *m_frame4; }

private:
    // Non-owning pointers; the client widget owns these widgets.
    rt::ListBox *m_list1;
    rt::ListBox *m_list2;
    rt::Frame *m_frame4;
    rt::ControlArray<rt::Label> m_rowLabels;
};

} // namespace gen::testing
