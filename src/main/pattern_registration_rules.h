#pragma once
// The rules of the registration frame without widgets: the check of the carry code
// against the digit settings and the line that empties a pattern.

#include "patterns/pattern_record.h"

#include <QString>
#include <array>
#include <optional>

inline const QString CarryConflictMessage = QStringLiteral("【くり上がり】と【数値】の組み合わせが不適当です");
inline const QString BorrowConflictMessage = QStringLiteral("【くり下がり】と【数値】の組み合わせが不適当です");

// What the carry check reads of the condition panel.
struct CarryCheckInput {
    QString operatorText;            // Combo7
    QString carryCode;               // hundreds, tens, ones: "1" required, "2" absent, "3" either
    std::array<QString, 3> a;        // Combo1..Combo3: hundreds, tens, ones of A
    std::array<QString, 3> b;        // Combo4..Combo6
    QString hundredsCarryText;       // Combo11(2)
};

struct CarryCheckMessage {
    QString text;
    QString title; // empty: the box shows the application's title
};

// The first test that fires, or nothing when the digit settings can meet the carry
// code. withTitles: the test button's form (titles "A".."G", and the one-digit
// subtraction test only while the hundreds carry box does not show "あり").
std::optional<CarryCheckMessage> CheckCarryAgainstDigits(const CarryCheckInput &input, bool withTitles);

// Columns 2..49 of an emptied pattern, behind the operation and pattern numbers.
extern const QString EmptyPatternTemplate;

// The line that empties pattern `pattern` of operation `operation`: the two numbers,
// EmptyPatternTemplate and the print style, with no blank at either end.
QString DeletedPatternLine(int operation, int pattern, const QString &printStyle);
