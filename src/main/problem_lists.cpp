#include "main/problem_lists.h"

#include "main/builtin_help.h"

namespace {

constexpr int RowLabelCount = 12;

} // namespace

QString RowLabelCaption(int topRow, int index)
{
    return QString::number(topRow + index + 1) + QStringLiteral("★");
}

ProblemLists::ProblemLists(ProblemListsHost &host, ProblemListLinks links, QObject *parent)
    : QObject(parent), m_host(host), m_links(links)
{
    m_links.List1->Click.connect(this, [this] { List1_Click(); });
    m_links.List1->Scroll.connect(this, [this] { List1_Scroll(); });
    m_links.List2->Scroll.connect(this, [this] { List2_Scroll(); });
}

void ProblemLists::List1_Click()
{
    // A help line is no problem: replacing it would also take a topic out of List2.
    if (IsHelpShown(*m_links.Label14))
        return;
    const int row = m_links.List1->ListIndex();
    if (row >= 0)
        ReplaceProblemOfCurrentKind(m_host, row);
}

void ProblemLists::List1_Scroll()
{
    m_links.List2->setTopIndex(m_links.List1->TopIndex());
    ShowRowsInView();
}

// List1 moves with it, so the labels follow List1 as they do when List1 is scrolled.
void ProblemLists::List2_Scroll()
{
    m_links.List1->setTopIndex(m_links.List2->TopIndex());
    ShowRowsInView();
}

void ProblemLists::ShowRowsInView()
{
    ProblemListTop = m_links.List1->TopIndex();
    for (int i = 0; i < RowLabelCount; ++i) {
        if (rt::Label *label = (*m_links.Label2)[i])
            label->setCaption(RowLabelCaption(ProblemListTop, i));
    }
    m_host.MarkAnswers();
}
