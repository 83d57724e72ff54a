// The weighing-scale window offscreen, driven by real clicks and keys: its opening state,
// the weight check and the dial it draws, registering by button and by Enter, emptying the
// list, the choices, and the sheet it prints.
#include "tools/measuring/weighing_scale_window.h"

#include "common/sheet_helpers.h"
#include "support/tool_window_test.h"
#include "window_driving.h"

#include <QInputMethodEvent>
#include <QTest>
#include <array>
#include <cmath>
#include <optional>

namespace {

using measuring_test::Choose;
using testsupport::Click;
using namespace measuring;
using rt::DrawKind;
using rt::DrawRecord;

// The dial's centre in twips on the window's surface; every needle line starts here and every
// OnDial probe is measured from it.
const QPointF DialCentre(5000, 1600);
// Only pixels and line records of exactly this colour count as needle; the rim and ticks are
// black.
const QColor Red(255, 0, 0);

class WeighingScaleWindow : public testsupport::ToolWindowTest {
protected:
    // Shown and active, so that its boxes take the focus and the keys.
    static Form9 &Open()
    {
        Form9 &w = rt::Windows::show<Form9>();
        // Waits up to a minute for activation; focus and key clicks sent to Text1 rely on the
        // window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 60000));
        return w;
    }
    static Form9 &Scale() { return rt::Windows::get<Form9>(); }

    // Keys for ASCII; full-width digits as an input method commits them.
    static void Type(const QString &keys)
    {
        Scale().Text1->setFocus();
        // Latin-1 and UTF-8 encodings agree only for ASCII text, so plain keys are typed as key
        // clicks, while text such as "３５０" is committed in a single input-method event.
        if (keys.toLatin1() == keys.toUtf8()) {
            QTest::keyClicks(Scale().Text1, keys);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(keys);
        QApplication::sendEvent(Scale().Text1, &commit);
    }
    static void PressEnter() { QTest::keyClick(Scale().Text1, Qt::Key_Return); }

    // Types a weight and clicks "登録".
    static void Register(const QString &weight)
    {
        // Emptying the box first makes each registration read only the newly typed weight.
        Scale().Text1->setText(QString());
        Type(weight);
        Click(Scale().Command2);
    }

    static QStringList Entries() { return measuring_test::Entries(*Scale().List1); }

    // The colour of the window's own drawing at a point in twips.
    static QColor DrawnAt(QPointF twips)
    {
        // The surface is read in pixels at 15 twips each, truncating: the centre (5000, 1600)
        // becomes pixel (333, 106).
        return Scale().surface().image().pixelColor(static_cast<int>(twips.x() / 15), static_cast<int>(twips.y() / 15));
    }

    // Whether a one-pixel line of the colour passes the point in twips (within a pixel).
    static bool DrawnNear(QPointF twips, const QColor &color)
    {
        // Checks the 3 × 3 pixels around the point, one 15-twip step each way, so a one-pixel line
        // shifted a pixel by truncation is still found.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (DrawnAt(twips + QPointF(15 * dx, 15 * dy)) == color)
                    return true;
            }
        }
        return false;
    }

    static int RedPixels()
    {
        const QImage &image = Scale().surface().image();
        int count = 0;
        // Scans the whole surface, so a count of 0 rules out a needle in any direction.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == Red ? 1 : 0;
        }
        return count;
    }

    static QPointF OnDial(double radius, double degrees)
    {
        // Same convention as DialPoint: 0 degrees right, 90 down; OnDial(1500, 270) is straight up
        // at (5000, 100).
        const double radians = degrees * M_PI / 180;
        return DialCentre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
    }

    static std::vector<DrawRecord> RedLines(const rt::DrawingLog &log)
    {
        std::vector<DrawRecord> red;
        for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
            if (line.color == Red)
                red.push_back(line);
        }
        return red;
    }
};

// Records what the window draws on itself while it lives.
class DrawingWatch : public measuring_test::DrawingWatch {
public:
    // Takes the surface of the already loaded Form9, so it must be made after Open; drawing done
    // before it, such as an earlier registration, is absent from its log.
    DrawingWatch() : measuring_test::DrawingWatch(rt::Windows::get<Form9>().surface()) {}
};

TEST_F(WeighingScaleWindow, OpensWithABareDialUnderTheFiveGramGraduation)
{
    Form9 &w = Open();

    EXPECT_EQ(w.Caption(), QStringLiteral("はかり"));
    EXPECT_DOUBLE_EQ(w.ClientWidth(), 6750);
    EXPECT_DOUBLE_EQ(w.ClientHeight(), 3705);
    EXPECT_TRUE(w.Option4->Value());
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_EQ(w.MinimumGraduation, 5);
    EXPECT_EQ(w.Label4->Caption(), QStringLiteral("最小目盛　５g"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("最大1000gまで"));
    EXPECT_EQ(w.Label5->Caption(), QString());
    EXPECT_EQ(w.Text2->Text(), QStringLiteral("はかり"));
    EXPECT_EQ(w.List1->ListCount(), 0);
    // The rim stands under the controls; no needle for an empty box.
    EXPECT_EQ(DrawnAt(OnDial(1500, 270)), QColor(Qt::black)) << "the top of the rim";
    EXPECT_EQ(DrawnAt(OnDial(1450, 90)), QColor(Qt::black)) << "the tick at 6 o'clock";
    EXPECT_EQ(RedPixels(), 0);
    // Every direct child control must lie wholly inside the 6750 × 3705 twip client area.
    for (QWidget *control : w.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w.client()->rect().contains(control->geometry())) << control->metaObject()->className();
}

TEST_F(WeighingScaleWindow, RegisteringListsTheWeightEmptiesTheBoxAndShowsTheNeedle)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));

    EXPECT_EQ(Entries(), QStringList{QStringLiteral(" 350ｇ")});
    EXPECT_EQ(w.Text1->Text(), QString());
    EXPECT_TRUE(w.Text1->hasFocus());
    EXPECT_FLOAT_EQ(w.Items.ItemWeight[0], 350);
    EXPECT_EQ(w.Items.ItemGraduation[0], 5);
    EXPECT_EQ(w.Items.ItemDisplayKind[0], NeedleOnly);
    // 350 under 5 g points at 36 degrees; the line passes radius 1000 but not 1400, and the
    // parameterised cases put its tip at 1300.
    EXPECT_TRUE(DrawnNear(OnDial(1000, 36), Red)) << "a little past four o'clock";
    EXPECT_FALSE(DrawnNear(OnDial(1400, 36), Red)) << "the needle ends at the ticks";
    EXPECT_EQ(w.Label5->Caption(), QString()) << "needle only";
}

struct PreviewCase {
    const char *name;
    int graduation; // 0, 1, 2: "５g", "１０g", "１００g"
    int kind;       // 1, 2, 3: "針のみ", "数字のみ", "両方"
    const char *typed;
    std::optional<double> needleDegrees;
    const char *reading;
    const char *entry;
};

void PrintTo(const PreviewCase &c, std::ostream *out) { *out << c.name; }

class WeighingScalePreview : public WeighingScaleWindow, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(WeighingScalePreview, RegisterChecksTheWeightAndDrawsItsNeedleAndReading)
{
    const PreviewCase &c = GetParam();
    Form9 &w = Open();
    // The graduation index 0..2 picks an option directly, while kind is 1-based like the stored
    // display kind compared below, hence kind − 1.
    Choose((std::array{w.Option4, w.Option5, w.Option6})[c.graduation]);
    Choose((std::array{w.Option1, w.Option2, w.Option3})[c.kind - 1]);
    DrawingWatch watch;

    Register(QString::fromUtf8(c.typed));

    const std::vector<DrawRecord> needles = RedLines(watch.log);
    // Kinds 1 and 3 draw exactly one red line; reading-only draws none.
    ASSERT_EQ(needles.size(), c.needleDegrees ? 1u : 0u);
    if (c.needleDegrees) {
        EXPECT_EQ(needles[0].points.at(0), DialCentre);
        const QPointF tip = needles[0].points.at(1);
        // BothAfterTheCheck traces as: 347 under 10 g is checked to 340, and 340 / 2000 × 360 − 90
        // = −28.8 degrees; reading and entry then show 340, not 347.
        const QPointF expected = OnDial(1300, *c.needleDegrees);
        EXPECT_NEAR(tip.x(), expected.x(), 0.5);
        EXPECT_NEAR(tip.y(), expected.y(), 0.5);
    }
    EXPECT_EQ(w.Label5->Caption(), QString::fromUtf8(c.reading));
    // For full-width input the reading keeps the typed digits, "３５０ｇ", while the list entry is
    // written from the number, " 350ｇ".
    EXPECT_EQ(Entries(), QStringList{QString::fromUtf8(c.entry)});
    // Relies on ScaleGraduations() listing 5, 10 and 100 g in the same order as Option4, Option5
    // and Option6.
    EXPECT_EQ(w.Items.ItemGraduation[0], ScaleGraduations()[c.graduation].grams);
    EXPECT_EQ(w.Items.ItemDisplayKind[0], c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, WeighingScalePreview,
    ::testing::Values(PreviewCase{"FullScaleIsAFullTurn", 0, 1, "1000", 270, "", " 1000ｇ"},
                      PreviewCase{"TwoKilogramScalePointsLeft", 1, 1, "1500", 180, "", " 1500ｇ"},
                      PreviewCase{"TenKilogramScalePointsDown", 2, 1, "5000", 90, "", " 5000ｇ"},
                      PreviewCase{"ReadingOnlyHasNoNeedle", 0, 2, "350", std::nullopt, "350ｇ", " 350ｇ"},
                      PreviewCase{"BothAfterTheCheck", 1, 3, "347", -28.8, "340ｇ", " 340ｇ"},
                      PreviewCase{"FullWidthDigits", 0, 3, "３５０", 36, "３５０ｇ", " 350ｇ"}));

// A weight its box's declaration does not read (beyond the full scale, letters, an exponent,
// nothing) is refused with the box's range, named by the full scale shown above it, and not
// registered; the box keeps what was typed.
TEST_F(WeighingScaleWindow, AWeightTheBoxDoesNotReadIsRefusedAndNotRegistered)
{
    Form9 &w = Open();
    // "1001" passes CheckedWeight unchanged yet is refused here, so the box's own range decides;
    // each attempt must add exactly one message and register nothing.
    for (const char *typed : {"1001", "abc", "1e2", ""}) {
        SCOPED_TRACE(typed);
        const qsizetype told = boxes.texts().size();
        Register(QString::fromUtf8(typed));
        ASSERT_EQ(boxes.texts().size(), told + 1);
        EXPECT_EQ(boxes.texts().back(),
                  QStringLiteral("「最大1000gまで」には 0 から 1000 までの数（小数第1位まで）を入れてください。"));
        EXPECT_EQ(w.Text1->Text(), QString::fromUtf8(typed));
    }
    EXPECT_EQ(Entries(), QStringList());
    EXPECT_EQ(w.List1->ListCount(), 0);
}

TEST_F(WeighingScaleWindow, EnterRegistersWithoutDrawingTheDialAgain)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    // Started after the first registration, so only what Enter draws would be logged.
    DrawingWatch watch;

    Type(QStringLiteral("503"));
    // Enter still checks the weight, 503 under 5 g becoming 500, yet logs no drawing, and the
    // needle drawn by the button stays on the surface.
    PressEnter();

    EXPECT_TRUE(watch.log.records().empty());
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral(" 350ｇ"), QStringLiteral(" 500ｇ")})) << "checked all the same";
    EXPECT_EQ(w.Text1->Text(), QString());
    EXPECT_TRUE(DrawnNear(OnDial(1000, 36), Red)) << "the needle drawn before stays";
}

TEST_F(WeighingScaleWindow, ASeventhWeightIsNotRegistered)
{
    Form9 &w = Open();
    for (int k = 1; k <= 6; ++k)
        Register(QString::number(100 * k));
    ASSERT_EQ(w.List1->ListCount(), 6);
    {
        DrawingWatch watch;
        // With six slots full the button still draws and empties the box; only the list and slots
        // refuse the weight.
        Register(QStringLiteral("700"));
        EXPECT_FALSE(RedLines(watch.log).empty()) << "the button still draws the dial";
    }
    EXPECT_EQ(w.List1->ListCount(), 6);
    EXPECT_EQ(w.Text1->Text(), QString()) << "the button empties the box";

    Type(QStringLiteral("800"));
    // Unlike the button, Enter on a full list neither empties the box nor writes the spare slot 6.
    PressEnter();
    EXPECT_EQ(w.List1->ListCount(), 6);
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("800")) << "Enter leaves it as typed";
    EXPECT_FLOAT_EQ(w.Items.ItemWeight[6], 0);
}

TEST_F(WeighingScaleWindow, EmptyingTheListRedrawsAndStartsAgainFromTheFirstSlot)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    Choose(w.Option6);
    Register(QStringLiteral("5000"));
    Type(QStringLiteral("700"));
    {
        DrawingWatch watch;
        // Command3 starts with a Clear, then draws one needle for the weight still in the box, 700
        // under the 100 g graduation, as it empties the list.
        Click(w.Command3);
        ASSERT_FALSE(watch.log.records().empty());
        EXPECT_EQ(watch.log.records().front().kind, DrawKind::Clear);
        EXPECT_EQ(RedLines(watch.log).size(), 1u) << "the box's weight";
    }
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_EQ(w.Items.ItemGraduation[1], 0) << "a dial without a weight prints bare";

    // The 100 g choice survives emptying: 40 goes down to 0 and lands in slot 0 under graduation
    // 100.
    Register(QStringLiteral("40"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral(" 0ｇ")}) << "40 under 100 g goes down to 0";
    EXPECT_EQ(w.Items.Count(), 1);
    EXPECT_EQ(w.Items.ItemGraduation[0], 100);
}

TEST_F(WeighingScaleWindow, ChoicesShowAtOnceButReachTheDialOnlyAtTheNextRegistration)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    {
        DrawingWatch watch;
        // Choosing options logs no drawing, yet the labels and MinimumGraduation change at once
        // and Text1 keeps the focus.
        Choose(w.Option6);
        Choose(w.Option3);
        EXPECT_TRUE(watch.log.records().empty());
    }
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("最大１０kgまで"));
    EXPECT_EQ(w.Label4->Caption(), QStringLiteral("最小目盛　１００g"));
    EXPECT_EQ(w.MinimumGraduation, 100);
    EXPECT_TRUE(w.Text1->hasFocus());
    EXPECT_EQ(w.Label5->Caption(), QString());

    Register(QStringLiteral("5000"));
    EXPECT_EQ(w.Label5->Caption(), QStringLiteral("5000ｇ"));
    // Each slot keeps the graduation chosen when it was registered.
    EXPECT_EQ(w.Items.ItemGraduation[0], 5) << "the first keeps its own";
    EXPECT_EQ(w.Items.ItemGraduation[1], 100);
    EXPECT_EQ(w.Items.ItemDisplayKind[1], NeedleAndReading);

    Choose(w.Option5);
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("最大２kgまで"));
    EXPECT_EQ(w.Label4->Caption(), QStringLiteral("最小目盛　１０g"));
}

TEST_F(WeighingScaleWindow, ClosedAndOpenedAgainItStartsAfresh)
{
    Form9 &first = Open();
    Choose(first.Option6);
    Register(QStringLiteral("500"));
    first.close();

    Form9 &fresh = Open();
    EXPECT_EQ(fresh.List1->ListCount(), 0);
    EXPECT_EQ(fresh.Items.Count(), 0);
    EXPECT_TRUE(fresh.Option4->Value());
    EXPECT_EQ(fresh.MinimumGraduation, 5);
    // Exactly one loaded window, and a fresh one at 5 g with an empty list, shows closing dropped
    // the first rather than hiding it.
    EXPECT_EQ(rt::Windows::loaded().size(), 1u);
}

// ---- the sheet

TEST_F(WeighingScaleWindow, PrintsThePortraitSheetOfTheRegisteredWeightsThenEmptiesTheList)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    Choose(w.Option2);
    Register(QStringLiteral("250"));
    w.Text2->setText(QStringLiteral("おもさをよもう"));

    Click(w.Command1);

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleTwips);
    EXPECT_EQ(printer().DrawWidth(), 1);
    const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    // The first line runs from (4900, 100) to 600 twips short of the page width at width 3, while
    // DrawWidth reads 1 once printing is done.
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{4900, 100}, {printer().Width() - 600, 100}}));
    EXPECT_EQ(lines[0].width, 3);
    const std::vector<QString> printed = page.texts();
    const QStringList texts(printed.begin(), printed.end());
    EXPECT_TRUE(texts.contains(QStringLiteral("おもさをよもう")));
    // 350 g was registered needle-only and prints blanks before its g; 250 g, reading-only, prints
    // " 250g"; both sit under 5 g, so the top text "1000ｇ" appears twice.
    EXPECT_EQ(texts.count(QStringLiteral("      g")), 1) << "the needle of 350 g";
    EXPECT_EQ(texts.count(QStringLiteral(" 250g")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("1000ｇ")), 2);
    EXPECT_EQ(w.List1->ListCount(), 0);
    // Printing clears the list and slots as Command3 does, but keeps the title typed in Text2.
    EXPECT_EQ(w.Items.ItemGraduation[0], 0);
    EXPECT_EQ(w.Text2->Text(), QStringLiteral("おもさをよもう"));
}

TEST_F(WeighingScaleWindow, AFailedPrintTellsTheTeacherAndKeepsTheWeights)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    Register(QStringLiteral("500"));
    for (const int failAfter : {0, 300}) {
        // Two failure points are tried; each must leave no document open, show the printer message
        // once, and keep both entries and both slots.
        printer().SimulateFailure(failAfter);
        Click(w.Command1);
        EXPECT_FALSE(printer().DocumentOpen());
    }
    EXPECT_EQ(boxes.texts(), (QStringList{rt::PrinterNotSetMessage, rt::PrinterNotSetMessage}));
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral(" 350ｇ"), QStringLiteral(" 500ｇ")}));
    EXPECT_EQ(w.Items.Count(), 2);

    printer().SimulateFailure(std::nullopt);
    Click(w.Command1);
    // Only the third click, with failure switched off, produces a job, and the list empties only
    // then.
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].pages[0].texts().size(), 2 + 6 + 2 * 11 + 2 + 1u) << "both weights printed";
    EXPECT_EQ(w.List1->ListCount(), 0);
}

TEST_F(WeighingScaleWindow, PdfOfEveryGraduationAndKindReadsBack)
{
    Form9 &w = Open();
    Register(QStringLiteral("350"));
    Choose(w.Option5);
    Choose(w.Option2);
    Register(QStringLiteral("1500"));
    Choose(w.Option6);
    Choose(w.Option3);
    Register(QStringLiteral("7300"));
    PrintToPdf();

    Click(w.Command1);

    // Blanks are stripped from the extracted text, so "最小目盛１００g" matches the caption without its
    // full-width space.
    const QString text = testsupport::WithoutBlanks(LastPdfText());
    for (const QString &expected : {QStringLiteral("はかり"), QStringLiteral("名前"), QStringLiteral("1000ｇ"),
                                    QStringLiteral("２ｋｇ"), QStringLiteral("10kg"), QStringLiteral("1500g"),
                                    QStringLiteral("7300g"), QStringLiteral("最小目盛１００g"),
                                    QStringLiteral("TAKIBI工房")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // 350 g was registered needle-only, so no reading for it is printed.
    EXPECT_FALSE(text.contains(QStringLiteral("350g"))) << "a needle only";
    EXPECT_EQ(w.List1->ListCount(), 0);
}

} // namespace
