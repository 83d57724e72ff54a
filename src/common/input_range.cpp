#include "common/input_range.h"

#include "common/numbers.h"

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
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(trimmed.size() - point - 1);
}

} // namespace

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
    range.least_ = std::min(least, most);
    range.most_ = std::max(least, most);
    range.places_ = std::max(places, 0);
    return range;
}

int InputRange::Characters() const
{
    if (!number_)
        return characters_;
    return int(std::max(Written(least_, places_).size(), Written(most_, places_).size()));
}

QString InputRange::LeastText() const { return CStr(least_); }

QString InputRange::MostText() const { return CStr(most_); }

bool InputRange::Admits(double value) const
{
    if (!number_ || std::isnan(value) || value < least_ || value > most_)
        return false;
    const double scaled = value * std::pow(10.0, places_);
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

bool InputRange::Admits(const QString &text) const
{
    if (text.size() > Characters())
        return false;
    if (!number_)
        return true;
    const std::optional<double> value = NumericValue(text);
    return value && DecimalsOf(text) <= places_ && Admits(*value);
}

QString OutOfRangeMessage(const QString &caption, const InputRange &range)
{
    if (!range.IsNumber())
        return QStringLiteral("「%1」は%2文字までにしてください。").arg(caption).arg(range.Characters());
    const QString places = range.Places() > 0 ? QStringLiteral("（小数第%1位まで）").arg(range.Places()) : QString();
    return QStringLiteral("「%1」には %2 から %3 までの数%4を入れてください。")
        .arg(caption, range.LeastText(), range.MostText(), places);
}

std::optional<QString> RefusalOf(const QString &caption, const InputRange &range, double value)
{
    if (range.Admits(value))
        return std::nullopt;
    return OutOfRangeMessage(caption, range);
}

} // namespace rt
