#pragma once
// What a box accepts, declared once on the box: a number's range and places, or a text's
// length. The declaration is the range that works, on screen and on the sheet: the box takes
// no more characters than its longest accepted value, and a value beyond the range is refused
// with one message built from the declaration, naming the box by its caption.

#include <QString>

#include <functional>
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
    // The number a box's text shows, read as the teacher sees it: full-width digits, point and
    // signs are the number they show, blanks around are allowed. Empty where the range does not
    // admit the text: an empty box, an exponent ("1e5"), anything after the number ("12ab"),
    // more places than declared, a number beyond the range.
    std::optional<double> Read(const QString &text) const;
    // Whether the teacher may leave `text` in the box: within the length (and, for a number, the
    // places) declared, and only characters a file holds on one line (no line break, tab or other
    // control character; only characters of code page 932).
    bool AdmitsTyped(const QString &text) const;
    // Whether an edit may turn the box's text `before` into `after`, judged on `after` whatever the
    // edit did (an insertion, a selection replaced, a paste over all): admitted as typed, or
    // `before` with characters deleted (a stored text beyond the declaration can be shortened,
    // never lengthened or replaced).
    bool AdmitsTyping(const QString &before, const QString &after) const;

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

// The largest value of `range`, in its places, for which `works` holds (the largest value of one
// box that works with the others as typed); nothing when none does.
std::optional<double> LargestThatWorks(const InputRange &range, const std::function<bool(double)> &works);

// A box's text in the characters a number is read in: full-width digits, point, signs, colon
// (of a time) and blanks as their ASCII forms ("１２．５" -> "12.5", "－３" -> "-3"); other characters unchanged.
QString HalfWidthNumberText(const QString &text);

// What the box itself tells the teacher whose typing it refused: 「30文字までです。」
QString TypingLimitHint(const InputRange &range);
// The hint for an edit refused that would have left `after` in the box: the character a file
// cannot hold, where there is one, else the box's limit (TypingLimitHint).
QString TypingRefusalHint(const InputRange &range, const QString &after);
// The first character of `text` a file cannot hold on one line (a line break, a tab, another
// control character, one outside code page 932); nothing when there is none.
std::optional<QString> CharacterNoFileHolds(const QString &text);

// What the teacher is told when the box captioned `caption` holds a value beyond its range:
// 「始点(mm)」には 0 から 250 までの数を入れてください。
QString OutOfRangeMessage(const QString &caption, const InputRange &range);

// The message for the value a window read from its box, when the range does not admit it.
std::optional<QString> RefusalOf(const QString &caption, const InputRange &range, double value);

} // namespace rt
