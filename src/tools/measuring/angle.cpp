/*
 * Turns the angle window's combo-box texts into a start direction and a side length, works out
 * where an angle's two sides end, and builds its list and label texts. It keeps the registered
 * angles in four parallel arrays that share one index. Register appends at the count, and RemoveAt
 * closes the gap, so a list entry's index stays the index of its settings.
 */
#include "tools/measuring/angle.h"

#include "common/numbers.h"
#include "tools/measuring/sheet_drawing.h"

#include <cmath>
#include <limits>

namespace measuring {

const QStringList &StartLineChoices()
{
    static const QStringList choices = {QStringLiteral("0"),   QStringLiteral("45"),  QStringLiteral("90"),
                                        QStringLiteral("135"), QStringLiteral("180"), QStringLiteral("225"),
                                        QStringLiteral("270"), QStringLiteral("315")};
    return choices;
}

const QStringList &SideLengthChoices()
{
    static const QStringList choices = {QStringLiteral("長い"), QStringLiteral("短い"), StandardSideChoice};
    return choices;
}

// rt::Val reads the text as a number, then the sign flips: "270" gives -270.
float StartAngleOf(const QString &choice) { return -static_cast<float>(rt::Val(choice)); }

std::optional<float> SideLengthOf(const QString &choice)
{
    if (choice == QStringLiteral("長い"))
        return 2000.0f;
    if (choice == QStringLiteral("短い"))
        return 1000.0f;
    if (choice == StandardSideChoice)
        return 1500.0f;
    return std::nullopt;
}

AngleSides AngleSideEnds(QPointF vertex, float startAngle, float angleDegrees, double startLength,
                         double secondLength)
{
    // With a start line of "90" (held as -90) and 30 degrees, the second side points at -120.
    const float secondSide = startAngle - angleDegrees;
    return {DialPoint(vertex, startLength, startAngle), DialPoint(vertex, secondLength, secondSide)};
}

QString AngleText(float degrees) { return rt::StrSingle(degrees) + QStringLiteral("度"); }

QString AngleListEntry(float degrees, float displayMode)
{
    // Any mode other than FigureDisplay is shown as text.
    const QString shown = ShownAsFigure(displayMode) ? QStringLiteral("（図形表示）") : QStringLiteral("（文字表示）");
    return AngleText(degrees) + shown;
}

bool AngleRegistrations::Register(float sideLength, float startAngle, float angleDegrees, float displayMode)
{
    if (Full())
        return false;
    ItemSideLength[m_count] = sideLength;
    ItemStartAngle[m_count] = startAngle;
    ItemAngle[m_count] = angleDegrees;
    ItemDisplayMode[m_count] = displayMode;
    ++m_count;
    return true;
}

void AngleRegistrations::RemoveAt(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // Removing index 2 of four copies slots 3..6 down into 2..5. Register never writes slot 6, so
    // slot 5 takes its initial zero.
    for (int i = index; i < MaxItems; ++i) {
        ItemSideLength[i] = ItemSideLength[i + 1];
        ItemStartAngle[i] = ItemStartAngle[i + 1];
        ItemAngle[i] = ItemAngle[i + 1];
        ItemDisplayMode[i] = ItemDisplayMode[i + 1];
    }
    --m_count;
}

} // namespace measuring
