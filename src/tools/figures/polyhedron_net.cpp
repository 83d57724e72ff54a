/*
 * Reads the polyhedron-net windows' boxes into numbers, checks that a cuboid's net fits the page,
 * and draws nets and a cuboid sketch on a surface. The readers give nothing for text they can't
 * take, and the callers stop there. CuboidRefusal tries each edge on its own while keeping the
 * other two, and names the largest value that fits or says that no value does. Each drawing
 * gathers its segments in a NetLines list and then draws them in one colour. Triangle nets use s
 * for the side and h for the triangle's height, and points above have smaller y.
 */
#include "tools/figures/polyhedron_net.h"

#include "common/colors.h"
#include "common/helpers.h"
#include "common/numbers.h"

#include <QLineF>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <vector>

namespace figures {

namespace {

// The lines of a net, each drawn on its own.
class NetLines {
public:
    void add(QPointF from, QPointF to) { m_lines.emplace_back(from, to); }
    void addTriangle(QPointF first, QPointF second, QPointF third)
    {
        add(first, second);
        add(second, third);
        add(third, first);
    }
    void drawOn(rt::Surface &surface, std::optional<QColor> colour) const
    {
        // Each segment is drawn separately, so an edge shared by two triangles is drawn twice.
        for (const QLineF &line : m_lines)
            surface.Line(line.x1(), line.y1(), line.x2(), line.y2(), colour);
    }

private:
    std::vector<QLineF> m_lines;
};

double Sine(float degrees) { return std::sin(static_cast<double>(rt::DegreesToRadians(degrees))); }
double Cosine(float degrees) { return std::cos(static_cast<double>(rt::DegreesToRadians(degrees))); }

// One large triangle of side 2s on the base line, divided into four by the lines joining the
// midpoints of its sides.
void AddTetrahedron(NetLines &lines, double s, double h, double x0, double baseY)
{
    // With s = 40 the triangles' height h is about 34.64, so the large triangle's apex stands at
    // (x0 + 40, baseY − 69.28). The two lower triangles and the line joining their apexes leave
    // the inverted middle quarter.
    lines.addTriangle({x0, baseY}, {x0 + s, baseY}, {x0 + s / 2, baseY - h});
    lines.addTriangle({x0 + s, baseY}, {x0 + 2 * s, baseY}, {x0 + 3 * s / 2, baseY - h});
    lines.add({x0 + s / 2, baseY - h}, {x0 + 3 * s / 2, baseY - h});
    lines.add({x0 + s / 2, baseY - h}, {x0 + s, baseY - 2 * h});
    lines.add({x0 + s, baseY - 2 * h}, {x0 + 3 * s / 2, baseY - h});
}

// A strip of six triangles between y = y0 and y = y0 - h, one triangle above its right end
// and one below its left end.
void AddOctahedron(NetLines &lines, double s, double h, double x0, double y0)
{
    // The three upward triangles have their bases on y0 and their apexes at y0 − h, the first one
    // centred on x0.
    for (int i = 0; i <= 2; ++i)
        lines.addTriangle({x0 - s / 2 + i * s, y0}, {x0 + s / 2 + i * s, y0}, {x0 + i * s, y0 - h});
    // The three downward triangles fill the gaps: their bases are at y0 − h and their apexes at
    // y0, giving a strip of six faces.
    for (int i = 0; i <= 2; ++i)
        lines.addTriangle({x0 + i * s, y0 - h}, {x0 + s + i * s, y0 - h}, {x0 + s / 2 + i * s, y0});
    // The two extra faces make eight in all: one on the strip's top right edge, and one under the
    // bottom left edge, pointing to y0 + h.
    lines.addTriangle({x0 + 2 * s, y0 - h}, {x0 + 3 * s, y0 - h}, {x0 + 5 * s / 2, y0 - 2 * h});
    lines.addTriangle({x0 - s / 2, y0}, {x0 + s / 2, y0}, {x0, y0 + h});
}

// Five triangles pointing up over a band of ten, five pointing down under it.
void AddIcosahedron(NetLines &lines, double s, double h, double x0, double y0)
{
    for (int i = 0; i <= 4; ++i)
        lines.addTriangle({x0 - s / 2 + i * s, y0 - h}, {x0 + s / 2 + i * s, y0 - h}, {x0 + i * s, y0 - 2 * h});
    for (int i = 0; i <= 4; ++i)
        lines.addTriangle({x0 + i * s, y0}, {x0 + s + i * s, y0}, {x0 + s / 2 + i * s, y0 + h});
    // The band's top points run from x0 − s/2 to x0 + 9s/2, and its bottom points from x0 to x0 +
    // 5s. Its top and bottom edges are the bases of the outer triangles.
    for (int i = 0; i <= 5; ++i)
        lines.add({x0 - s / 2 + i * s, y0 - h}, {x0 + i * s, y0});
    // These lines, together with the ones above, join each top point to the bottom points under
    // its left and right. That splits the band into ten triangles, making twenty faces in all.
    for (int i = 0; i <= 4; ++i)
        lines.add({x0 + s / 2 + i * s, y0 - h}, {x0 + i * s, y0});
}

} // namespace

// ---- reading the boxes

std::optional<float> ToSingle(double value)
{
    // Written as a negated comparison so that NaN is refused as well as infinities and values
    // beyond float range, because any comparison with NaN is false.
    if (!(std::fabs(value) <= FLT_MAX))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> ReadLineWidth(const QString &comboText)
{
    // The prompt text itself counts as a width of 1.
    if (comboText == LineWidthPrompt)
        return 1;
    const std::optional<double> width = LineWidthRange.Read(comboText);
    if (!width)
        return std::nullopt;
    // The cast cuts off any fraction toward zero.
    return static_cast<int>(*width);
}

std::optional<float> SizeDivisorOf(const QString &sizeText)
{
    // 大, 中 and 小 give 1, 2 and 3; any other text gives nothing.
    if (sizeText == QStringLiteral("大"))
        return 1.0f;
    if (sizeText == QStringLiteral("中"))
        return 2.0f;
    if (sizeText == QStringLiteral("小"))
        return 3.0f;
    return std::nullopt;
}

// ---- the cuboid's edges

std::optional<CuboidEdges> ReadCuboidEdges(const QString &textA, const QString &textB, const QString &textC)
{
    const std::optional<double> a = EdgeARange.Read(textA);
    const std::optional<double> b = EdgeBRange.Read(textB);
    const std::optional<double> c = EdgeCRange.Read(textC);
    // If any one edge can't be read, no edges are given. Each read edge is narrowed to float.
    if (!a || !b || !c)
        return std::nullopt;
    return CuboidEdges{float(*a), float(*b), float(*c)};
}

bool TooHigh(const CuboidEdges &edges, double printableHeight)
{
    // The net starts 5 mm down from the printable area's top edge.
    constexpr float NetTop = 5;
    // The net is 2(a + b) high. For example, a = 30 and b = 40 need 5 + 140 = 145 mm. A sum a + b
    // of 140 or more is refused whatever the page's size.
    return edges.a + edges.b >= 140.0f || NetTop + 2.0f * (edges.a + edges.b) > printableHeight;
}

bool EdgesPositive(const CuboidEdges &edges) { return edges.a > 0 && edges.b > 0 && edges.c > 0; }

bool TooWide(const CuboidEdges &edges, double printableWidth)
{
    // The net starts 5 mm in from the printable area's left edge.
    constexpr float NetLeft = 5;
    // For example, b = 40 and c = 50 give 130 mm, and with the 5 mm margin the net needs 135 mm of
    // printable width.
    const float width = 2.0f * edges.b + edges.c;
    return width >= 200.0f || NetLeft + width > printableWidth;
}

std::optional<QString> CuboidRefusal(const CuboidEdges &edges, QSizeF printable)
{
    const auto fits = [printable](const CuboidEdges &tried) {
        return !TooHigh(tried, printable.height()) && !TooWide(tried, printable.width());
    };
    if (fits(edges))
        return std::nullopt;
    QStringList workable;
    QStringList alone;
    // Tries one edge through the member pointer while keeping the other two, and asks
    // LargestThatWorks for the largest value in that edge's range that fits. A found value adds a
    // suggestion; otherwise the edge's caption is listed as one that can't help alone.
    const auto largest = [&](const QString &caption, const rt::InputRange &range, float CuboidEdges::*edge) {
        const std::optional<double> most = rt::LargestThatWorks(range, [&](double value) {
            CuboidEdges tried = edges;
            tried.*edge = float(value);
            return fits(tried);
        });
        if (most)
            workable << QStringLiteral("「%1」を %2 ㎜まで").arg(caption, rt::CStr(*most));
        else
            alone << QStringLiteral("「%1」").arg(caption);
    };
    largest(EdgeACaption, EdgeARange, &CuboidEdges::a);
    largest(EdgeBCaption, EdgeBRange, &CuboidEdges::b);
    largest(EdgeCCaption, EdgeCRange, &CuboidEdges::c);
    QString message = QStringLiteral("a %1 ㎜、b %2 ㎜、c %3 ㎜の展開図は用紙に収まりません。")
                          .arg(rt::CStrSingle(edges.a), rt::CStrSingle(edges.b), rt::CStrSingle(edges.c));
    // The suggestions follow the edges in the order a, b, c.
    if (!workable.isEmpty())
        message += QStringLiteral("ほかの辺をそのままにするなら、%1にしてください。").arg(workable.join(QStringLiteral("か、")));
    if (!alone.isEmpty())
        message += QStringLiteral("%1だけを変えても収まりません。").arg(alone.join(QStringLiteral("や")));
    return message;
}

// ---- constructions

QPointF PointAtAngle(QPointF from, double distance, float degrees)
{
    // Sine moves along x and cosine along y, so 0° points along +y and 90° along +x.
    return {from.x() + distance * Sine(degrees), from.y() + distance * Cosine(degrees)};
}

void DrawTriangleNet(rt::Surface &surface, TriangleNet kind, double s, double x0, double y0, double baseY,
                     std::optional<QColor> colour)
{
    // The height of an equilateral triangle of side s; for s = 20 it is about 17.32. The
    // tetrahedron is placed by baseY, the other two nets by y0.
    const double h = s * Cosine(30);
    NetLines lines;
    switch (kind) {
    case TriangleNet::Tetrahedron:
        AddTetrahedron(lines, s, h, x0, baseY);
        break;
    case TriangleNet::Octahedron:
        AddOctahedron(lines, s, h, x0, y0);
        break;
    case TriangleNet::Icosahedron:
        AddIcosahedron(lines, s, h, x0, y0);
        break;
    }
    lines.drawOn(surface, colour);
}

void DrawPentagonFlower(rt::Surface &surface, QPointF centre, double R, double r, float turn,
                        std::optional<QColor> colour)
{
    NetLines lines;
    for (int side = 1; side <= 5; ++side) {
        for (int pentagon = 1; pentagon <= 5; ++pentagon) {
            // For pentagon 1 to 5 the centre angle is turn + 144° to turn + 432°, which covers all
            // five directions 72° apart. Each side joins two corners r from that centre, so 25
            // segments are drawn in all.
            const QPointF middle = PointAtAngle(centre, R, turn + 72.0f * static_cast<float>(pentagon + 1));
            lines.add(PointAtAngle(middle, r, turn + 72.0f * static_cast<float>(side)),
                      PointAtAngle(middle, r, turn + 72.0f * static_cast<float>(side + 1)));
        }
    }
    lines.drawOn(surface, colour);
}

void DrawCuboidSketch(rt::Surface &surface, double numberA, double numberB, double numberC)
{
    // The front face is drawn at half of a and b, and the depth edge at a third of c.
    const double a = numberA / 2;
    const double b = numberB / 2;
    const double c = numberC / 3;
    // The depth runs up and to the right, 30° from the vertical. For example, c = 30 gives a depth
    // of 10, so the step is (5, −8.66).
    const QPointF depth(c * Sine(30), -c * Cosine(30));
    const QPointF frontBottomLeft(5, 85);
    const QPointF frontBottomRight = frontBottomLeft + QPointF(a, 0);
    const QPointF frontTopLeft = frontBottomLeft - QPointF(0, b);
    const QPointF frontTopRight = frontBottomRight - QPointF(0, b);

    // Each direction has four edges, and three of each are drawn here, a in red, b in the
    // surface's own colour and c in blue. The three left out all meet at the back bottom-left
    // corner.
    NetLines edgesA;
    edgesA.add(frontBottomLeft, frontBottomRight);
    edgesA.add(frontTopLeft, frontTopRight);
    edgesA.add(frontTopLeft + depth, frontTopRight + depth);
    edgesA.drawOn(surface, rt::FromVbColor(rt::VbRed));

    NetLines edgesB;
    edgesB.add(frontBottomLeft, frontTopLeft);
    edgesB.add(frontBottomRight, frontTopRight);
    edgesB.add(frontBottomRight + depth, frontTopRight + depth);
    edgesB.drawOn(surface, std::nullopt);

    NetLines edgesC;
    for (const QPointF &corner : {frontBottomRight, frontTopLeft, frontTopRight})
        edgesC.add(corner, corner + depth);
    edgesC.drawOn(surface, rt::FromVbColor(rt::VbBlue));
}

} // namespace figures
