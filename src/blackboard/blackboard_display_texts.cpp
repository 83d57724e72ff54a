/*
 * Builds the two texts the blackboard display shows, problems and answers, each line starting with
 * the same "(k)" prefix so that row k of one text lines up with row k of the other.
 */
#include "blackboard/blackboard_display_texts.h"

namespace blackboard {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QChar AnswerSign(0xFF1D); // "＝"
const QChar IdeographicBlank(0x3000);

QString AnswerShown(const QString &answer)
{
    return answer.startsWith(AnswerSign) ? answer.mid(1) : answer;
}

} // namespace

QString RowPrefix(int rowNumber)
{
    const int blanks = rowNumber <= 9 ? 2 : 1;
    return QStringLiteral("(") + QString::number(rowNumber) + QStringLiteral(")") + QString(blanks, IdeographicBlank);
}

DisplayTexts BuildDisplayTexts(const QStringList &problems, const QStringList &answers)
{
    DisplayTexts texts;
    for (int row = 0; row < problems.size(); ++row) {
        const QString prefix = RowPrefix(row + 1);
        texts.problems += prefix + problems[row] + LineEnd;
        // answers.value(row) is empty past the end of the list, so a short answer list leaves the
        // prefix alone on that line.
        texts.answers += prefix + AnswerShown(answers.value(row)) + LineEnd;
    }
    return texts;
}

} // namespace blackboard
