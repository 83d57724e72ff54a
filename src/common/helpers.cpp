/*
 * Small shared helpers: an angle conversion, a file-name stem built from a time, and a file-name
 * check. The check gathers the first failing rule as a message, so one call gives both the answer
 * and the reason shown to the user.
 */
#include "common/helpers.h"

#include "common/textfile.h"

#include <algorithm>

namespace rt {

float DegreesToRadians(float degrees)
{
    constexpr double Pi = 3.14159265;
    // The float is widened first so the arithmetic runs in double: 90 gives 0.5 × 3.14159265 =
    // 1.570796325 before the single rounding to float.
    return static_cast<float>(static_cast<double>(degrees) / 180.0 * Pi);
}

QString SuggestedFileName(const QDateTime &time, const QString &extension)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::number(date.month()) + QString::number(date.day()) + QString::number(clock.hour())
        + QString::number(clock.minute()) + extension;
}

namespace {

bool IsPathCharacter(QChar c) { return c == u'/' || c == u'\\' || c == u':'; }
bool IsControlCharacter(QChar c) { return c.category() == QChar::Other_Control; }

// The reason the text cannot be part of a file name; empty when it can.
QString FileNamePartProblem(const QString &text)
{
    // The rules are tried in order and the first that fails names the reason, so an overlong name
    // holding "/" is refused for its length.
    if (text.size() > MaxFileNamePartLength)
        return QStringLiteral("名前は%1文字以内にしてください。").arg(MaxFileNamePartLength);
    if (text == u"." || text == u"..")
        return QStringLiteral("「.」や「..」は名前に使えません。");
    if (std::any_of(text.begin(), text.end(), IsPathCharacter))
        return QStringLiteral("名前に「/」「\\」「:」は使えません。");
    if (std::any_of(text.begin(), text.end(), IsControlCharacter))
        return QStringLiteral("名前に制御文字は使えません。");
    if (!IsCp932Representable(text))
        return QStringLiteral("名前に使えない文字が含まれています。");
    return QString();
}

} // namespace

bool IsSafeFileNamePart(const QString &text, QString *why)
{
    const QString problem = FileNamePartProblem(text);
    // The reason is written even on success, where it is empty, so an earlier reason left in the
    // caller's string does not survive.
    if (why)
        *why = problem;
    return problem.isEmpty();
}

} // namespace rt
