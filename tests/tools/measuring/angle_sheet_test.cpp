// The angle and protractor sheet drawn on a recording surface the size of an A4 printable
// area: six protractors of either kind whatever is registered, the registered angles one a
// cell as figures or as texts, and the page with nothing registered.
#include "tools/measuring/angle_sheet.h"

#include "common/drawing/recording_surface.h"
#include "support/text_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using namespace measuring;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double PrintableWidth = 11426; // A4 less 240-twip margins
constexpr double PrintableHeight = 16358;
constexpr double Dpi = 600;
const QColor Black(Qt::black);

struct Angle {
    float side;
    float start;
    float size;
    float mode;
};

// The sheet as the printer gets it: line width 3 from the page set-up, and a colour another
// sheet left behind, which this one must not take.
std::unique_ptr<rt::RecordingSurface> Drawn(AngleSheetBody body, const std::vector<Angle> &angles = {})
{
    auto surface = std::make_unique<rt::RecordingSurface>(
        QSizeF(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi), Dpi);
    surface->SetScaleMode(rt::ScaleTwips);
    surface->SetDrawWidth(3);
    surface->SetForeColor(Qt::red);
    AngleSheetInput input{body, {}};
    for (const Angle &a : angles)
        input.angles.Register(a.side, a.start, a.size, a.mode);
    DrawAngleSheet(*surface, input);
    return surface;
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
bool Near(QPointF a, QPointF b) { return Distance(a, b) < 0.5; }

// A direction in whole degrees 0..359, clockwise as seen from 3 o'clock.
int DirectionOf(QPointF from, QPointF to)
{
    const double degrees = std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / M_PI;
    return static_cast<int>(std::lround(degrees + 360)) % 360;
}

QPointF Toward(QPointF from, double length, double degrees)
{
    const double radians = degrees * M_PI / 180;
    return from + QPointF(length * std::cos(radians), length * std::sin(radians));
}

// Within a cell and below the title box.
bool InCell(QPointF at, int item)
{
    const QPointF corner(6000 * (item % 2), 5000 * (item / 2));
    const QPointF inside = at - corner;
    return inside.x() >= 0 && inside.x() < 6000 && inside.y() >= 0 && inside.y() < 5000 && at.y() > 1100;
}

std::vector<DrawRecord> InCellOf(const rt::DrawingLog &log, DrawKind kind, int item)
{
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : log.ofKind(kind)) {
        if (InCell(record.points.at(0), item))
            found.push_back(record);
    }
    return found;
}

// The lines of one protractor: from its centre (spokes) or from an inner radius to its rim.
struct ProtractorLines {
    std::set<int> spokes;
    std::set<int> fineTicks;   // from radius 1800
    std::set<int> coarseTicks; // from radius 1600
    int others = 0;
    bool belowCentre = false;
};

ProtractorLines LinesAround(const rt::DrawingLog &log, QPointF centre, double scale)
{
    ProtractorLines found;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        const QPointF from = line.points.at(0);
        const QPointF to = line.points.at(1);
        if (Distance(to, centre) > 2000 * scale + 0.5)
            continue;
        found.belowCentre = found.belowCentre || to.y() > centre.y() + 0.5;
        EXPECT_EQ(line.color, Black);
        const double inner = Distance(from, centre);
        const int direction = DirectionOf(centre, to);
        if (line.width == 10 && inner < 0.5)
            found.spokes.insert(direction);
        else if (line.width == 5 && std::abs(inner - 1800 * scale) < 0.5)
            found.fineTicks.insert(direction);
        else if (line.width == 5 && std::abs(inner - 1600 * scale) < 0.5)
            found.coarseTicks.insert(direction);
        else
            ++found.others;
    }
    return found;
}

std::set<int> Every(int step, int first, int count)
{
    std::set<int> directions;
    for (int i = 0; i < count; ++i)
        directions.insert((first + step * i) % 360);
    return directions;
}

struct ProtractorCase {
    const char *name;
    AngleSheetBody body;
    std::optional<double> rimEnd; // none: whole circles
    std::set<int> spokes;
    std::set<int> fineTicks;
    std::set<int> coarseTicks;
    std::vector<std::pair<QString, QPointF>> numerals; // text and its place from the centre at full size
    double scale; // brings the top row's "90" down to the title box's line at 1100
};

void PrintTo(const ProtractorCase &c, std::ostream *out) { *out << c.name; }

class ProtractorSheets : public ::testing::TestWithParam<ProtractorCase> {};

TEST_P(ProtractorSheets, SixProtractorsWhateverIsRegistered)
{
    const ProtractorCase &c = GetParam();
    const auto surface = Drawn(c.body, {{1500, 0, 30, FigureDisplay}, {1500, -90, 45, TextDisplay}});
    const rt::DrawingLog &log = surface->log();

    EXPECT_EQ(log.ofKind(DrawKind::Circle).size(), 18u);
    // At full size the top row's "90" would stand across the title box's line: all six are
    // scaled alike, their numerals' places with them.
    const double scale = log.ofKind(DrawKind::Circle).at(0).radius / 2000;
    EXPECT_NEAR(scale, c.scale, 0.001);
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(testing::Message() << "cell " << item);
        const QPointF centre = SheetProtractorCentre(item);
        const std::vector<DrawRecord> rims = InCellOf(log, DrawKind::Circle, item);
        ASSERT_EQ(rims.size(), 3u);
        for (size_t k = 0; k < rims.size(); ++k) {
            EXPECT_EQ(rims[k].points.at(0), centre);
            EXPECT_NEAR(rims[k].radius, (2000 - 200 * static_cast<double>(k)) * scale, 1e-9);
            EXPECT_EQ(rims[k].width, 10);
            EXPECT_EQ(rims[k].color, Black);
            EXPECT_EQ(rims[k].start, c.rimEnd ? std::optional<double>(0.0) : std::nullopt);
            EXPECT_EQ(rims[k].end, c.rimEnd);
        }

        const ProtractorLines lines = LinesAround(log, centre, scale);
        EXPECT_EQ(lines.spokes, c.spokes);
        EXPECT_EQ(lines.fineTicks, c.fineTicks);
        EXPECT_EQ(lines.coarseTicks, c.coarseTicks);
        EXPECT_EQ(lines.others, 0);
        EXPECT_EQ(lines.belowCentre, !c.rimEnd) << "a half protractor stays above its base line";

        // The numerals reach beyond their cell: each is looked for at its own place.
        for (const auto &[numeral, offset] : c.numerals) {
            const auto at = std::find_if(log.records().begin(), log.records().end(), [&](const DrawRecord &r) {
                return r.kind == DrawKind::Text && r.text == numeral && Near(r.points.at(0), centre + offset * scale);
            });
            ASSERT_NE(at, log.records().end()) << numeral.toStdString();
            EXPECT_EQ(at->fontSize, 20);
            EXPECT_EQ(at->color, Black);
        }
    }
    // Besides the numerals only the title, the name label and the workshop name: no registered angle.
    EXPECT_EQ(log.ofKind(DrawKind::Text).size(), 6 * c.numerals.size() + 3);
}

const std::vector<std::pair<QString, QPointF>> FourNumerals = {
    {"0", {2100, -200}}, {"90", {-200, -2500}}, {"180", {-2700, -200}}, {"270", {-300, 2100}}};
const std::vector<std::pair<QString, QPointF>> ThreeNumerals = {
    {"0", {2100, -200}}, {"90", {-200, -2500}}, {"180", {-2700, -200}}};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProtractorSheets,
    ::testing::Values(ProtractorCase{"Full", AngleSheetBody::Protractors360, std::nullopt, Every(30, 0, 12),
                                     Every(5, 0, 72), Every(10, 0, 36), FourNumerals, 2400.0 / 2500},
                      // The spokes at 180 and 360 form the base line.
                      ProtractorCase{"Half", AngleSheetBody::Protractors180, 3.14159, Every(30, 180, 7),
                                     Every(5, 180, 36), Every(10, 180, 18), ThreeNumerals, 2400.0 / 2500}));

TEST(AngleSheet, NothingRegisteredLeavesTheTitleBoxAndTheWorkshopName)
{
    const auto surface = Drawn(AngleSheetBody::Angles);
    const rt::DrawingLog &log = surface->log();

    const std::vector<DrawRecord> lines = log.ofKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{200, 100}, {PrintableWidth - 600, 100}}));
    EXPECT_EQ(lines[5].points, (std::vector<QPointF>{{4900, 1100}, {4900, 100}}));
    for (const DrawRecord &line : lines) {
        EXPECT_EQ(line.width, 3);
        EXPECT_EQ(line.color, Black);
    }
    const std::vector<DrawRecord> texts = log.ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    const struct {
        QString text;
        QPointF at;
        double points;
    } expected[] = {{QStringLiteral("角の大きさ"), {230, 400}, 20},
                    {QStringLiteral("名前"), {5000, 400}, 20},
                    {QStringLiteral("TAKIBI工房  "), {PrintableWidth - 1300, 16000}, 10}};
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(texts[k].text, expected[k].text);
        EXPECT_TRUE(Near(texts[k].points.at(0), expected[k].at)) << expected[k].text.toStdString();
        EXPECT_EQ(texts[k].fontSize, expected[k].points);
    }
    EXPECT_EQ(log.records().size(), lines.size() + texts.size());
}

TEST(AngleSheet, ThreeAnglesFillTheFirstRowAndTheLeftOfTheSecond)
{
    const auto surface = Drawn(AngleSheetBody::Angles,
                               {{1500, 0, 30, FigureDisplay}, {1500, -45, 60, FigureDisplay}, {1000, -90, 45, TextDisplay}});
    const rt::DrawingLog &log = surface->log();

    const QPointF numbers[] = {{500, 1700}, {6500, 1700}, {500, 6700}};
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(testing::Message() << "cell " << item);
        const QString number = QStringLiteral("( %1)").arg(item + 1);
        const std::optional<DrawRecord> printed = log.findText(number);
        ASSERT_TRUE(printed);
        EXPECT_TRUE(Near(printed->points.at(0), numbers[item]));
        EXPECT_EQ(printed->fontSize, 10) << "not the title's 20 points";
        EXPECT_FALSE(InCellOf(log, DrawKind::Line, item).empty());
        for (const DrawRecord &line : InCellOf(log, DrawKind::Line, item))
            EXPECT_EQ(line.points.at(0), SheetAngleVertex(item));
    }
    EXPECT_EQ(SheetAngleVertex(2), QPointF(2700, 9000));
    for (int item = 3; item < 6; ++item) {
        EXPECT_TRUE(InCellOf(log, DrawKind::Line, item).empty()) << "cell " << item;
        EXPECT_TRUE(InCellOf(log, DrawKind::Text, item).empty()) << "cell " << item;
    }
    EXPECT_FALSE(log.findText(QStringLiteral("( 4)")));
    EXPECT_TRUE(log.ofKind(DrawKind::Circle).empty());
}

TEST(AngleSheet, AFigureLeavesTheSizeBlankAndATextWritesItWithTheStartLineOnly)
{
    // A figure with the standard side, its start line up; a text of 45 with its start line right.
    const auto surface =
        Drawn(AngleSheetBody::Angles, {{1500, -90, 60, FigureDisplay}, {1500, 0, 45, TextDisplay}});
    const rt::DrawingLog &log = surface->log();
    const QPointF figureVertex(2700, 4000);
    const QPointF figureLetterA(2500, 4000);
    const QPointF textVertex(8700, 4000);
    const QPointF textLetterA(8500, 4000);

    const struct {
        int item;
        std::vector<std::pair<QString, QPointF>> texts;
        std::vector<QPointF> lineEnds; // each line from the vertex
    } cases[] = {
        {0,
         {{QStringLiteral("( 1)"), {500, 1700}},
          {QStringLiteral("　　　　　度"), {1200, 1700}},
          {QStringLiteral("A"), figureLetterA},
          {QStringLiteral("O"), Toward(figureLetterA, 2200, -90)},
          {QStringLiteral("B"), Toward(figureLetterA, 2400, -150)}},
         {Toward(figureVertex, 2250, -150), Toward(figureVertex, 2000, -90)}},
        {1,
         {{QStringLiteral("( 2)"), {6500, 1700}},
          {QStringLiteral(" 45度"), {7200, 1700}},
          {QStringLiteral("A"), textLetterA},
          {QStringLiteral("O"), Toward(textLetterA, 2200, 0)}},
         {Toward(textVertex, 2000, 0)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.item);
        const std::vector<DrawRecord> texts = InCellOf(log, DrawKind::Text, c.item);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text, c.texts[k].first);
            EXPECT_TRUE(Near(texts[k].points.at(0), c.texts[k].second))
                << texts[k].text.toStdString() << " at " << texts[k].points[0].x() << "," << texts[k].points[0].y();
            EXPECT_EQ(texts[k].fontSize, 10);
            EXPECT_EQ(texts[k].color, Black);
        }
        const std::vector<DrawRecord> lines = InCellOf(log, DrawKind::Line, c.item);
        ASSERT_EQ(lines.size(), c.lineEnds.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].points.at(0), SheetAngleVertex(c.item));
            EXPECT_TRUE(Near(lines[k].points.at(1), c.lineEnds[k]))
                << lines[k].points[1].x() << "," << lines[k].points[1].y();
            EXPECT_EQ(lines[k].width, 2);
            EXPECT_EQ(lines[k].color, Black);
        }
    }
}

// ---- everything inside its room

const QRectF Page(0, 0, PrintableWidth, PrintableHeight);
constexpr double TitleBoxFoot = 1100;
constexpr double FooterTop = 16000;

// Whether the segment passes through the inside of the box (sampled finely enough for
// letters some hundred twips wide).
bool Crosses(QPointF a, QPointF b, const QRectF &box)
{
    for (int k = 0; k <= 1000; ++k) {
        const QPointF p = a + (b - a) * (k / 1000.0);
        if (p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom())
            return true;
    }
    return false;
}

// Cell `item`'s texts and lines: the lines end inside its column, on the paper, below the title
// box and above the workshop name; its texts likewise, none over another, none crossed by a side.
void ExpectInsideItsRoom(rt::RecordingSurface &surface, int item)
{
    const QPointF vertex = SheetAngleVertex(item);
    const double left = 6000 * (item % 2);
    const QRectF room = QRectF(QPointF(left, TitleBoxFoot), QPointF(left + 6000, FooterTop)) & Page;
    std::vector<DrawRecord> lines;
    for (const DrawRecord &line : surface.log().ofKind(DrawKind::Line)) {
        if (line.points.at(0) == vertex)
            lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    for (const DrawRecord &line : lines) {
        EXPECT_TRUE(testsupport::Inside(QRectF(line.points[1], line.points[1]), room))
            << "side to " << line.points[1].x() << "," << line.points[1].y();
    }
    // The letters follow the cell's number and size text in the log.
    const std::vector<DrawRecord> all = surface.log().ofKind(DrawKind::Text);
    const auto number = std::find_if(all.begin(), all.end(), [&](const DrawRecord &t) {
        return t.text == QStringLiteral("( %1)").arg(item + 1);
    });
    ASSERT_NE(number, all.end());
    std::vector<DrawRecord> texts(number, std::find_if(number + 1, all.end(), [](const DrawRecord &t) {
                                               return t.text.startsWith(QLatin1Char('(')) || t.text.startsWith(QStringLiteral("TAKIBI"));
                                           }));
    ASSERT_GE(texts.size(), 4u);
    for (const DrawRecord &text : texts) {
        const QRectF box = testsupport::TextBoxOf(surface, text);
        EXPECT_TRUE(testsupport::Inside(box, room)) << text.text.toStdString() << " at " << box.x() << "," << box.y();
        // "A" stands by the vertex, clear of both sides.
        if (text.text == QStringLiteral("A")) {
            for (const DrawRecord &line : lines)
                EXPECT_FALSE(Crosses(line.points[0], line.points[1], box))
                    << "A at " << box.x() << "," << box.y() << " crossed by the side to " << line.points[1].x() << ","
                    << line.points[1].y();
        }
    }
    EXPECT_TRUE(testsupport::OverlappingTexts(surface, texts).empty());
}

struct LongSideCase {
    const char *name;
    int item;
    float start;
    float size;
    float mode;
};

void PrintTo(const LongSideCase &c, std::ostream *out) { *out << c.name; }

class AngleWithLongSides : public ::testing::TestWithParam<LongSideCase> {};

TEST_P(AngleWithLongSides, StaysInsideItsRoomWithItsLetters)
{
    const LongSideCase &c = GetParam();
    std::vector<Angle> angles(6, {1000, 0, 30, TextDisplay});
    angles[static_cast<size_t>(c.item)] = {2000, c.start, c.size, c.mode};
    const auto surface = Drawn(AngleSheetBody::Angles, angles);
    ExpectInsideItsRoom(*surface, c.item);
}

// Directions as registered: the start line's direction counter-clockwise (held negated), the
// second side's a further `size` degrees counter-clockwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleWithLongSides,
    ::testing::Values(LongSideCase{"StraightAngleLeftColumn", 0, 0, 180, FigureDisplay},
                      LongSideCase{"ReflexAngleRightColumn", 1, 0, 200, FigureDisplay},
                      LongSideCase{"ReflexAngleLeftColumn", 2, 0, 225, FigureDisplay},
                      LongSideCase{"RightAngleUpIntoTheTitleBox", 0, 0, 90, FigureDisplay},
                      LongSideCase{"RightAngleUpSecondRow", 3, 0, 90, FigureDisplay},
                      LongSideCase{"StartLineLeftThroughA", 2, -180, 45, FigureDisplay},
                      LongSideCase{"StartLineDownLeftThroughA", 4, 135, 45, FigureDisplay},
                      LongSideCase{"StartLineDownLastCell", 5, -270, 30, TextDisplay},
                      LongSideCase{"StartLineDownLastCellFigure", 5, -270, 60, FigureDisplay}),
    [](const auto &info) { return std::string(info.param.name); });

// What fits stays as laid out: a standard 60-degree figure keeps every place of the layout but
// B's, whose side would run through its bowl: it moves on outward by a fraction of its size.
TEST(AngleSheet, AFigureThatFitsKeepsItsPlaces)
{
    const auto surface = Drawn(AngleSheetBody::Angles, {{1500, 0, 60, FigureDisplay}});
    const QPointF vertex(2700, 4000);
    const QPointF letterA(2500, 4000);
    const auto o = surface->log().findText(QStringLiteral("O"));
    const auto b = surface->log().findText(QStringLiteral("B"));
    ASSERT_TRUE(o && b);
    EXPECT_TRUE(Near(surface->log().findText(QStringLiteral("A"))->points.at(0), letterA));
    EXPECT_TRUE(Near(o->points.at(0), Toward(letterA, 2200, 0)));
    const QPointF laidOutB = Toward(letterA, 2400, -60);
    EXPECT_GT(Distance(vertex, b->points.at(0)), Distance(vertex, laidOutB));
    EXPECT_LT(Distance(b->points.at(0), laidOutB), 100);
    ExpectInsideItsRoom(*surface, 0);
}

// The protractors keep clear of the title box, of one another and of the workshop name.
TEST(AngleSheet, ProtractorsAndTheirNumeralsStayClearOfEachOtherAndTheTitleBox)
{
    for (const AngleSheetBody body : {AngleSheetBody::Protractors360, AngleSheetBody::Protractors180}) {
        const auto surface = Drawn(body);
        std::vector<DrawRecord> numerals;
        for (const DrawRecord &text : surface->log().ofKind(DrawKind::Text)) {
            if (text.fontSize == 20 && text.text != QStringLiteral("角の大きさ") && text.text != QStringLiteral("名前"))
                numerals.push_back(text);
        }
        ASSERT_EQ(numerals.size(), body == AngleSheetBody::Protractors360 ? 24u : 18u);
        const QRectF room(QPointF(0, TitleBoxFoot), QPointF(PrintableWidth, FooterTop));
        for (const DrawRecord &numeral : numerals) {
            const QRectF box = testsupport::TextBoxOf(*surface, numeral);
            EXPECT_TRUE(testsupport::Inside(box, room)) << numeral.text.toStdString() << " at " << box.y();
            // No numeral touches another protractor's numeral.
            for (const DrawRecord &other : numerals) {
                if (&other != &numeral) {
                    EXPECT_FALSE(box.intersects(testsupport::TextBoxOf(*surface, other).adjusted(0, -1, 0, 1)));
                }
            }
        }
    }
}

} // namespace
