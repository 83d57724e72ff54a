#include "main/problem_lists.h"

#include "main/builtin_help.h"

namespace {

constexpr int RowLabelCount = 12;

} // namespace

QString RowLabelCaption(int topRow, int index)
{
    return QString::number(topRow + index + 1) + QStringLiteral("★");
}

ProblemLists::ProblemLists(ProblemListsHost &host, rt::ListBox &List1, rt::ListBox &List2,
                           rt::ControlArray<rt::Label> &Label2, const rt::Label &Label14, QObject *parent)
    : QObject(parent), m_host(host), m_problems(List1), m_answers(List2), m_rowLabels(Label2), m_hint(Label14)
{
    m_problems.Click.connect(this, [this] { List1_Click(); });
    m_problems.Scroll.connect(this, [this] { List1_Scroll(); });
    m_answers.Scroll.connect(this, [this] { List2_Scroll(); });
}

void ProblemLists::List1_Click()
{
    // A help line is no problem: replacing it would also take a topic out of List2.
    if (IsHelpShown(m_hint))
        return;
    const int row = m_problems.ListIndex();
    if (row >= 0)
        ReplaceProblemOfCurrentKind(m_host, row);
}

void ProblemLists::List1_Scroll()
{
    m_answers.setTopIndex(m_problems.TopIndex());
    ShowRowsInView();
}

// List1 moves with it, so the labels follow List1 as they do when List1 is scrolled.
void ProblemLists::List2_Scroll()
{
    m_problems.setTopIndex(m_answers.TopIndex());
    ShowRowsInView();
}

void ProblemLists::ShowRowsInView()
{
    ProblemListTop = m_problems.TopIndex();
    for (int i = 0; i < RowLabelCount; ++i) {
        if (rt::Label *label = m_rowLabels[i])
            label->setCaption(RowLabelCaption(ProblemListTop, i));
    }
    m_host.MarkAnswers();
}
