#include "generation/answer_marks.h"

#include "common/numbers.h"

#include <algorithm>

namespace gen {

namespace {

// Whether an answer line (with its leading "＝") is marked by a length option.
bool HasMarkedLength(AnswerMarkOption option, qsizetype length)
{
    switch (option) {
    case AnswerMarkOption::TwoDigits:
        return length == 3;
    case AnswerMarkOption::ThreeDigits:
        return length == 4;
    case AnswerMarkOption::FourDigits:
        return length == 5;
    case AnswerMarkOption::FiveDigits:
        return length == 6;
    case AnswerMarkOption::SixOrMore:
        return length >= 7;
    default:
        return false;
    }
}

bool IsNegativeAnswer(const QString &line, bool fractionMode)
{
    if (fractionMode && line.contains(u'-'))
        return true;
    return rt::Val(line.mid(1)) < 0;
}

bool IsMarkedAnswer(AnswerMarkOption option, const QString &line, bool fractionMode)
{
    if (option == AnswerMarkOption::Negative)
        return IsNegativeAnswer(line, fractionMode);
    return HasMarkedLength(option, line.size());
}

// Marks every problem among the first twelve that repeats an earlier one.
void MarkDuplicates(const QStringList &problems, RowLabelColours &colours)
{
    const qsizetype rows = std::min<qsizetype>(problems.size(), RowLabelsInView);
    for (qsizetype j = 1; j < rows; ++j) {
        if (problems.mid(0, j).contains(problems[j]))
            colours[j] = MarkColour(AnswerMarkOption::Duplicate);
    }
}

void MarkAnswerRows(const AnswerMarkSettings &settings, const QStringList &answers, int topRow,
                    RowLabelColours &colours)
{
    for (int i = 0; i < RowLabelsInView; ++i) {
        const qsizetype row = static_cast<qsizetype>(topRow) + i;
        if (row < 0 || row >= answers.size())
            continue;
        if (IsMarkedAnswer(settings.selected, answers[row], settings.FractionMode))
            colours[i] = MarkColour(settings.selected);
    }
}

} // namespace

// Each mark keeps its hue (red, cyan, azure, magenta, green, blue, orange), dark enough to be
// drawn as it is on the window's grey (4.5 : 1 and more, so that no mend changes it), and far
// enough from every other mark and from the unmarked black to be told apart at a glance
// (CIEDE2000 20 and more).
std::uint32_t MarkColour(AnswerMarkOption option)
{
    switch (option) {
    case AnswerMarkOption::Negative:
        return 0x1012B4;
    case AnswerMarkOption::Duplicate:
        return 0x5C5A00;
    case AnswerMarkOption::TwoDigits:
        return TwoDigitsMarkColour;
    case AnswerMarkOption::ThreeDigits:
        return 0x9009C1;
    case AnswerMarkOption::FourDigits:
        return 0x007D1D;
    case AnswerMarkOption::FiveDigits:
        return 0x80000F;
    case AnswerMarkOption::SixOrMore:
        return 0x0A658D;
    case AnswerMarkOption::None:
        break;
    }
    return UnmarkedColour;
}

RowLabelColours MarkAnswers(const AnswerMarkSettings &settings, const QStringList &List1,
                            const QStringList &List2, int topRow)
{
    RowLabelColours colours;
    colours.fill(UnmarkedColour);
    if (settings.selected == AnswerMarkOption::Duplicate)
        MarkDuplicates(List1, colours);
    else if (settings.selected != AnswerMarkOption::None)
        MarkAnswerRows(settings, List2, topRow, colours);
    return colours;
}

} // namespace gen
