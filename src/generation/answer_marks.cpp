#include "generation/answer_marks.h"

namespace gen {

// Every label black for now; the marking rules are still to be built here.
RowLabelColours MarkAnswers(const AnswerMarkSettings &settings, const QStringList &List1,
                            const QStringList &List2)
{
    (void)settings;
    (void)List1;
    (void)List2;
    RowLabelColours colours{};
    return colours;
}

} // namespace gen
