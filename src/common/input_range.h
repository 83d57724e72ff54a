#pragma once
// What a box accepts, declared once on the box: a number's range and places, or a text's
// length. The declaration is the range that works, on screen and on the sheet: the box takes
// no more characters than its longest accepted value, and a value beyond the range is refused
// with one message built from the declaration, naming the box by its caption.

#include <QString>

#include <optional>

namespace rt {

class InputRange {
public:
    // A text of at most `characters` characters.
    static InputRange Text(int characters);
    // A number from `least` to `most`, with at most `places` decimals.
    static InputRange Number(double least, double most, int places = 0);
    // A row of the box's list, typed or picked: a text as long as its longest row.
    static InputRange ListRows(int characters);

    bool IsNumber() const { return number_; }
    bool IsListRows() const { return listRows_; }
    double Least() const { return least_; }
    double Most() const { return most_; }
    int Places() const { return places_; }
    // The most characters the box takes: the declared length, or the longest number in range
    // written with all its places.
    int Characters() const;

    // The bounds as written in the box: "-50", "250", "2.5".
    QString LeastText() const;
    QString MostText() const;

    // Whether a number lies in the range and has no more decimals than its places.
    bool Admits(double value) const;
    // Whether a box's text is accepted: a text no longer than its length; for a number, the
    // whole text (blanks around allowed) a number the range admits.
    bool Admits(const QString &text) const;

    bool operator==(const InputRange &) const = default;

private:
    InputRange() = default;

    bool number_ = false;
    bool listRows_ = false;
    int characters_ = 0;
    double least_ = 0;
    double most_ = 0;
    int places_ = 0;
};

// What the teacher is told when the box captioned `caption` holds a value beyond its range:
// 「始点(mm)」には 0 から 250 までの数を入れてください。
QString OutOfRangeMessage(const QString &caption, const InputRange &range);

// The message for the value a window read from its box, when the range does not admit it.
std::optional<QString> RefusalOf(const QString &caption, const InputRange &range, double value);

} // namespace rt
