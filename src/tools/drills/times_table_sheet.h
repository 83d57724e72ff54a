#pragma once
// The times-table worksheet: the title, a rule, the listed problems numbered in two columns
// (ten rows under the 20-problem limit, fifteen under the 30-problem limit) and the workshop
// name; and, when the teacher asks for it, a second page with every problem answered.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"

#include <QString>
#include <QStringList>

namespace drills {

struct TimesTableSheetInput {
    QString title;
    int limit = 20;           // 20 or 30 problems to a page
    bool answerPage = false;  // a second page with the answers
    QStringList problems;     // in list order: problem 1 first
};

enum class TimesTablePage { Problems, Answers };

inline const QString AnswerTitleSuffix = QStringLiteral("答え付き");

// The top of the slots' row r (0-based) under a limit.
double TimesTableSlotTop(int limit, int row);

// One page on a surface set up in twips, in its current font face and drawing colour: every
// slot of the limit numbered, the problems (or their answer lines) in the slots they fill.
void DrawTimesTablePage(rt::Surface &surface, const TimesTableSheetInput &input, TimesTablePage page);

// The whole sheet on the printer: A4 portrait in twips, the problem page and, when asked for,
// the answer page. The job is left for the caller to end.
void DrawTimesTableSheet(rt::Printer &printer, const TimesTableSheetInput &input);

} // namespace drills
