#pragma once
// The size-of-angles window's arithmetic: the settings read from its boxes, where the sides
// of an angle end, the texts of its list and label, and the list of up to six registered
// angles. No widgets.
//
// An angle is set by the direction of its start line, held negated (a start line of 90 points
// straight up on a drawing whose y grows downwards), its size in degrees and the length of its
// second side. The start line has the direction StartAngle, the second side StartAngle minus
// the size, so the angle opens counter-clockwise as seen.

#include "common/input_range.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace measuring {

// ---- the settings

// The choices of the start line, in degrees.
const QStringList &StartLineChoices();
// The side-length choices: "長い", "短い", "標準".
const QStringList &SideLengthChoices();
inline const QString StandardSideChoice = QStringLiteral("標準");

// The start line of a chosen entry, held negated: "90" gives -90.
float StartAngleOf(const QString &choice);
// 2000 for "長い", 1000 for "短い", 1500 for "標準"; nothing for any other text.
std::optional<float> SideLengthOf(const QString &choice);
// The angle box, by its unit's caption, and what it takes: a full turn either way, to a tenth.
inline const QString AngleCaption = QStringLiteral("度");
inline const rt::InputRange AngleRange = rt::InputRange::Number(-360, 360, 1);

// The ends of an angle's two sides from its vertex: the start line `startLength` long in the
// direction `startAngle`, the second side `secondLength` long in the direction `startAngle`
// minus `angleDegrees` (worked in single precision).
struct AngleSides {
    QPointF startLineEnd;
    QPointF secondSideEnd;
};
AngleSides AngleSideEnds(QPointF vertex, float startAngle, float angleDegrees, double startLength,
                         double secondLength);

// ---- texts

// How an angle shows on the sheet, kept as a number with its other settings.
// "図形表示": both sides drawn, the size left for the pupil.
inline constexpr float FigureDisplay = 0;
// "文字表示": the size written out, only the start line drawn (any mode but 0 counts as text).
inline constexpr float TextDisplay = 1;
inline bool ShownAsFigure(float displayMode) { return displayMode == FigureDisplay; }

// The size as written on the window and the sheet: " 45度", "-30度".
QString AngleText(float degrees);
// The list entry of a registered angle: " 30度（図形表示）", " 45度（文字表示）".
QString AngleListEntry(float degrees, float displayMode);

// ---- registrations

// Up to six registered angles at indices 0..5, one list entry each; removing one moves every
// later angle up one place with all four of its settings (index 6 only feeds that shift).
class AngleRegistrations {
public:
    static constexpr int MaxItems = 6;
    static constexpr int Slots = 7;

    int Count() const { return m_count; }
    bool Full() const { return m_count >= MaxItems; }
    // Stores the angle at the next index; false (nothing changes) when six are registered.
    bool Register(float sideLength, float startAngle, float angleDegrees, float displayMode);
    // Removes the angle at an index; an index outside the registered ones removes nothing.
    void RemoveAt(int index);

    std::array<float, Slots> ItemSideLength{};
    std::array<float, Slots> ItemStartAngle{};
    std::array<float, Slots> ItemAngle{};
    std::array<float, Slots> ItemDisplayMode{};

private:
    int m_count = 0;
};

} // namespace measuring
