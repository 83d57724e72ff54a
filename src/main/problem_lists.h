#pragma once
// The problem list List1 and the answer list List2 side by side with the row labels
// Label2(0..11): a click on a problem replaces it with a newly drawn one, and the two
// lists and the labels scroll together.
//
// The class wires List1's Click and Scroll and List2's Scroll; what it needs of the
// main window goes through ProblemListsHost.

#include "common/controls.h"
#include "main/problem_set_calls.h"

#include <QObject>
#include <QString>

// The caption of row label `index` while row `topRow` is at the top: "6★" for index 0
// under top row 5.
QString RowLabelCaption(int topRow, int index);

class ProblemListsHost : public virtual ProblemSetCalls {
public:
    // Colours the row labels by the answers of the rows in view.
    virtual void MarkAnswers() = 0;
};

class ProblemLists : public QObject {
public:
    // List1: problems, List2: answers, Label2: the twelve row labels, Label14: the hint
    // line (tells whether help is shown).
    ProblemLists(ProblemListsHost &host, rt::ListBox &List1, rt::ListBox &List2, rt::ControlArray<rt::Label> &Label2,
                 const rt::Label &Label14, QObject *parent = nullptr);

    // A click on row i of List1 replaces that problem; a click on a help line does nothing.
    void List1_Click();
    // List2 follows List1's top row.
    void List1_Scroll();
    // List1 follows List2's top row.
    void List2_Scroll();

    // The index of List1's top row, as last scrolled.
    int ProblemListTop = 0;

private:
    // The row labels numbered from List1's top row, then coloured for the rows in view.
    void ShowRowsInView();

    ProblemListsHost &m_host;
    rt::ListBox &m_problems;
    rt::ListBox &m_answers;
    rt::ControlArray<rt::Label> &m_rowLabels;
    const rt::Label &m_hint;
};
