/*
 * An InputRange, made by one of three factories, answers whether a finished value or text is
 * accepted (Admits, Read) and whether an edit may leave a text in the box (AdmitsTyped,
 * AdmitsTyping). A number's text passes through HalfWidthNumberText and NumericValue, then is
 * checked for places and range. The free functions turn a range into the wording shown to the
 * teacher.
 */
#include "common/input_range.h"

#include "common/numbers.h"
#include "common/textfile.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

QString Written(double value, int places)
{
    return QString::number(value, 'f', places);
}

// Decimals a typed number shows: the digits after its point.
int DecimalsOf(const QString &text)
{
    const QString trimmed = HalfWidthNumberText(text).trimmed();
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    // Places are the characters after the first point once converted and trimmed: " １２．５０ "
    // becomes "12.50", point at 2, size 5, giving 2, so trailing zeros count.
    return point < 0 ? 0 : int(trimmed.size() - point - 1);
}

QString ListRowsWords() { return QStringLiteral("一覧から選んでください。"); }

// The range in words, as the messages give it: "30文字", "0 から 250 までの数（小数第1位まで）".
QString RangeWords(const InputRange &range)
{
    if (!range.IsNumber())
        return QStringLiteral("%1文字").arg(range.Characters());
    const QString places = range.Places() > 0 ? QStringLiteral("（小数第%1位まで）").arg(range.Places()) : QString();
    return QStringLiteral("%1 から %2 までの数%3").arg(range.LeastText(), range.MostText(), places);
}

} // namespace

QString HalfWidthNumberText(const QString &text)
{
    QString halfWidth = text;
    for (QChar &c : halfWidth) {
        const char16_t code = c.unicode();
        if (code >= u'０' && code <= u'９')
            c = QChar(u'0' + (code - u'０'));
        else if (code == u'．')
            c = QLatin1Char('.');
        else if (code == u'－' || code == u'\u2212')
            c = QLatin1Char('-');
        else if (code == u'＋')
            c = QLatin1Char('+');
        else if (code == u'：')
            c = QLatin1Char(':');
        else if (code == u'\u3000')
            c = QLatin1Char(' ');
    }
    return halfWidth;
}

InputRange InputRange::Text(int characters)
{
    InputRange range;
    range.characters_ = std::max(characters, 1);
    return range;
}

InputRange InputRange::ListRows(int characters)
{
    InputRange range = Text(characters);
    range.listRows_ = true;
    return range;
}

InputRange InputRange::Number(double least, double most, int places)
{
    InputRange range;
    range.number_ = true;
    // Bounds given in either order are sorted and negative places become 0, so Number(250, 0)
    // equals Number(0, 250).
    range.least_ = std::min(least, most);
    range.most_ = std::max(least, most);
    range.places_ = std::max(places, 0);
    return range;
}

int InputRange::Characters() const
{
    if (!number_)
        return characters_;
    // Number(-50, 250, 1) writes "-50.0" and "250.0", both five characters, so the box takes 5.
    return int(std::max(Written(least_, places_).size(), Written(most_, places_).size()));
}

QString InputRange::LeastText() const { return CStr(least_); }

QString InputRange::MostText() const { return CStr(most_); }

bool InputRange::Admits(double value) const
{
    // NaN is refused by name because every comparison with it is false, and it would otherwise
    // slip past both bounds.
    if (!number_ || std::isnan(value) || value < least_ || value > most_)
        return false;
    const double scaled = value * std::pow(10.0, places_);
    // The value scaled by 10^places must be whole to within 1e-6, which absorbs binary error: at
    // one place 2.5 scales to 25 and passes, while 2.05 scales to 20.5 and is refused.
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

bool InputRange::Admits(const QString &text) const
{
    if (!number_)
        return text.size() <= Characters();
    return Read(text).has_value();
}

std::optional<double> InputRange::Read(const QString &text) const
{
    if (!number_)
        return std::nullopt;
    const QString halfWidth = HalfWidthNumberText(text);
    const std::optional<double> value = NumericValue(halfWidth);
    // Places are checked on the text as well as on the value, so "2.50" is refused at one place
    // although 2.5 itself is admitted.
    if (!value || DecimalsOf(halfWidth) > places_ || !Admits(*value))
        return std::nullopt;
    return value;
}

bool InputRange::AdmitsTyped(const QString &text) const
{
    // The range is not checked here, so partial numbers on the way to a valid one, such as "-" or
    // the "3" of "30", can stay in the box.
    if (text.size() > Characters() || (number_ && DecimalsOf(text) > places_))
        return false;
    return !CharacterNoFileHolds(text);
}

namespace {

// Whether `after` is `before` with one run of characters deleted.
bool IsDeletionFrom(const QString &before, const QString &after)
{
    const qsizetype deleted = before.size() - after.size();
    if (deleted <= 0)
        return false;
    qsizetype common = 0;
    while (common < after.size() && after.at(common) == before.at(common))
        ++common;
    // After the common prefix, the rest of `before` past the deleted run must equal the rest of
    // `after`: "abcdef" to "abef" deletes 2, the common prefix is 2, and "ef" matches "ef".
    return QStringView(before).mid(common + deleted) == QStringView(after).mid(common);
}

} // namespace

bool InputRange::AdmitsTyping(const QString &before, const QString &after) const
{
    return AdmitsTyped(after) || IsDeletionFrom(before, after);
}

std::optional<QString> CharacterNoFileHolds(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is taken as one character, so the code page check and the message see
        // all of it; a high surrogate at the very end stands alone.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size();
        const QString character = pair ? text.mid(i, 2) : QString(c);
        if (c.category() == QChar::Other_Control || !IsCp932Representable(character))
            return character;
        i += pair ? 1 : 0;
    }
    return std::nullopt;
}

std::optional<double> LargestThatWorks(const InputRange &range, const std::function<bool(double)> &works)
{
    const double step = std::pow(10.0, -range.Places());
    const auto steps = static_cast<long>(std::floor((range.Most() - range.Least()) / step + 0.5));
    // Counting down from the top makes the first success the largest. With Number(0, 2.5, 1) the
    // step is 0.1 and steps is 25, so the values tried run 2.5, 2.4 … 0.0, each rounded back onto
    // the step grid.
    for (long k = steps; k >= 0; --k) {
        const double value = std::round((range.Least() + double(k) * step) / step) * step;
        if (works(value))
            return value;
    }
    return std::nullopt;
}

QString TypingLimitHint(const InputRange &range)
{
    if (range.IsListRows())
        return ListRowsWords();
    if (!range.IsNumber())
        return QStringLiteral("%1までです。").arg(RangeWords(range));
    return QStringLiteral("%1を入れてください。").arg(RangeWords(range));
}

QString TypingRefusalHint(const InputRange &range, const QString &after)
{
    const std::optional<QString> character = CharacterNoFileHolds(after);
    if (!character)
        return TypingLimitHint(range);
    if (character->at(0).category() == QChar::Other_Control)
        return QStringLiteral("改行やタブは入れられません。");
    return QStringLiteral("「%1」は入れられない文字です。").arg(*character);
}

QString OutOfRangeMessage(const QString &caption, const InputRange &range)
{
    if (range.IsListRows())
        return QStringLiteral("「%1」は%2").arg(caption, ListRowsWords());
    if (!range.IsNumber())
        return QStringLiteral("「%1」は%2までにしてください。").arg(caption, RangeWords(range));
    return QStringLiteral("「%1」には %2を入れてください。").arg(caption, RangeWords(range));
}

std::optional<QString> RefusalOf(const QString &caption, const InputRange &range, double value)
{
    if (range.Admits(value))
        return std::nullopt;
    return OutOfRangeMessage(caption, range);
}

} // namespace rt
