#pragma once
// The texts the blackboard display shows: the numbered problems of the main window's
// problem list and, row for row, their answers.

#include <QString>
#include <QStringList>

namespace blackboard {

struct DisplayTexts {
    QString problems;
    QString answers;
};

// "(k)" and two ideographic blanks for rows 1 to 9, one for rows from 10 on.
QString RowPrefix(int rowNumber);

// One line per problem, each ended by CR LF: the prefix and the problem, and the prefix
// and its answer without a leading "＝" (other answers whole; a missing answer leaves
// the prefix alone).
DisplayTexts BuildDisplayTexts(const QStringList &problems, const QStringList &answers);

} // namespace blackboard
