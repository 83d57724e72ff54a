#pragma once
// The texts printed for problem numbers and answers on the worksheets.

#include <QString>
#include <optional>

namespace worksheet {

inline const QString AnswerMark = QStringLiteral("＝");

// "(" n ")" with the number in digits, no blanks: "(7)".
QString ProblemNumber(int number);

// An answer row as printed: without its leading "＝" (answers that do not start with one,
// such as fraction answers, print whole). Empty for an empty or missing row, where the
// printing of answers stops.
std::optional<QString> PrintedAnswer(const QString &answerRow);

// The answer strip's entry for problem `number`: "(n)", the answer without blanks at
// either end, and one blank: "(1)12 ". Empty for an empty or missing row.
std::optional<QString> AnswerStripEntry(int number, const QString &answerRow);

} // namespace worksheet
