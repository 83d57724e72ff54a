/*
 * Checks the condition panel's carry code against its digit settings and builds the line that
 * empties a pattern. CheckCarryAgainstDigits picks the addition or subtraction tests by the
 * operator text; each test pairs one character of the carry code with the digits of the same place
 * and returns a message for the first test that fires. Any other operator passes unchecked.
 */
#include "main/pattern_registration_rules.h"

#include "common/numbers.h"
#include "generation/panel_settings.h"

namespace {

// Carry-code characters: "1" asks for a carry or borrow at that place, "2" forbids it.
const QString Required = QStringLiteral("1");
const QString Absent = QStringLiteral("2");
const QString Zero = QStringLiteral("0");
const QString CarryShown = QStringLiteral("あり");

// The carry code's characters: the first is the hundreds place, the second the tens,
// the last the ones. A code too short for a place reads as an empty text there.
QString HundredsCode(const QString &code) { return code.left(1); }
QString TensCode(const QString &code) { return code.mid(1, 1); }
QString OnesCode(const QString &code) { return code.right(1); }

// The title is kept only in the test button's form; otherwise it stays empty and the box shows the
// application's title.
std::optional<CarryCheckMessage> Fired(const QString &text, bool withTitles, const QString &title)
{
    return CarryCheckMessage{text, withTitles ? title : QString()};
}

std::optional<CarryCheckMessage> CheckAddition(const CarryCheckInput &in, bool withTitles)
{
    // A required carry is impossible when the two digits sum below ten: hundreds "4" and "5" give
    // 9, so a hundreds code "1" fires test A.
    const auto sumUnderTen = [&](int place) { return rt::Val(in.a[place]) + rt::Val(in.b[place]) < 10; };
    // Places are tested hundreds, tens, ones, and only the first conflict is returned, so the
    // teacher sees one message at a time.
    if (HundredsCode(in.carryCode) == Required && sumUnderTen(0))
        return Fired(CarryConflictMessage, withTitles, QStringLiteral("A"));
    if (TensCode(in.carryCode) == Required && sumUnderTen(1))
        return Fired(CarryConflictMessage, withTitles, QStringLiteral("B"));
    if (OnesCode(in.carryCode) == Required && sumUnderTen(2))
        return Fired(CarryConflictMessage, withTitles, QStringLiteral("C"));
    return std::nullopt;
}

std::optional<CarryCheckMessage> CheckSubtractionPlaces(const CarryCheckInput &in, bool withTitles)
{
    const auto difference = [&](int place) { return rt::Val(in.a[place]) - rt::Val(in.b[place]); };
    // Hundreds test D fires when the hundreds code is anything but "1" while A's hundreds digit is
    // below B's, for example 2 against 5.
    if (HundredsCode(in.carryCode) != Required && difference(0) < 0)
        return Fired(BorrowConflictMessage, withTitles, QStringLiteral("D"));
    // Tens and ones tests fire when that place's code is "1" while A's digit exceeds B's, for
    // example 7 against 3 giving 4.
    if (TensCode(in.carryCode) == Required && difference(1) > 0)
        return Fired(BorrowConflictMessage, withTitles, QStringLiteral("F"));
    if (OnesCode(in.carryCode) == Required && difference(2) > 0)
        return Fired(BorrowConflictMessage, withTitles, QStringLiteral("G"));
    return std::nullopt;
}

std::optional<CarryCheckMessage> CheckSubtraction(const CarryCheckInput &in, bool withTitles)
{
    // The place tests run only when A's hundreds setting is not "0" and A's ones setting is a
    // single character.
    const bool onesIsOneCharacter = in.a[2].size() == 1;
    if (in.a[0] != Zero && onesIsOneCharacter) {
        if (auto fired = CheckSubtractionPlaces(in, withTitles))
            return fired;
    }
    // A one-digit A cannot lend to a borrow.
    const bool oneDigitA = in.a[0] == Zero && in.a[1] == Zero && in.a[2] != Zero && onesIsOneCharacter;
    const bool borrowMayBeAsked = OnesCode(in.carryCode) != Absent;
    // Without titles this is always false, so the one-digit test then ignores the hundreds carry
    // box.
    const bool hundredsCarryAllows = withTitles && in.hundredsCarryText == CarryShown;
    // This message carries no title in either form.
    if (oneDigitA && borrowMayBeAsked && !hundredsCarryAllows)
        return CarryCheckMessage{BorrowConflictMessage, QString()};
    return std::nullopt;
}

// Trims ASCII blanks only: an ideographic space belongs to the text.
QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

} // namespace

std::optional<CarryCheckMessage> CheckCarryAgainstDigits(const CarryCheckInput &input, bool withTitles)
{
    // Operators other than the two signs fall through to nullopt.
    if (input.operatorText == gen::PlusSign)
        return CheckAddition(input, withTitles);
    if (input.operatorText == gen::MinusSign)
        return CheckSubtraction(input, withTitles);
    return std::nullopt;
}

const QString EmptyPatternTemplate = QStringLiteral(
    ",,0,0,9,0,0,9,＋,FALSE,FALSE,FALSE,TRUE,FALSE,FALSE,FALSE,TRUE,0,0,RND,1,0,0,0,RND,1,0,＋,FALSE,FALSE,TRUE,"
    "FALSE,FALSE,FALSE,TRUE,FALSE,0,0,1,0,,,練習　　　　　　　　　　　　　名前,0,0,333,0,0,0");

QString DeletedPatternLine(int operation, int pattern, const QString &printStyle)
{
    // The template brings its own leading comma, so operation 2 and pattern 5 begin the line with
    // "2,5" and the print style follows after one more comma.
    const QString line = rt::Str(operation) + QLatin1Char(',') + rt::Str(pattern) + EmptyPatternTemplate
        + QLatin1Char(',') + StorablePatternText(printStyle);
    // Trimming touches only the ends of the whole line, such as blanks the print style leaves at
    // its end.
    return TrimBlanks(line);
}
