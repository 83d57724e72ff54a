/*
 * Builds the printed texts for problem numbers and answers. PrintedAnswer drops a leading "＝", and
 * AnswerStripEntry numbers that answer, trims ASCII spaces and adds one blank. An empty row gives
 * no text.
 */
#include "worksheet/sheet_texts.h"

namespace worksheet {

namespace {

// Blanks are the ASCII space only; an ideographic space belongs to the answer.
QString WithoutBlanksAtEnds(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // For example, "  12 " gives "12", and an ideographic space at either end is kept.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString ProblemNumber(int number)
{
    return QStringLiteral("(%1)").arg(number);
}

std::optional<QString> PrintedAnswer(const QString &answerRow)
{
    if (answerRow.isEmpty())
        return std::nullopt;
    // Only a mark at the very start is removed: "＝12" prints "12", and a fraction answer prints
    // whole.
    return answerRow.startsWith(AnswerMark) ? answerRow.mid(AnswerMark.size()) : answerRow;
}

std::optional<QString> AnswerStripEntry(int number, const QString &answerRow)
{
    const std::optional<QString> answer = PrintedAnswer(answerRow);
    if (!answer)
        return std::nullopt;
    return ProblemNumber(number) + WithoutBlanksAtEnds(*answer) + QLatin1Char(' ');
}

} // namespace worksheet
