// The weighing-scale sheet drawn on a recording surface the size of an A4 printable area:
// the six dials, what a slot's graduation prints on its dial, what each display kind adds,
// and the title over two lines.
#include "tools/measuring/weighing_scale_sheet.h"

#include "common/drawing/recording_surface.h"
#include "support/sheet_audit.h"
#include "support/text_boxes.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

using namespace measuring;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double PaperWidth = 11906;     // A4
constexpr double PrintableWidth = 11426; // less 240-twip margins
constexpr double PrintableHeight = 16358;
constexpr double Dpi = 600;
constexpr int NeedleWidth = 10; // device pixels, as the needle is drawn

struct Weight {
    float grams;
    short graduation;
    int kind;
};

std::unique_ptr<rt::RecordingSurface> Drawn(const std::vector<Weight> &weights,
                                            const QString &title = QStringLiteral("はかり"))
{
    auto surface = std::make_unique<rt::RecordingSurface>(
        QSizeF(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi), Dpi);
    surface->SetScaleMode(rt::ScaleTwips);
    surface->SetDrawWidth(3);
    WeighingScaleSheetInput input{title, PaperWidth, {}};
    for (const Weight &w : weights)
        input.registrations.Register(w.grams, w.graduation, w.kind);
    DrawWeighingScaleSheet(*surface, input);
    return surface;
}

// How many times a text is printed.
int TimesPrinted(const rt::DrawingLog &log, const QString &text)
{
    const std::vector<QString> texts = log.texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

bool Near(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.5; }

// The texts whose top-left corner stands within a dial's cell.
std::vector<DrawRecord> TextsInCell(const rt::DrawingLog &log, int dial)
{
    const QPointF centre = SheetDialCentre(dial);
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : log.ofKind(DrawKind::Text)) {
        const QPointF at = record.points.at(0);
        if (std::abs(at.x() - centre.x()) < 3000 && std::abs(at.y() - centre.y()) < 2500)
            found.push_back(record);
    }
    return found;
}

// A dial's needle: the broad lines from its centre out, in the order drawn (where it points at a
// numeral it leaves a gap over it, in two parts).
std::vector<DrawRecord> NeedlesOf(const rt::DrawingLog &log, int dial)
{
    std::vector<DrawRecord> needles;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        if (line.width == NeedleWidth && QLineF(line.points.at(0), SheetDialCentre(dial)).length() < 2000)
            needles.push_back(line);
    }
    return needles;
}

void ExpectTextAt(const rt::DrawingLog &log, const QString &text, QPointF at, double points)
{
    ASSERT_EQ(TimesPrinted(log, text), 1) << text.toStdString();
    const DrawRecord found = *log.findText(text);
    EXPECT_TRUE(Near(found.points.at(0), at)) << text.toStdString() << " at " << found.points[0].x() << ","
                                              << found.points[0].y();
    EXPECT_EQ(found.fontSize, points) << text.toStdString();
}

QPointF OnDial(int dial, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180;
    return SheetDialCentre(dial) + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

TEST(WeighingScaleSheet, NothingRegisteredGivesSixBareDialsWithHeaderAndFooter)
{
    const auto surface = Drawn({});
    const rt::DrawingLog &log = surface->log();

    const std::vector<DrawRecord> circles = log.ofKind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 6u);
    // Column by column: the left dials from the top, then the right ones.
    const int order[] = {0, 2, 4, 1, 3, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(circles[i].points.at(0), SheetDialCentre(order[i])) << i;
        EXPECT_EQ(circles[i].radius, 2000);
        EXPECT_EQ(circles[i].color, QColor(Qt::black));
        EXPECT_EQ(circles[i].width, 3);
    }
    EXPECT_EQ(SheetDialCentre(5), QPointF(8500, 13500));

    for (int dial = 0; dial < 6; ++dial) {
        int ticks = 0;
        for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
            const QPointF outer = line.points.at(1) - SheetDialCentre(dial);
            if (std::abs(std::hypot(outer.x(), outer.y()) - 2000) < 0.5 && line.width == 3)
                ++ticks;
        }
        EXPECT_EQ(ticks, 310) << "dial " << dial;
        const std::vector<DrawRecord> texts = TextsInCell(log, dial);
        ASSERT_EQ(texts.size(), 1u) << "only the centre dot on dial " << dial;
        EXPECT_EQ(texts[0].text, QStringLiteral("●"));
        EXPECT_EQ(texts[0].fontSize, 10);
        EXPECT_TRUE(NeedlesOf(log, dial).empty());
    }
    // The first long tick points down, from radius 1600.
    const auto longTick = std::find_if(log.records().begin(), log.records().end(), [](const DrawRecord &r) {
        return r.kind == DrawKind::Line && Near(r.points.at(0), OnDial(0, 1600, 90));
    });
    ASSERT_NE(longTick, log.records().end());
    EXPECT_TRUE(Near(longTick->points.at(1), OnDial(0, 2000, 90)));

    ExpectTextAt(log, QStringLiteral("はかり"), {230, 400}, 15);
    ExpectTextAt(log, QStringLiteral("名前"), {5000, 400}, 20);
    ExpectTextAt(log, QStringLiteral("TAKIBI工房  "), {PrintableWidth - 1300, 16000}, 10);
    const std::vector<DrawRecord> lines = log.ofKind(DrawKind::Line);
    EXPECT_EQ(lines.front().points, (std::vector<QPointF>{{4900, 100}, {PaperWidth - 600, 100}}))
        << "the name box runs to 600 inside the paper";
    EXPECT_EQ(surface->DrawWidth(), 1);
}

TEST(WeighingScaleSheet, ThreeFiveGramWeightsNumberTheFirstThreeDialsOnly)
{
    const auto surface = Drawn({{100, 5, NeedleOnly}, {200, 5, NeedleOnly}, {300, 5, NeedleOnly}});
    const rt::DrawingLog &log = surface->log();

    for (int dial = 0; dial < 3; ++dial) {
        const QPointF c = SheetDialCentre(dial);
        const std::vector<DrawRecord> texts = TextsInCell(log, dial);
        QStringList printed;
        for (const DrawRecord &t : texts)
            printed << t.text;
        EXPECT_EQ(printed, (QStringList{"●", "最小目盛　５g", "1000ｇ", " 100", " 200", " 300", " 400", " 500",
                                        " 600", " 700", " 800", " 900", "      g"}))
            << "dial " << dial;
        for (const DrawRecord &t : texts) {
            if (t.text == QStringLiteral("最小目盛　５g")) {
                // Under the centre, but off the 300 g needle, which runs through that place.
                EXPECT_EQ(Near(t.points[0], c + QPointF(-250, 200)), dial < 2) << "dial " << dial;
                EXPECT_EQ(t.fontSize, 6);
            }
            if (t.text == QStringLiteral("1000ｇ")) {
                EXPECT_TRUE(Near(t.points[0], c + QPointF(-350, -1300 - 150))) << "at the top";
            }
            if (t.text == QStringLiteral(" 300")) {
                EXPECT_TRUE(Near(t.points[0], OnDial(dial, 1300, 270 + 3 * 36) + QPointF(-350, -150)));
                EXPECT_EQ(t.fontSize, 15);
            }
        }
    }
    for (int dial = 3; dial < 6; ++dial)
        EXPECT_EQ(TextsInCell(log, dial).size(), 1u) << "dial " << dial << " stays bare";
}

struct KindCase {
    const char *name;
    int kind;
    bool needle;
    bool reading;
    bool blank;
};

void PrintTo(const KindCase &c, std::ostream *out) { *out << c.name; }

class DisplayKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(DisplayKinds, NeedleReadingOrBlankBelowTheDial)
{
    const KindCase &c = GetParam();
    const auto surface = Drawn({{250, 5, c.kind}});
    const rt::DrawingLog &log = surface->log();
    const QPointF below = SheetDialCentre(0) + QPointF(-1200, 2300);

    const std::vector<DrawRecord> needles = NeedlesOf(log, 0);
    ASSERT_EQ(needles.size(), c.needle ? 1u : 0u);
    if (c.needle) {
        EXPECT_TRUE(Near(needles[0].points.at(1), OnDial(0, 1800, 0))) << "250 g points right";
        EXPECT_EQ(needles[0].width, 10);
    }
    EXPECT_EQ(TimesPrinted(log, QStringLiteral(" 250g")), c.reading ? 1 : 0);
    EXPECT_EQ(TimesPrinted(log, QStringLiteral("      g")), c.blank ? 1 : 0);
    if (c.reading)
        ExpectTextAt(log, QStringLiteral(" 250g"), below, 15);
    if (c.blank)
        ExpectTextAt(log, QStringLiteral("      g"), below, 15);
    EXPECT_EQ(surface->DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DisplayKinds,
                         ::testing::Values(KindCase{"NeedleOnly", NeedleOnly, true, false, true},
                                           KindCase{"ReadingOnly", ReadingOnly, false, true, false},
                                           KindCase{"Both", NeedleAndReading, true, true, false}));

TEST(WeighingScaleSheet, EachDialTakesTheGraduationOfItsOwnWeight)
{
    const auto surface =
        Drawn({{350, 5, NeedleAndReading}, {5000, 100, NeedleAndReading}, {1500, 10, NeedleAndReading}});
    const rt::DrawingLog &log = surface->log();

    const struct {
        int dial;
        QString caption;
        QString top;
        QString ninth;
        double needleDegrees;
        QString reading;
    } cases[] = {
        {0, "最小目盛　５g", "1000ｇ", " 900", 36, " 350g"},
        {1, "最小目盛　１００g", "10kg", " 9㎏", 90, " 5000g"},
        {2, "最小目盛　１０g", "２ｋｇ", " 1800", 180, " 1500g"},
    };
    for (const auto &c : cases) {
        QStringList printed;
        for (const DrawRecord &t : TextsInCell(log, c.dial))
            printed << t.text;
        EXPECT_TRUE(printed.contains(c.caption)) << c.dial;
        EXPECT_TRUE(printed.contains(c.top)) << c.dial;
        EXPECT_TRUE(printed.contains(c.ninth)) << c.dial;
        EXPECT_TRUE(printed.contains(c.reading)) << c.dial;
        EXPECT_EQ(printed.size(), 13) << c.dial;
        const std::vector<DrawRecord> needles = NeedlesOf(log, c.dial);
        ASSERT_FALSE(needles.empty()) << c.dial;
        EXPECT_EQ(needles.front().points.at(0), SheetDialCentre(c.dial)) << c.dial;
        EXPECT_TRUE(Near(needles.back().points.at(1), OnDial(c.dial, 1800, c.needleDegrees))) << c.dial;
    }
}

TEST(WeighingScaleSheet, TitleBreaksAfterFifteenCharactersAndIsNotCut)
{
    const QString letters = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり");
    ASSERT_EQ(letters.size(), 40);
    for (const int length : {15, 20, 40}) {
        const QString title = letters.left(length);
        const auto surface = Drawn({}, title);
        const rt::DrawingLog &log = surface->log();
        ExpectTextAt(log, title.left(15), {230, 400}, 15);
        int secondLines = 0;
        for (const DrawRecord &t : log.ofKind(DrawKind::Text))
            secondLines += Near(t.points.at(0), {230, 800}) ? 1 : 0;
        EXPECT_EQ(secondLines, length > 15 ? 1 : 0) << length;
        if (length > 15 && length <= 30)
            ExpectTextAt(log, title.mid(15), {230, 800}, 15);
    }
}

// A title of more than 30 characters: its second line is printed smaller to end before the
// name box, whose border no longer crosses it.
TEST(WeighingScaleSheet, ASecondTitleLineTooLongForItsPlaceEndsBeforeTheNameBox)
{
    const QString title = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり");
    const auto surface = Drawn({}, title);
    const auto second = surface->log().findText(title.mid(15));
    ASSERT_TRUE(second);
    EXPECT_TRUE(Near(second->points.at(0), {230, 800}));
    EXPECT_LT(second->fontSize, 15);
    const QRectF box = testsupport::TextBoxOf(*surface, *second);
    EXPECT_LE(box.right(), 4900);
    std::vector<DrawRecord> header;
    for (const QString &text : {title.left(15), title.mid(15), QStringLiteral("名前")})
        header.push_back(*surface->log().findText(text));
    EXPECT_TRUE(testsupport::OverlappingTexts(*surface, header).empty());
}

// The parts of a dial's needle it leaves out, in twips from the centre out to its tip at 1800:
// between the drawn parts, and after the last.
std::vector<QLineF> NeedleGaps(const rt::DrawingLog &log, int dial)
{
    std::vector<DrawRecord> parts = NeedlesOf(log, dial);
    const QPointF centre = SheetDialCentre(dial);
    if (parts.empty())
        return {};
    std::sort(parts.begin(), parts.end(), [&](const DrawRecord &a, const DrawRecord &b) {
        return QLineF(centre, a.points.at(0)).length() < QLineF(centre, b.points.at(0)).length();
    });
    QLineF direction(centre, parts.front().points.at(1));
    direction.setLength(1800);
    std::vector<QLineF> gaps;
    QPointF reached = centre;
    for (const DrawRecord &part : parts) {
        if (QLineF(reached, part.points.at(0)).length() > 0.5)
            gaps.emplace_back(reached, part.points.at(0));
        reached = part.points.at(1);
    }
    if (QLineF(reached, direction.p2()).length() > 0.5)
        gaps.emplace_back(reached, direction.p2());
    return gaps;
}

// How far a point lies from a box: 0 inside it.
double DistanceToBox(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// What a needle may leave out over one printed text, in device pixels: the text's ink, or, where
// two of its glyphs stand so close that the needle between them would read as a stroke of it
// (「11」 read 「lN」), the box round its ink: the text is read whole.
struct YieldedOver {
    QPainterPath ink;
    std::optional<QRectF> wholeBox;

    double DistanceFrom(QPointF point) const
    {
        return wholeBox ? DistanceToBox(*wholeBox, point) : testsupport::DistanceToInk(ink, point);
    }
};

// `needleWidth` in device pixels, as drawn.
YieldedOver YieldedOverText(rt::RecordingSurface &surface, const DrawRecord &text, double needleWidth)
{
    YieldedOver over{testsupport::TextInkOutline(surface, text), std::nullopt};
    const double lineHeight = testsupport::TextBoxOf(surface, text).height() * Dpi / 1440;
    if (!testsupport::CloseGlyphBlanks(over.ink, needleWidth, lineHeight).empty())
        over.wholeBox = over.ink.boundingRect();
    return over;
}

// A needle leaves a gap only over glyphs: every point of a gap lies within the room a needle
// keeps from ink (its half width and a little) of a glyph, or of the box of a text read whole,
// never in the blank between two texts, beyond a text's box or in the blank between two
// letters that stand apart, across every graduation's whole range; and no needle runs into a
// text.
TEST(WeighingScaleSheet, NeedleGapsLieOverGlyphInk)
{
    // Half the needle's width at 600 dpi (0.21 mm), the room the sheets keep from ink (a
    // thirtieth of the numeral's line, 0.2 mm), and a piece too short to print whole left out
    // between two glyphs: a needle's box grown by a millimetre is well beyond.
    constexpr double MostFromInk = 0.8 / 25.4 * Dpi;
    std::vector<Weight> weights{{7800, 100, NeedleOnly}, {60, 10, NeedleOnly}};
    for (const auto &[graduation, full] : {std::pair<short, float>{5, 1000}, {10, 2000}, {100, 10000}}) {
        for (int k = 0; k <= 50; ++k)
            weights.push_back({full * static_cast<float>(k) / 50, graduation, NeedleOnly});
    }
    int gapsSeen = 0;
    for (size_t first = 0; first < weights.size(); first += 6) {
        const std::vector<Weight> sheet(weights.begin() + first, weights.begin() + std::min(first + 6, weights.size()));
        const auto surface = Drawn(sheet);
        const rt::DrawingLog &log = surface->log();
        for (int dial = 0; dial < static_cast<int>(sheet.size()); ++dial) {
            std::vector<YieldedOver> texts;
            for (const DrawRecord &text : TextsInCell(log, dial))
                texts.push_back(YieldedOverText(*surface, text, NeedleWidth));
            for (const QLineF &gap : NeedleGaps(log, dial)) {
                ++gapsSeen;
                const QLineF onDevice(surface->ToDevice(gap.x1(), gap.y1()), surface->ToDevice(gap.x2(), gap.y2()));
                const int samples = std::max(2, static_cast<int>(onDevice.length() / 2));
                double farthest = 0;
                for (int i = 0; i <= samples; ++i) {
                    double nearest = std::numeric_limits<double>::max();
                    for (const YieldedOver &text : texts)
                        nearest = std::min(nearest, text.DistanceFrom(onDevice.pointAt(double(i) / samples)));
                    farthest = std::max(farthest, nearest);
                }
                EXPECT_LE(farthest, MostFromInk)
                    << sheet[dial].grams << " g on the " << sheet[dial].graduation << " g dial: a gap of "
                    << gap.length() / 1440 * 25.4 << " mm runs " << farthest / Dpi * 25.4 << " mm from every glyph and every box of a text read whole";
            }
        }
        const QSizeF printable(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi);
        for (const QString &fault : testsupport::PageFaults(*surface, log, printable, {QStringLiteral("●")}))
            ADD_FAILURE() << fault.toStdString();
    }
    EXPECT_GT(gapsSeen, 20) << "needles pointing at numerals";
}

} // namespace
