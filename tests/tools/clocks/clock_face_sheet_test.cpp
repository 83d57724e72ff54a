// The clock-face worksheet as drawn on a recording surface the size of an A4 printable
// area: the six faces, and what each kind of registered time adds to its face.
#include "tools/clocks/clock_face_sheet.h"

#include "common/drawing/recording_surface.h"
#include "common/numbers.h"
#include "support/circle_fit.h"
#include "support/sheet_audit.h"
#include "support/text_boxes.h"

#include <QLineF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace clocks;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double PrintableWidth = 11426; // A4 less 240-twip margins
constexpr double PrintableHeight = 16358;
constexpr double Dpi = 600;

std::unique_ptr<rt::RecordingSurface> A4Surface()
{
    auto surface = std::make_unique<rt::RecordingSurface>(
        QSizeF(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi), Dpi);
    surface->SetScaleMode(rt::ScaleTwips);
    return surface;
}

std::unique_ptr<rt::RecordingSurface> Drawn(std::vector<RegisteredTime> times)
{
    auto surface = A4Surface();
    DrawClockFaceSheet(*surface, {std::move(times)});
    return surface;
}

std::vector<DrawRecord> LinesOfWidth(const rt::DrawingLog &log, int width)
{
    std::vector<DrawRecord> lines;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        if (line.width == width)
            lines.push_back(line);
    }
    return lines;
}

std::vector<DrawRecord> TextsOf(const rt::DrawingLog &log, const QString &text)
{
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : log.ofKind(DrawKind::Text)) {
        if (record.text == text)
            found.push_back(record);
    }
    return found;
}

void ExpectPoint(QPointF actual, double x, double y, const char *what)
{
    EXPECT_NEAR(actual.x(), x, 0.5) << what;
    EXPECT_NEAR(actual.y(), y, 0.5) << what;
}

void ExpectText(const rt::DrawingLog &log, const QString &text, double x, double y, double size)
{
    const std::vector<DrawRecord> found = TextsOf(log, text);
    ASSERT_EQ(found.size(), 1u) << text.toStdString();
    ExpectPoint(found[0].points.at(0), x, y, qPrintable(text));
    EXPECT_EQ(found[0].fontSize, size) << text.toStdString();
}

// A comment stands at its place above the face, 1200 twips left of the centre and 2100 above
// it, or, where it would reach over the minute numbers, higher by the least that parts them:
// its box clear of every number's box and, when moved, its foot on the top of one of them.
void ExpectComment(rt::RecordingSurface &surface, const DrawRecord &found, QPointF centre)
{
    const QString &comment = found.text;
    const QRectF box = testsupport::TextBoxOf(surface, found);
    EXPECT_NEAR(box.left(), centre.x() - 1200, 0.5);
    EXPECT_LE(box.top(), centre.y() - 2100 + 0.5);
    bool footOnANumber = false;
    for (int n = 1; n <= 60; ++n) {
        for (const DrawRecord &number : TextsOf(surface.log(), rt::Str(n))) {
            const QRectF numberBox = testsupport::TextBoxOf(surface, number);
            if (QLineF(numberBox.center(), centre).length() > 2000)
                continue; // another face's number
            EXPECT_FALSE(testsupport::Overlap(box, numberBox)) << comment.toStdString() << " on " << n;
            footOnANumber = footOnANumber || std::abs(box.bottom() - numberBox.top()) < 0.5;
        }
    }
    if (box.top() < centre.y() - 2100 - 0.5) {
        EXPECT_TRUE(footOnANumber) << comment.toStdString() << " moved further than parts it from the numbers";
    }
}

// Whether p lies on the ray from `centre` through `through`, within half a twip.
bool OnTheRay(QPointF centre, QPointF through, QPointF p)
{
    const QPointF direction = through - centre;
    const QPointF d = p - centre;
    const double length = std::hypot(direction.x(), direction.y());
    return std::abs(direction.x() * d.y() - direction.y() * d.x()) / length < 0.5 &&
           direction.x() * d.x() + direction.y() * d.y() > 0;
}

// The hands: the lines drawn out of the face centre, each ending at its tip. A hand that passes
// over an hour number is drawn in parts along one ray, one after the other, with a gap over it.
std::vector<DrawRecord> HandsFrom(const rt::DrawingLog &log, QPointF centre)
{
    std::vector<DrawRecord> hands;
    bool drawingAHand = false;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        if (line.points.at(0) == centre) {
            hands.push_back(line);
            drawingAHand = true;
        } else if (drawingAHand && line.width == hands.back().width &&
                   OnTheRay(centre, hands.back().points.at(1), line.points.at(0))) {
            hands.back().points[1] = line.points.at(1);
        } else {
            drawingAHand = false;
        }
    }
    return hands;
}

TEST(ClockFaceSheet, EmptyListGivesSixCompleteFacesWithoutHands)
{
    const auto surface = Drawn({});
    const rt::DrawingLog &log = surface->log();

    const std::vector<DrawRecord> rims = log.ofKind(DrawKind::Circle);
    ASSERT_EQ(rims.size(), 6u);
    const std::vector<QPointF> centres = {{2500, 3500},  {2500, 8500},  {2500, 13500},
                                          {8500, 3500},  {8500, 8500},  {8500, 13500}};
    for (size_t i = 0; i < rims.size(); ++i) {
        EXPECT_EQ(rims[i].points.at(0), centres[i]) << "column by column";
        EXPECT_EQ(rims[i].radius, 1700);
        EXPECT_EQ(rims[i].width, 10);
    }
    EXPECT_EQ(LinesOfWidth(log, 10).size(), 6u * (60 + 12)) << "ticks only";
    EXPECT_TRUE(LinesOfWidth(log, 20).empty());
    for (const QPointF &centre : centres)
        EXPECT_TRUE(HandsFrom(log, centre).empty());
    EXPECT_EQ(TextsOf(log, QStringLiteral("●")).size(), 6u);
    EXPECT_EQ(TextsOf(log, QStringLiteral(" 12")).size(), 12u) << "numeral 12 and minute 12 on every face";
    EXPECT_EQ(TextsOf(log, QStringLiteral(" 60")).size(), 6u);
    EXPECT_TRUE(TextsOf(log, AnswerBlank).empty());
    ExpectText(log, QStringLiteral("時計（とけい）"), 230, 400, 20);
    ExpectText(log, QStringLiteral("なまえ"), 5000, 400, 20);
    ExpectText(log, QStringLiteral("TAKIBI工房  "), surface->ScaleWidth() - 1300, 15500, 10);
    EXPECT_EQ(surface->DrawWidth(), 1);
}

TEST(ClockFaceSheet, FaceMarksStandWhereTheirAnglesPutThem)
{
    const auto surface = Drawn({});
    const rt::DrawingLog &log = surface->log();

    // Numeral 3 and minute number 15 point to 3 o'clock from the top-left face, numeral 12
    // straight above the centre, each with its ink centred on its ring: the hour numbers' ring
    // no farther out than laid out (1350), nearer by what keeps them off the ticks, the minute
    // numbers' no nearer than 1800. Measured from the ink, in twips.
    const auto inkCentre = [&](const QString &text, double size) {
        for (const DrawRecord &record : TextsOf(log, text)) {
            if (record.fontSize == size)
                return testsupport::DeviceExtent(*surface, record).center() / Dpi * 1440;
        }
        ADD_FAILURE() << text.toStdString() << " at " << size << " pt not drawn";
        return QPointF();
    };
    const QPointF three = inkCentre(QStringLiteral(" 3"), 15);
    const double hourRing = three.x() - 2500;
    EXPECT_LE(hourRing, 1350 + 5);
    EXPECT_GE(hourRing, 1250);
    EXPECT_NEAR(three.y(), 3500, 5) << "numeral 3";
    const QPointF twelve = inkCentre(QStringLiteral(" 12"), 15);
    EXPECT_NEAR(twelve.x(), 2500, 5) << "numeral 12";
    EXPECT_NEAR(twelve.y(), 3500 - hourRing, 5) << "numeral 12";
    const QPointF fifteen = inkCentre(QStringLiteral(" 15"), 6);
    const double minuteRing = fifteen.x() - 2500;
    EXPECT_GE(minuteRing, 1800 - 5);
    EXPECT_LE(minuteRing, 1900);
    EXPECT_NEAR(fifteen.y(), 3500, 5) << "minute 15";

    // The first hour tick points to 3 o'clock, from 1500 out to the rim.
    const std::vector<DrawRecord> ticks = LinesOfWidth(log, 10);
    const DrawRecord &firstMinuteTick = ticks.at(0);
    ExpectPoint(firstMinuteTick.points.at(0), 2500 + 1600, 3500, "minute tick start");
    ExpectPoint(firstMinuteTick.points.at(1), 2500 + 1700, 3500, "minute tick end");
    const DrawRecord &firstHourTick = ticks.at(6 * 60);
    ExpectPoint(firstHourTick.points.at(0), 2500 + 1500, 3500, "hour tick start");
}

// The hour numbers stand on one circle round the centre, and the minute numbers on another:
// where one number must move off a tick or the rim, its whole ring moves with it. Measured
// from the numbers' ink on the first face, every number of a ring together.
TEST(ClockFaceSheet, EachRingOfNumbersStaysACircle)
{
    const auto surface = Drawn({});
    const struct {
        const char *ring;
        int first, last;
        double points;
    } rings[] = {{"hour numbers 1 to 12", 1, 12, 15}, {"minute numbers 1 to 60", 1, 60, 6}};
    for (const auto &ring : rings) {
        std::vector<QPointF> inks;
        for (int n = ring.first; n <= ring.last; ++n) {
            const std::vector<DrawRecord> texts = TextsOf(surface->log(), rt::Str(n));
            const auto first = std::find_if(texts.begin(), texts.end(),
                                            [&](const DrawRecord &text) { return text.fontSize == ring.points; });
            ASSERT_NE(first, texts.end()) << ring.ring << " " << n;
            inks.push_back(testsupport::DeviceExtent(*surface, *first).center() / Dpi * 25.4);
        }
        EXPECT_LE(testsupport::StrayFromCircle(inks), 0.2) << ring.ring << ": millimetres off their circle";
    }
}

TEST(ClockFaceSheet, CentreDotIsCentredByTheWidthOfAKanaAtTenPoints)
{
    const auto surface = Drawn({});
    auto measure = A4Surface();
    measure->SetFontSize(10);
    const double w = measure->TextWidth(QStringLiteral("あ"));
    ASSERT_GT(w, 100);
    const DrawRecord dot = TextsOf(surface->log(), QStringLiteral("●")).at(0);
    ExpectPoint(dot.points.at(0), 2500 - w / 2, 3500 - w / 2, "centre dot");
    EXPECT_EQ(dot.fontSize, 10);
}

TEST(ClockFaceSheet, ThreeOClockHandsOnlyGetsHandsBlankAndComment)
{
    const auto surface = Drawn({{3, 0, QStringLiteral("おやつ"), HandsOnly}});
    const rt::DrawingLog &log = surface->log();

    const std::vector<DrawRecord> hands = HandsFrom(log, {2500, 3500});
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0].width, 10);
    ExpectPoint(hands[0].points.at(1), 2500, 2000, "minute hand straight up");
    EXPECT_GT(LinesOfWidth(log, 10).size(), 1u) << "the minute hand leaves a gap over the 12";
    EXPECT_EQ(hands[1].width, 20);
    ExpectPoint(hands[1].points.at(1), 3200, 3500, "hour hand to the right");
    ExpectText(log, AnswerBlank, 1800, 5500, 15);
    ExpectComment(*surface, TextsOf(surface->log(), QStringLiteral("おやつ")).at(0), {2500, 3500});
    EXPECT_TRUE(TextsOf(log, QStringLiteral(" 3時 0分")).empty());
}

TEST(ClockFaceSheet, HalfPastTwelveBothGetsTextAndHandHalfwayToOne)
{
    const auto surface = Drawn({{1, 0, QString(), NothingRegistered}, {12, 30, QStringLiteral("ひるやすみ"), HandsAndText}});
    const rt::DrawingLog &log = surface->log();
    const QPointF centre = FaceCentre(1);
    ASSERT_EQ(centre, QPointF(8500, 3500));

    ExpectText(log, QStringLiteral(" 12時 30分"), 8500 - 700, 3500 + 2000, 15);
    ExpectComment(*surface, TextsOf(surface->log(), QStringLiteral("ひるやすみ")).at(0), centre);
    const std::vector<DrawRecord> hands = HandsFrom(log, centre);
    ASSERT_EQ(hands.size(), 2u);
    ExpectPoint(hands[0].points.at(1), 8500, 3500 + 1500, "minute hand straight down");
    const double a = 285 * M_PI / 180; // 15 degrees past 12 o'clock
    ExpectPoint(hands[1].points.at(1), 8500 + 700 * std::cos(a), 3500 + 700 * std::sin(a), "hour hand");
    EXPECT_TRUE(HandsFrom(log, FaceCentre(0)).empty()) << "a place marked as nothing registered adds nothing";
}

TEST(ClockFaceSheet, TimeTextOnlyPrintsNoHands)
{
    const auto surface = Drawn({{7, 45, QStringLiteral("下校"), TimeTextOnly}});
    const rt::DrawingLog &log = surface->log();
    EXPECT_TRUE(HandsFrom(log, FaceCentre(0)).empty());
    EXPECT_TRUE(LinesOfWidth(log, 20).empty());
    ExpectText(log, QStringLiteral(" 7時 45分"), 1800, 5500, 15);
    ExpectComment(*surface, TextsOf(surface->log(), QStringLiteral("下校")).at(0), {2500, 3500});
}

TEST(ClockFaceSheet, SixthPlaceGoesBottomRight)
{
    std::vector<RegisteredTime> times(6, {6, 0, QString(), HandsOnly});
    times[5] = {9, 0, QStringLiteral("last"), TimeTextOnly};
    const auto surface = Drawn(times);
    ExpectText(surface->log(), QStringLiteral(" 9時 0分"), 8500 - 700, 13500 + 2000, 15);
    ExpectComment(*surface, TextsOf(surface->log(), QStringLiteral("last")).at(0), {8500, 13500});
    EXPECT_EQ(TextsOf(surface->log(), AnswerBlank).size(), 5u);
}

} // namespace

namespace {

const QString LongComment = QStringLiteral("みぎがわのとけいにもながいせつめいをかいてみます");

TEST(ClockFaceSheet, ALongCommentShrinksToStayAboveItsOwnFaceAndOnThePaper)
{
    const auto surface = Drawn({{3, 0, LongComment, HandsOnly}, {4, 0, LongComment, HandsOnly}});
    const std::vector<DrawRecord> comments = TextsOf(surface->log(), LongComment);
    ASSERT_EQ(comments.size(), 2u);
    for (int place = 0; place < 2; ++place) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        const DrawRecord &comment = comments[static_cast<size_t>(place)];
        ExpectComment(*surface, comment, FaceCentre(place));
        EXPECT_LT(comment.fontSize, 15);
        const QRectF box = testsupport::TextBoxOf(*surface, comment);
        EXPECT_TRUE(testsupport::Inside(box, QRectF(0, 0, PrintableWidth, PrintableHeight)));
        EXPECT_LE(box.right(), FaceCentre(place).x() - 1200 + 6000) << "ends before the next comment's place";
    }
    EXPECT_TRUE(testsupport::OverlappingTexts(*surface, comments).empty());
}

} // namespace

namespace {

// The minute hand over the hour numbers in turn (through 「12」, 「1」 ... 「11」): on the page as
// printed, no hand runs into a
// number's glyphs or keeps less than a line's room from them, nor shows where it would read as a
// stroke of the number (between the close digits of 「11」, in the counter of 「6」).
TEST(ClockFaceSheet, HandsOverEveryNumberLeaveItWholeOnThePrintedPage)
{
    for (const std::vector<double> &page : {std::vector<double>{0, 5, 10, 15, 20, 25}, {30, 35, 40, 45, 50, 55}}) {
        std::vector<RegisteredTime> times;
        for (const double minutes : page)
            times.push_back({6, minutes, QString(), HandsOnly});
        const auto surface = Drawn(times);
        const QSizeF printable(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi);
        for (const QString &fault : testsupport::PageFaults(*surface, surface->log(), printable, {QStringLiteral("●")}))
            ADD_FAILURE() << "minute hands from " << page.front() << ": " << fault.toStdString();
    }
}

} // namespace
