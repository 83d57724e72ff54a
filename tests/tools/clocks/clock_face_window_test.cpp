// The clock window offscreen: its opening state, the switch between its two modes, the
// registrations and the preview, the sheet it prints, and the world clock's tick, city,
// summer time and hour steps.
#include "tools/clocks/clock_face_window.h"

#include "support/scripted_services.h"
#include "tools/clocks/clock_face_sheet.h"
#include "support/tool_window_test.h"
#include "support/ways_in.h"

#include <QTest>
#include <cmath>

namespace {

using namespace clocks;

// The message the window is expected to show when the printer fails to open.
const QString PrinterNotSet = QStringLiteral("プリンターを設定してください");

// Open shows the window through rt::Windows, and Clock returns that same instance, so every helper
// below acts on the window the test opened.
class ClockWindow : public testsupport::ToolWindowTest {
protected:
    static Form8 &Open() { return rt::Windows::show<Form8>(); }
    static Form8 &Clock() { return rt::Windows::get<Form8>(); }

    // This is the widget's centre in its parent's coordinates, taken from its geometry.
    static QPointF CentreOf(const QWidget &w) { return QRectF(w.geometry()).center(); }

    // The direction of a hand on screen, in degrees clockwise from 12 o'clock (0 .. 360).
    static double Direction(const rt::Line &hand)
    {
        // Screen y grows downward, so atan2(dx, Y1 - Y2) gives 0 for a hand pointing up and 90 for
        // one pointing right. A hand pointing left gives -90, which becomes 270 below.
        const double degrees = std::atan2(hand.X2() - hand.X1(), hand.Y1() - hand.Y2()) * 180 / M_PI;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    // How far apart two directions are, in degrees (0 .. 180).
    static double Apart(double a, double b)
    {
        // This is the shorter way round the circle. For 350 and 10, fmod gives 340, and min(340,
        // 20) is 20.
        const double d = std::fmod(std::fabs(a - b), 360.0);
        return std::min(d, 360 - d);
    }

    static double Length(const rt::Line &hand) { return std::hypot(hand.X2() - hand.X1(), hand.Y2() - hand.Y1()); }

    // A failed ASSERT here returns only from this helper, so a missing item fails the test while
    // the caller goes on.
    static void Pick(rt::ComboBox &combo, const QString &item)
    {
        const int index = combo.findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        ASSERT_TRUE(combo.setListIndex(index));
    }

    // Combo2 holds the hour, Combo3 the tens digit and Combo4 the units digit. For example, "03",
    // "0", "5" lists as " 3時 5分".
    static void SetTime(const QString &hour, const QString &tens, const QString &units)
    {
        Pick(*Clock().Combo2, hour);
        Pick(*Clock().Combo3, tens);
        Pick(*Clock().Combo4, units);
    }

    // This sets the kind option, then the comment, then clicks Command5, the way a user registers
    // a time. Option3 registers as HandsAndText.
    static void Register(const QString &comment, rt::OptionButton *kind)
    {
        kind->setValue(true);
        Clock().Text1->setText(comment);
        Clock().Command5->click();
    }

    // Rows returns the strings List1 shows, not the stored registrations.
    static QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < Clock().List1->ListCount(); ++i)
            rows << Clock().List1->List(i);
        return rows;
    }

    // Clicks the centre of the row's rectangle in the viewport, so removal goes through the real
    // mouse path.
    static void ClickRow(rt::ListBox &list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    // A mouse click on the window between the two dials, where no control stands.
    static void ClickBetweenDials(Qt::MouseButton button)
    {
        // The midpoint of the two hour hands' start points, at the left hand's starting height,
        // converted from twips to pixels for the click.
        const rt::Line &left = *Clock().Ji;
        const rt::Line &right = *Clock().Ji2;
        const QPoint between(rt::TwipsToPixels((left.X1() + right.X1()) / 2), rt::TwipsToPixels(left.Y1()));
        QTest::mouseClick(Clock().client(), button, {}, between);
    }

    // isHidden reads the widget's own hidden flag, so this check works offscreen, where isVisible
    // would also depend on the parents.
    static bool Shown(const QWidget *w) { return !w->isHidden(); }

    // The first group shows only in clock-face mode and the second only in world mode. Ji, Hun,
    // Suuji[12] and Image1 show in both modes, and Timer1 runs only in world mode.
    static void ExpectFaceMode(bool on)
    {
        Form8 &w = Clock();
        for (const QWidget *control : {static_cast<QWidget *>(w.Combo2), static_cast<QWidget *>(w.Combo3),
                                       static_cast<QWidget *>(w.Combo4), static_cast<QWidget *>(w.Command5),
                                       static_cast<QWidget *>(w.Command6), static_cast<QWidget *>(w.Frame1),
                                       static_cast<QWidget *>(w.List1), static_cast<QWidget *>(w.Text1),
                                       static_cast<QWidget *>(w.Label8), static_cast<QWidget *>(w.Command4)})
            EXPECT_EQ(Shown(control), on) << control->metaObject()->className();
        for (const QWidget *control : {static_cast<QWidget *>(w.Command1), static_cast<QWidget *>(w.Command2),
                                       static_cast<QWidget *>(w.Combo1), static_cast<QWidget *>(w.Label1),
                                       static_cast<QWidget *>(w.Label3), static_cast<QWidget *>(w.Byou),
                                       static_cast<QWidget *>(w.Ji2), static_cast<QWidget *>(w.Shape2[1]),
                                       static_cast<QWidget *>(w.Suuji2[12]), static_cast<QWidget *>(w.dot[60])})
            EXPECT_EQ(Shown(control), !on) << control->metaObject()->className();
        EXPECT_TRUE(Shown(w.Ji)) << "the left dial's hands show in both modes";
        EXPECT_TRUE(Shown(w.Hun));
        EXPECT_TRUE(Shown(w.Suuji[12]));
        EXPECT_TRUE(Shown(w.Image1));
        EXPECT_EQ(w.Timer1->Enabled(), !on);
    }

    static void ExpectNothingRegistered()
    {
        for (int place = 0; place < ClockFaceRegistrations::MaxRows; ++place)
            EXPECT_EQ(Clock().Registrations.RegisteredKinds[place], NothingRegistered) << place;
    }
};

// ---- opening and the two modes

TEST_F(ClockWindow, OpensInTheClockFaceModeWithTheLeftDialBuilt)
{
    Form8 &w = Open();
    EXPECT_EQ(w.Caption(), QStringLiteral("時計文字盤印刷"));
    EXPECT_EQ(w.Command3->Caption(), QStringLiteral("ぽかぽか世界時計へ"));
    ExpectFaceMode(true);
    ExpectNothingRegistered();
    // Index 0 of each control array is a hidden template. Numerals 1 to 12 and dots 1 to 60 follow
    // it.
    EXPECT_EQ(w.Suuji.indices().size(), 13u) << "template and 12 numerals";
    EXPECT_EQ(w.dot2.indices().size(), 61u) << "template and 60 dots";
    EXPECT_FALSE(Shown(w.Suuji[0]));
    EXPECT_EQ(w.Suuji[7]->Caption(), QStringLiteral("7"));
    EXPECT_EQ(w.Combo2->Text(), QString());
    EXPECT_EQ(w.Combo3->Text(), QStringLiteral("0"));
    EXPECT_EQ(w.Combo4->Text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Option1->Value());
    // Combo1 starts with 83 items and shows its prompt text rather than a city.
    EXPECT_EQ(w.Combo1->ListCount(), 83);
    EXPECT_EQ(w.Combo1->Text(), QStringLiteral("Select City"));
}

TEST_F(ClockWindow, NumeralsAndDotsStandRoundTheDialCentre)
{
    Form8 &w = Open();
    // The left dial pairs Image1 with Suuji and dot2, and the right dial pairs Image2 with Suuji2
    // and dot. The 50-pixel margins make sure 3, 12 and 60 really stand off the centre.
    for (const auto &[centre, numerals, dots] :
         {std::tuple{CentreOf(*w.Image1), &w.Suuji, &w.dot2}, std::tuple{CentreOf(*w.Image2), &w.Suuji2, &w.dot}}) {
        const QPointF three = CentreOf(*(*numerals)[3]);
        const QPointF twelve = CentreOf(*(*numerals)[12]);
        const QPointF sixty = CentreOf(*(*dots)[60]);
        EXPECT_NEAR(three.y(), centre.y(), 1.0) << "3 on the horizontal through the centre";
        EXPECT_GT(three.x(), centre.x() + 50);
        EXPECT_NEAR(twelve.x(), centre.x(), 1.0) << "12 straight above";
        EXPECT_LT(twelve.y(), centre.y() - 50);
        EXPECT_NEAR(sixty.x(), centre.x(), 1.0);
        EXPECT_LT(sixty.y(), centre.y() - 50);
    }
}

TEST_F(ClockWindow, TwoSwitchesComeBackWithAnEmptyList)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("03"), QStringLiteral("0"), QStringLiteral("5"));
    Register(QStringLiteral("a"), w.Option2);
    ASSERT_EQ(w.List1->ListCount(), 1);

    // Leaving clock-face mode resets every kind to NothingRegistered and empties the list.
    w.Command3->click();
    EXPECT_EQ(w.Caption(), QStringLiteral("おまけ・・・ぽかぽか世界時計"));
    EXPECT_EQ(w.Command3->Caption(), QStringLiteral("GOTO PRINT"));
    ExpectFaceMode(false);
    ExpectNothingRegistered();
    EXPECT_TRUE(Shown(w.Image2));
    EXPECT_FALSE(Shown(w.Image5));

    w.Command3->click();
    EXPECT_EQ(w.Caption(), QStringLiteral("時計文字盤印刷"));
    ExpectFaceMode(true);
    ExpectNothingRegistered();
    EXPECT_EQ(w.List1->ListCount(), 0);
    // The time combos and the option buttons survive the round trip, even though the registrations
    // do not.
    EXPECT_EQ(w.Combo2->Text(), QStringLiteral("03")) << "the time controls keep their contents";
    EXPECT_TRUE(w.Option2->Value());

    // After the round trip, a new registration takes place 0, so no earlier row comes back.
    Register(QStringLiteral("b"), w.Option1);
    ASSERT_EQ(w.Registrations.Count(), 1);
    EXPECT_EQ(w.Registrations.Rows()[0].comment, QStringLiteral("b"));
}

TEST_F(ClockWindow, SummerTimeSurvivesARoundTripWithItsPicture)
{
    Form8 &w = Open();
    w.Command3->click();
    // Command2 toggles summer time. It switches the caption, swaps Image2 for Image5, and turns
    // numeral 5 on the right dial red.
    w.Command2->click();
    EXPECT_EQ(w.Command2->Caption(), QStringLiteral("RegularTime"));
    EXPECT_TRUE(Shown(w.Image5));
    EXPECT_FALSE(Shown(w.Image2));
    EXPECT_EQ(w.Suuji2[5]->ForeColor(), QColor(255, 0, 0));

    // In clock-face mode neither picture shows, but the summer-time state stays, so Image5 comes
    // back on return.
    w.Command3->click();
    EXPECT_FALSE(Shown(w.Image5));
    EXPECT_FALSE(Shown(w.Image2));
    w.Command3->click();
    EXPECT_TRUE(Shown(w.Image5));
    EXPECT_FALSE(Shown(w.Image2));
    EXPECT_EQ(w.Command2->Caption(), QStringLiteral("RegularTime"));

    w.Command2->click();
    EXPECT_EQ(w.Command2->Caption(), QStringLiteral("SummerTime"));
    EXPECT_TRUE(Shown(w.Image2));
    EXPECT_FALSE(Shown(w.Image5));
    EXPECT_EQ(w.Suuji2[5]->ForeColor(), QColor(0, 0, 255));
}

// ---- clock-face mode

TEST_F(ClockWindow, PickingTheTimeTurnsThePreviewHands)
{
    // These are the same numbers as the preview unit test: 03 gives 90, and 45 minutes give 270
    // for the minute hand and 112.5 for the hour hand, drawn on the left dial's Ji and Hun.
    Form8 &w = Open();
    Pick(*w.Combo2, QStringLiteral("03"));
    EXPECT_NEAR(Apart(Direction(*w.Ji), 90), 0, 0.5);
    Pick(*w.Combo3, QStringLiteral("4"));
    Pick(*w.Combo4, QStringLiteral("5"));
    EXPECT_NEAR(Apart(Direction(*w.Hun), 270), 0, 0.5);
    EXPECT_NEAR(Apart(Direction(*w.Ji), 112.5), 0, 1.0);
    EXPECT_GT(Length(*w.Hun), Length(*w.Ji));
    Pick(*w.Combo2, QStringLiteral("03"));
    EXPECT_NEAR(Apart(Direction(*w.Ji), 90), 0, 0.5) << "the hour alone puts the hand on its mark";
    Pick(*w.Combo2, QStringLiteral("12"));
    EXPECT_NEAR(Apart(Direction(*w.Ji), 0), 0, 0.5);
}

// A registration empties the comment box but keeps the time. When the list is full, a click adds
// nothing, keeps the comment and shows no message box.
TEST_F(ClockWindow, RegisteringFillsTheListUpToSix)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("03"), QStringLiteral("0"), QStringLiteral("5"));
    Register(QStringLiteral("one"), w.Option1);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" 3時 5分")});
    EXPECT_EQ(w.Text1->Text(), QString()) << "the comment box is emptied";
    EXPECT_EQ(w.Combo2->Text(), QStringLiteral("03")) << "the time stays for another registration";
    for (int i = 2; i <= 6; ++i)
        Register(QStringLiteral("c%1").arg(i), w.Option3);
    ASSERT_EQ(w.List1->ListCount(), 6);

    w.Text1->setText(QStringLiteral("seventh"));
    w.Command5->click();
    EXPECT_EQ(w.List1->ListCount(), 6);
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("seventh"));
    EXPECT_TRUE(boxes.shown().empty());
}

// The hour combo opens empty and the digits open at 0, so a bare click registers 0:00.
TEST_F(ClockWindow, WithoutAnHourTheTimeIsZero)
{
    Form8 &w = Open();
    w.Command5->click();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" 0時 0分")});
}

// setText enters values that are not list items. Each refused time shows ClockTimeRangeMessage
// once, adds no row and keeps the comment, giving four messages for the four entries.
TEST_F(ClockWindow, TypedTimesOutsideTheClockAreRefusedWithAMessage)
{
    Form8 &w = Open();
    struct Typed {
        const char *hour, *tens, *units;
    };
    for (const Typed &t : {Typed{"13", "0", "0"}, Typed{"3", "7", "0"}, Typed{"3", "0", "x"}, Typed{"-1", "0", "0"}}) {
        w.Combo2->setText(QString::fromUtf8(t.hour));
        w.Combo3->setText(QString::fromUtf8(t.tens));
        w.Combo4->setText(QString::fromUtf8(t.units));
        w.Text1->setText(QStringLiteral("kept"));
        w.Command5->click();
        EXPECT_EQ(w.List1->ListCount(), 0) << t.hour << t.tens << t.units;
        EXPECT_EQ(w.Text1->Text(), QStringLiteral("kept"));
    }
    EXPECT_EQ(boxes.texts(), QStringList(4, ClockTimeRangeMessage));

    // 11:59 is accepted after the refusals, so a refusal leaves no state that blocks the next
    // registration.
    w.Combo2->setText(QStringLiteral("11"));
    w.Combo3->setText(QStringLiteral("5"));
    w.Combo4->setText(QStringLiteral("9"));
    w.Command5->click();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" 11時 59分")});
}

TEST_F(ClockWindow, ClickingARowRemovesItAndItsData)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("0"));
    Register(QStringLiteral("first"), w.Option1);
    SetTime(QStringLiteral("02"), QStringLiteral("2"), QStringLiteral("0"));
    Register(QStringLiteral("second"), w.Option2);
    SetTime(QStringLiteral("03"), QStringLiteral("3"), QStringLiteral("0"));
    Register(QStringLiteral("third"), w.Option3);

    // Clicking row 1 removes the middle registration, both its list text and its stored data.
    ClickRow(*w.List1, 1);

    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" 1時 10分"), QStringLiteral(" 3時 30分")}));
    const std::vector<RegisteredTime> rows = w.Registrations.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].comment, QStringLiteral("third"));
    EXPECT_EQ(rows[1].kind, HandsAndText);
}

TEST_F(ClockWindow, ClearThenRegisterStartsAgainAtPlaceZero)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("04"), QStringLiteral("0"), QStringLiteral("0"));
    Register(QStringLiteral("old"), w.Option1);
    Register(QStringLiteral("old2"), w.Option1);
    // Command6 clears the list. The print afterwards shows only the new row, so the old values
    // kept in the arrays do not reach the sheet.
    w.Command6->click();
    EXPECT_EQ(w.List1->ListCount(), 0);
    SetTime(QStringLiteral("08"), QStringLiteral("1"), QStringLiteral("5"));
    Register(QStringLiteral("new"), w.Option2);

    w.Command4->click();
    ASSERT_EQ(Jobs().size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages.at(0);
    EXPECT_TRUE(page.findText(QStringLiteral("new")));
    EXPECT_TRUE(page.findText(QStringLiteral(" 8時 15分")));
    EXPECT_FALSE(page.findText(QStringLiteral("old2")));
}

// ---- the print

bool SameRecords(const rt::DrawingLog &a, const rt::DrawingLog &b)
{
    // Records are compared in order by kind, points, text, width and font size; any other fields
    // are not compared.
    if (a.records().size() != b.records().size())
        return false;
    for (size_t i = 0; i < a.records().size(); ++i) {
        const rt::DrawRecord &x = a.records()[i];
        const rt::DrawRecord &y = b.records()[i];
        if (x.kind != y.kind || x.points != y.points || x.text != y.text || x.width != y.width
            || x.fontSize != y.fontSize)
            return false;
    }
    return true;
}

TEST_F(ClockWindow, PrintingTwiceGivesTheSameSheetAndResetsTheTime)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("03"), QStringLiteral("0"), QStringLiteral("0"));
    Register(QStringLiteral("おやつ"), w.Option1);

    // A successful print resets the time combos to empty, 0 and 0 but keeps the list, so a second
    // print draws the same rows.
    w.Command4->click();
    EXPECT_EQ(w.Combo2->Text(), QString());
    EXPECT_EQ(w.Combo3->Text(), QStringLiteral("0"));
    EXPECT_EQ(w.Combo4->Text(), QStringLiteral("0"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" 3時 0分")}) << "the list stays for another print";
    w.Command4->click();

    ASSERT_EQ(Jobs().size(), 2u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    EXPECT_TRUE(SameRecords(page, Jobs()[1].pages.at(0)));
    const std::optional<rt::DrawRecord> blank = page.findText(AnswerBlank);
    ASSERT_TRUE(blank);
    // The answer blank for the first face sits at (1800, 5500) twips.
    EXPECT_EQ(blank->points.at(0), QPointF(1800, 5500));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().DrawWidth(), 1);
}

TEST_F(ClockWindow, AFailingPrinterIsReportedAndNothingIsReset)
{
    Form8 &w = Open();
    SetTime(QStringLiteral("03"), QStringLiteral("0"), QStringLiteral("0"));
    Register(QStringLiteral("x"), w.Option1);
    // SimulateFailure(40) makes the printer fail. The window then shows PrinterNotSet, leaves no
    // job and no open document, and resets nothing.
    printer().SimulateFailure(40);

    w.Command4->click();

    EXPECT_EQ(boxes.texts(), QStringList{PrinterNotSet});
    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(w.Combo2->Text(), QStringLiteral("03"));
    EXPECT_EQ(w.List1->ListCount(), 1);

    // Passing nullopt clears the failure, and the unchanged list then prints.
    printer().SimulateFailure(std::nullopt);
    w.Command4->click();
    EXPECT_EQ(Jobs().size(), 1u) << "the same list prints once the printer works";
}

TEST_F(ClockWindow, SixTimesOfTheThreeKindsComeOutAsAPdf)
{
    Form8 &w = Open();
    struct Entry {
        const char *hour, *tens, *units, *comment;
        rt::OptionButton *kind;
    };
    for (const Entry &e : {Entry{"03", "0", "5", "あさごはん", w.Option1}, Entry{"07", "3", "0", "がっこう", w.Option2},
                           Entry{"12", "3", "0", "ひるごはん", w.Option3}, Entry{"09", "4", "5", "そうじ", w.Option1},
                           Entry{"10", "1", "5", "やすみじかん", w.Option2}, Entry{"06", "0", "0", "ゆうごはん", w.Option3}}) {
        SetTime(QString::fromUtf8(e.hour), QString::fromUtf8(e.tens), QString::fromUtf8(e.units));
        Register(QString::fromUtf8(e.comment), e.kind);
    }
    // PrintToPdf sends the next job to a PDF, whose text is read back to find the title, the name
    // line, comments and times.
    PrintToPdf();

    w.Command4->click();

    const QString text = LastPdfText();
    for (const char *expected : {"時計（とけい）", "なまえ", "あさごはん", "ゆうごはん", "7時", "30分", "TAKIBI工房"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// ---- world-clock mode

class WorldClock : public ClockWindow {
protected:
    // 14:46:37 in Japan.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 7, 22), QTime(5, 46, 37), Qt::UTC)};

    // Opens the window and switches it to world mode with Command3.
    static Form8 &OpenWorld()
    {
        Form8 &w = Open();
        w.Command3->click();
        return w;
    }
};

TEST_F(WorldClock, ATickSetsTheHandsAndReadOutsFromTheClock)
{
    Form8 &w = OpenWorld();
    // The installed clock reads 05:46:37 UTC, which gives 14:46:37 local. The second hand is 37 ×
    // 6 = 222, the minute hand is 46.6167 × 6, and the hour hand is (14.7769 - 12) × 30. With no
    // city picked, the city readouts match the local ones.
    w.Timer1->Tick();

    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("pm 02:46:37"));
    EXPECT_EQ(w.Label4->Caption(), QStringLiteral("7/22"));
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("pm 02:46:37"));
    EXPECT_EQ(w.Label5->Caption(), QStringLiteral("7/22"));
    EXPECT_NEAR(Apart(Direction(*w.Byou), 222), 0, 0.5);
    EXPECT_NEAR(Apart(Direction(*w.Hun), 6 * 46.6167), 0, 0.5);
    EXPECT_NEAR(Apart(Direction(*w.Ji), 30 * (14.7769 - 12)), 0, 1.0);
    EXPECT_NEAR(Apart(Direction(*w.Hun2), Direction(*w.Hun)), 0, 0.5);
    EXPECT_GT(Length(*w.Hun2), Length(*w.Hun)) << "the city's minute hand is the longer";
}

TEST_F(WorldClock, ChoosingACityRelabelsAndTheNextTickFollows)
{
    Form8 &w = OpenWorld();
    // Picking a city relabels Label3 at once, but Label1 keeps its starting caption until a tick.
    Pick(*w.Combo1, QStringLiteral("デリー(インド)"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("デリー(インド)\r\n時差-3.5時間"));
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Label1")) << "the clocks wait for the tick";

    // At -3.5 hours, 14:46:37 becomes 11:16:37 am.
    w.Timer1->Tick();
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("am 11:16:37"));
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("pm 02:46:37"));

    // At +0.5 hours the city's minute hand runs 30 minutes, or 180 degrees, ahead of the local
    // one.
    Pick(*w.Combo1, QStringLiteral("アデレード(オーストラリア)"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("アデレード(オーストラリア)\r\n時差0.5時間"));
    w.Timer1->Tick();
    const double apart = std::fmod(Direction(*w.Hun2) - Direction(*w.Hun) + 360, 360);
    EXPECT_NEAR(apart, 180, 0.5);
}

TEST_F(WorldClock, ACityTypedWholeIsTheCityPicked)
{
    Form8 &w = OpenWorld();
    QLineEdit &line = *w.Combo1->lineEdit();
    line.clear();
    // Pasting a whole city name picks it. Typed keys pick nothing until the text names a listed
    // city in full.
    testsupport::EnterBy(line, testsupport::WayIn::ContextMenuPaste, QStringLiteral("デリー(インド)"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("デリー(インド)\r\n時差-3.5時間"));
    line.clear();
    testsupport::EnterBy(line, testsupport::WayIn::Keys, QStringLiteral("ロンドン"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("デリー(インド)\r\n時差-3.5時間")) << "no city yet";
    testsupport::EnterBy(line, testsupport::WayIn::Keys, QStringLiteral("(英国)"));
    // London at -9 hours turns 14:46:37 into 05:46:37 am.
    w.Timer1->Tick();
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("ロンドン(英国)\r\n時差-9時間"));
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("am 05:46:37"));
}

TEST_F(WorldClock, ClicksStepOnlyTheHourHandsAndNowTakesThemBack)
{
    Form8 &w = OpenWorld();
    w.Timer1->Tick();
    const double hour = Direction(*w.Ji);
    const double minute = Direction(*w.Hun);
    const QString time = w.Label2->Caption();

    // Each left click adds 1 to hourShift and turns both hour hands 30 degrees, so two clicks give
    // 60. The minute hand and the time label do not move.
    ClickBetweenDials(Qt::LeftButton);
    ClickBetweenDials(Qt::LeftButton);
    EXPECT_EQ(w.World.hourShift, 2);
    EXPECT_NEAR(Apart(Direction(*w.Ji), hour + 60), 0, 1.0);
    EXPECT_NEAR(Apart(Direction(*w.Ji2), hour + 60), 0, 1.0);
    EXPECT_NEAR(Apart(Direction(*w.Hun), minute), 0, 0.5);
    EXPECT_EQ(w.Label2->Caption(), time);

    // A right click takes 1 back off, and Command1 sets the shift to 0, which returns the hour
    // hand to the clock's hour.
    ClickBetweenDials(Qt::RightButton);
    EXPECT_EQ(w.World.hourShift, 1);
    w.Command1->click();
    EXPECT_EQ(w.World.hourShift, 0);
    EXPECT_NEAR(Apart(Direction(*w.Ji), hour), 0, 1.0);
}

TEST_F(WorldClock, SummerTimeAddsAnHourToTheCityOnly)
{
    Form8 &w = OpenWorld();
    Pick(*w.Combo1, QStringLiteral("ロンドン(英国)"));
    w.Timer1->Tick();
    const double cityHour = Direction(*w.Ji2);
    const double localHour = Direction(*w.Ji);

    // Summer time moves only the city's hour hand, one hour or 30 degrees on. The local hand
    // stays, and Label3 keeps the standard difference.
    w.Command2->click();

    EXPECT_NEAR(std::fmod(Direction(*w.Ji2) - cityHour + 360, 360), 30, 1.0);
    EXPECT_NEAR(Apart(Direction(*w.Ji), localHour), 0, 0.5);
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("am 06:46:37"));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("ロンドン(英国)\r\n時差-9時間")) << "the standard difference stays";
}

TEST_F(WorldClock, AClickInTheClockFaceModeChangesNothing)
{
    Form8 &w = Open();
    Pick(*w.Combo2, QStringLiteral("05"));
    const double hour = Direction(*w.Ji);
    const double minute = Direction(*w.Hun);

    // In clock-face mode the clicks leave the shift at 0 and move neither the preview hands nor
    // the hour combo.
    ClickBetweenDials(Qt::LeftButton);
    ClickBetweenDials(Qt::LeftButton);

    EXPECT_EQ(w.World.hourShift, 0);
    EXPECT_EQ(w.Combo2->Text(), QStringLiteral("05"));
    EXPECT_NEAR(Apart(Direction(*w.Ji), hour), 0, 0.01);
    EXPECT_NEAR(Apart(Direction(*w.Hun), minute), 0, 0.01);
}

TEST_F(WorldClock, UnloadingStopsTheTimer)
{
    Form8 &w = OpenWorld();
    rt::Timer *timer = w.Timer1;
    ASSERT_TRUE(timer->Enabled());
    // QPointer becomes null if the timer is deleted with the window, so Enabled is read only while
    // the timer still exists.
    QPointer<rt::Timer> watched(timer);

    rt::Windows::unload<Form8>();

    if (watched) {
        EXPECT_FALSE(watched->Enabled());
    }
    EXPECT_FALSE(rt::Windows::isLoaded<Form8>());
}

} // namespace
