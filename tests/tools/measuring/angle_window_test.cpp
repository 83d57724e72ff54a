// The size-of-angles window offscreen, driven by clicks, keys and picks: its opening state
// and preview, what each setting redraws, the registered angles and their removal, the three
// sheets it chooses between, and the sheet it prints.
#include "tools/measuring/angle_window.h"

#include "common/sheet_helpers.h"
#include "support/control_events.h"
#include "support/page_drawing.h"
#include "support/tool_window_test.h"
#include "window_driving.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using measuring_test::Choose;
using testsupport::Click;
using namespace measuring;
using rt::DrawKind;
using rt::DrawRecord;

// The angle's vertex in the picture's twips; the circle drawn around it has radius 1500, so its
// top is at y 200.
const QPointF Centre(1800, 1700);
const QColor Red(255, 0, 0);
const QColor PaleYellow(255, 255, 192);
const QColor Black(Qt::black);

// Angles are measured with y growing downward, so negative degrees point up: Toward(1000, -30)
// lies 30 degrees above a rightward start line.
QPointF Toward(double length, double degrees)
{
    const double radians = degrees * M_PI / 180;
    return Centre + QPointF(length * std::cos(radians), length * std::sin(radians));
}

// Drawn ends come from the window's own arithmetic; half a twip of slack covers its rounding.
bool Near(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.5; }

// The one Form14 that the window registry holds; every helper below acts on it.
Form14 &Angles() { return rt::Windows::get<Form14>(); }

// Picks by the list index found from the entry's text, so the combo's list selection changes and
// not its typed text; on failure the asserts end only this helper.
void Pick(rt::ComboBox *combo, const char *entry)
{
    const int index = combo->findText(QString::fromUtf8(entry));
    ASSERT_GE(index, 0) << entry;
    ASSERT_TRUE(combo->setListIndex(index));
}
// Replaces the size by typing, key by key.
void TypeSize(const char *keys)
{
    rt::TextBox *box = Angles().Text1;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(keys));
}
void ClickRow(int row)
{
    rt::ListBox &list = *Angles().List1;
    // Clicks the centre of the row's rectangle in the viewport, where a user's click would land.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

QStringList Entries() { return measuring_test::Entries(*Angles().List1); }

// The colour of the picture at a point in its twips.
QColor PictureAt(QPointF twips)
{
    // Divides by 15 to turn twips into pixels, at 15 twips to a pixel.
    return Angles().Picture1->image().pixelColor(static_cast<int>(twips.x() / 15), static_cast<int>(twips.y() / 15));
}
bool PictureBlank()
{
    // True only when every pixel still has the pale yellow background.
    const QImage &image = Angles().Picture1->image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != PaleYellow)
                return false;
        }
    }
    return true;
}

// The drawing made last: the records from the last clearing on.
rt::DrawingLog LastDrawing(const rt::DrawingLog &log)
{
    const std::vector<DrawRecord> &records = log.records();
    // Searches from the end for the last Clear; std::prev of its base() is that Clear itself, so
    // the Clear is kept: Clear, Line, Clear, Circle, Line gives Clear, Circle, Line. With no
    // Clear, the whole log is copied.
    const auto lastClear = std::find_if(records.rbegin(), records.rend(),
                                        [](const DrawRecord &record) { return record.kind == DrawKind::Clear; });
    rt::DrawingLog last;
    for (auto record = lastClear == records.rend() ? records.begin() : std::prev(lastClear.base());
         record != records.end(); ++record)
        last.add(*record);
    return last;
}

// The sides drawn: every line but the red circle's axes.
std::vector<DrawRecord> SidesIn(const rt::DrawingLog &log)
{
    // Lines are kept in drawing order, so the start line comes before the second side.
    std::vector<DrawRecord> sides;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        if (line.color != Red)
            sides.push_back(line);
    }
    return sides;
}

// Three angles, each with every setting its own.
void RegisterThree()
{
    // Settings stay as they were set between registrations, so each angle needs only its changes:
    // the second is 90, 長い, 45 in text mode, and the third is 180, 短い, 120 with figure mode chosen
    // again.
    Form14 &w = Angles();
    Click(w.Command1); // 30, figure, start line 0, 標準
    Pick(w.Combo1, "90");
    Pick(w.Combo2, "長い");
    TypeSize("45");
    Choose(w.Option4);
    Click(w.Command1);
    Pick(w.Combo1, "180");
    Pick(w.Combo2, "短い");
    TypeSize("120");
    Choose(w.Option5);
    Click(w.Command1);
}

class AngleWindow : public testsupport::ToolWindowTest {
protected:
    static Form14 &Open()
    {
        // Waits up to 60 seconds for the window to become active before any click or key is sent.
        Form14 &w = rt::Windows::show<Form14>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 60000));
        return w;
    }
};

// Records what the window draws on its picture while it lives.
class DrawingWatch : public measuring_test::DrawingWatch {
public:
    // Watches Picture1 of the open window, so it must be made after Open.
    DrawingWatch() : measuring_test::DrawingWatch(*Angles().Picture1) {}
};

// ---- opening and the preview

TEST_F(AngleWindow, OpensOnTheAngleSheetWithThirtyDegreesDrawn)
{
    Form14 &w = Open();

    EXPECT_EQ(w.Caption(), QStringLiteral("角の大きさ"));
    EXPECT_DOUBLE_EQ(w.ClientWidth(), 5985);
    EXPECT_DOUBLE_EQ(w.ClientHeight(), 4275);
    // Every direct child of the client area must fit inside it.
    for (QWidget *control : w.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w.client()->rect().contains(control->geometry())) << control->metaObject()->className();
    // Label4 sits on the picture, so in text mode the size text shows over the drawing.
    EXPECT_EQ(w.Label4->parentWidget(), w.Picture1);
    EXPECT_TRUE(w.Option3->Value());
    EXPECT_TRUE(w.Option5->Value());
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("30"));
    EXPECT_EQ(w.Combo1->Text(), QStringLiteral("0"));
    EXPECT_EQ(w.Combo1->ListCount(), 8);
    EXPECT_EQ(w.Combo2->Text(), QStringLiteral("標準"));
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_FLOAT_EQ(w.SideLength, 1500);
    EXPECT_FLOAT_EQ(w.StartAngle, 0);
    EXPECT_FLOAT_EQ(w.AngleDegrees, 30);
    EXPECT_FLOAT_EQ(w.AngleDisplayMode, FigureDisplay);
    EXPECT_TRUE(w.ProtractorNone);
    EXPECT_FALSE(w.Protractor360);
    EXPECT_FALSE(w.Protractor180);

    // Pixels from the first drawing: the circle's top 1500 above the centre, the start line drawn
    // black over the red horizontal axis, and an empty point inside the circle.
    EXPECT_EQ(PictureAt({1800, 200}), Red) << "the top of the circle";
    EXPECT_EQ(PictureAt({1800, 3000}), Red) << "the vertical axis";
    EXPECT_EQ(PictureAt(Toward(1000, 0)), Black) << "the start line over the axis";
    EXPECT_EQ(PictureAt(Toward(1000, -30)), Black) << "the second side, 30 degrees up";
    EXPECT_EQ(PictureAt({1000, 1000}), PaleYellow);
    EXPECT_EQ(w.Label4->Caption(), QString());
}

// One setting changed through the window, with the ends and the label text that must follow from
// it.
struct PreviewCase {
    const char *name;
    std::function<void(Form14 &)> act;
    QPointF startEnd;
    std::optional<QPointF> secondEnd; // none in text mode
    const char *label;
};

// Lets gtest name each parameter by its case name.
void PrintTo(const PreviewCase &c, std::ostream *out) { *out << c.name; }

class AnglePreview : public AngleWindow, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(AnglePreview, EachSettingDrawsTheAngleAgain)
{
    const PreviewCase &c = GetParam();
    Form14 &w = Open();
    // Made after Open, so it holds only the drawings that the act causes.
    DrawingWatch watch;

    c.act(w);

    // An act may redraw several times; only the records from the last Clear on describe what is
    // shown.
    const rt::DrawingLog drawing = LastDrawing(watch.log);
    ASSERT_FALSE(drawing.records().empty());
    EXPECT_EQ(drawing.records().front().kind, DrawKind::Clear);
    const std::vector<DrawRecord> circles = drawing.ofKind(DrawKind::Circle);
    // Exactly one circle, the red one of radius 1500, must be redrawn each time.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points.at(0), Centre);
    EXPECT_EQ(circles[0].radius, 1500);
    EXPECT_EQ(circles[0].color, Red);
    EXPECT_EQ(circles[0].width, 1);
    const std::vector<DrawRecord> sides = SidesIn(drawing);
    // Text mode draws only the start line.
    ASSERT_EQ(sides.size(), c.secondEnd ? 2u : 1u);
    for (const DrawRecord &side : sides) {
        EXPECT_EQ(side.points.at(0), Centre);
        EXPECT_EQ(side.width, 3);
        EXPECT_EQ(side.color, Black);
    }
    // The start line is the first non-red line, and the second side is the next one.
    EXPECT_TRUE(Near(sides[0].points.at(1), c.startEnd)) << sides[0].points[1].x() << "," << sides[0].points[1].y();
    if (c.secondEnd) {
        EXPECT_TRUE(Near(sides[1].points.at(1), *c.secondEnd)) << sides[1].points[1].x() << "," << sides[1].points[1].y();
    }
    EXPECT_EQ(w.Label4->Caption(), QString::fromUtf8(c.label));
}

// In StartLineUp the start line points to -90, and a size of 30 puts the second side at -120; with
// -45 the second side turns clockwise to 45, below the start line.
INSTANTIATE_TEST_SUITE_P(
    Settings, AnglePreview,
    ::testing::Values(
        PreviewCase{"StartLineUp", [](Form14 &w) { Pick(w.Combo1, "90"); }, Toward(1500, -90),
                    Toward(1500, -120), ""},
        PreviewCase{"LongSideOnly", [](Form14 &w) { Pick(w.Combo2, "長い"); }, Toward(1500, 0),
                    Toward(2000, -30), ""},
        PreviewCase{"ShortSide", [](Form14 &w) { Pick(w.Combo2, "短い"); }, Toward(1500, 0),
                    Toward(1000, -30), ""},
        PreviewCase{"NegativeSizeTurnsClockwise", [](Form14 &) { TypeSize("-45"); }, Toward(1500, 0),
                    Toward(1500, 45), ""},
        PreviewCase{"TextModeShowsTheSizeAndTheStartLineOnly", [](Form14 &w) { Choose(w.Option4); },
                    Toward(1500, 0), std::nullopt, " 30度"},
        PreviewCase{"TextModeFollowsTheSize",
                    [](Form14 &w) {
                        Choose(w.Option4);
                        TypeSize("45");
                    },
                    Toward(1500, 0), std::nullopt, " 45度"},
        PreviewCase{"BackToFigureEmptiesTheLabel",
                    [](Form14 &w) {
                        Choose(w.Option4);
                        Choose(w.Option5);
                    },
                    Toward(1500, 0), Toward(1500, -30), ""}));

TEST_F(AngleWindow, ASizeThatIsNoNumberKeepsTheLastSizeAndDrawing)
{
    Form14 &w = Open();
    // Text mode, so Label4 shows the size that is held.
    Choose(w.Option4);
    // The box is reset to 30, then every key but the last is typed before the watch starts, so
    // only the last key's drawing counts. The full text 1e3 is not read as a number, which leaves
    // the 1 read after the first key; "3.0.0" likewise keeps 3.
    const struct {
        const char *typed; // key by key, into the emptied box
        float degrees;     // the last number the box held
        bool lastKeyDraws;
    } cases[] = {
        {"abc", 30, false}, {"45abc", 45, false}, {"-", 30, false},
        {"1e3", 1, false},  {"3.0.0", 3, false},  {"-12.5", -12.5f, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w.Text1->setText(QStringLiteral("30"));
        const std::string keys(c.typed);
        TypeSize(keys.substr(0, keys.size() - 1).c_str());
        DrawingWatch watch;
        // The last key draws only when the text it completes is a number.
        QTest::keyClick(w.Text1, keys.back());

        EXPECT_FLOAT_EQ(w.AngleDegrees, c.degrees);
        EXPECT_EQ(watch.log.records().empty(), !c.lastKeyDraws);
        // The label shows the size held, whether or not the last key drew.
        EXPECT_EQ(w.Label4->Caption(), AngleText(c.degrees));
    }
}

TEST_F(AngleWindow, TextTypedIntoTheCombosIsNotRead)
{
    Form14 &w = Open();
    DrawingWatch watch;

    // Typing into the combos' edit text must neither change the held start angle or side length
    // nor redraw.
    testsupport::TypeInto(*w.Combo1, QStringLiteral("5"));
    testsupport::TypeInto(*w.Combo2, QStringLiteral("long"));

    EXPECT_FLOAT_EQ(w.StartAngle, 0);
    EXPECT_FLOAT_EQ(w.SideLength, 1500);
    EXPECT_TRUE(watch.log.records().empty());
}

// ---- the registered angles

TEST_F(AngleWindow, RegisteringListsEachAngleWithHowItShows)
{
    Form14 &w = Open();
    RegisterThree();

    EXPECT_EQ(Entries(), (QStringList{QStringLiteral(" 30度（図形表示）"), QStringLiteral(" 45度（文字表示）"),
                                      QStringLiteral(" 120度（図形表示）")}));
    const struct {
        float side, start, size, mode;
    } expected[] = {{1500, 0, 30, FigureDisplay}, {2000, -90, 45, TextDisplay}, {1000, -180, 120, FigureDisplay}};
    for (int k = 0; k < 3; ++k) {
        // Start angles are held negated, so the picks "90" and "180" appear as -90 and -180.
        EXPECT_FLOAT_EQ(w.Items.ItemSideLength[k], expected[k].side) << k;
        EXPECT_FLOAT_EQ(w.Items.ItemStartAngle[k], expected[k].start) << k;
        EXPECT_FLOAT_EQ(w.Items.ItemAngle[k], expected[k].size) << k;
        EXPECT_FLOAT_EQ(w.Items.ItemDisplayMode[k], expected[k].mode) << k;
    }
}

TEST_F(AngleWindow, ClickingAnEntryRemovesItAndTheLaterOnesMoveUp)
{
    Form14 &w = Open();
    RegisterThree();

    // Removes the second entry, 45 degrees in text mode; the third moves up with all its settings.
    ClickRow(1);

    EXPECT_EQ(Entries(), (QStringList{QStringLiteral(" 30度（図形表示）"), QStringLiteral(" 120度（図形表示）")}));
    EXPECT_EQ(w.List1->ListIndex(), -1) << "no entry left chosen to remove by the next click";
    EXPECT_EQ(w.Items.Count(), 2);
    EXPECT_FLOAT_EQ(w.Items.ItemSideLength[1], 1000);
    EXPECT_FLOAT_EQ(w.Items.ItemStartAngle[1], -180);
    EXPECT_FLOAT_EQ(w.Items.ItemAngle[1], 120);

    // A list click with no chosen entry must remove nothing.
    w.List1->Click(); // a click that chose no entry
    EXPECT_EQ(w.List1->ListCount(), 2);
    EXPECT_EQ(w.Items.Count(), 2);

    // Removal changes no setting, so this registers 180, 短い, 120 in figure mode again and appends
    // it at index 2.
    Click(w.Command1);
    EXPECT_EQ(w.List1->List(2), QStringLiteral(" 120度（図形表示）")) << "the settings in force";
    EXPECT_FLOAT_EQ(w.Items.ItemStartAngle[2], -180);
}

TEST_F(AngleWindow, ASeventhAngleIsNotRegisteredAndNothingIsSaid)
{
    Form14 &w = Open();
    // Six registrations of the opening 30 degrees fill the list.
    for (int k = 0; k < 6; ++k)
        Click(w.Command1);
    TypeSize("90");

    Click(w.Command1);

    EXPECT_EQ(w.List1->ListCount(), 6);
    EXPECT_EQ(w.Items.Count(), 6);
    // Slot 6 is read to show that the refused 90 was written nowhere.
    EXPECT_FLOAT_EQ(w.Items.ItemAngle[6], 0);
    // The refusal is silent, with no message box.
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- the sheet's choice

TEST_F(AngleWindow, AProtractorSheetDisablesTheAngleAndEmptiesThePictureUntilNone)
{
    Form14 &w = Open();
    // One registration and text mode come first, so the checks can show that the list and the
    // label survive the protractor sheets.
    Click(w.Command1);
    Choose(w.Option4);
    const std::vector<QWidget *> inputs = {w.Command1, w.List1,  w.Label1, w.Label2,  w.Combo1, w.Combo2,
                                           w.Frame2,   w.Text1,  w.Label3, w.Option4, w.Option5};
    const struct {
        rt::OptionButton *option;
        bool none, full, half;
    } choices[] = {{w.Option1, false, true, false}, {w.Option2, false, false, true}, {w.Option3, true, false, false}};

    for (const auto &c : choices) {
        SCOPED_TRACE(c.option->Caption().toStdString());
        DrawingWatch watch;
        Choose(c.option);

        EXPECT_EQ(w.ProtractorNone, c.none);
        EXPECT_EQ(w.Protractor360, c.full);
        EXPECT_EQ(w.Protractor180, c.half);
        EXPECT_EQ(w.Option1->Value() + w.Option2->Value() + w.Option3->Value(), 1);
        // Every angle input is enabled only when no protractor is chosen, while printing and the
        // sheet choice stay usable.
        for (QWidget *input : inputs)
            EXPECT_EQ(input->isEnabled(), c.none) << input->metaObject()->className();
        EXPECT_TRUE(w.Command3->isEnabled());
        EXPECT_TRUE(w.Option1->isEnabled());
        // A protractor sheet leaves the picture blank and draws no circle; going back to none
        // draws the angle again with one circle.
        EXPECT_EQ(PictureBlank(), !c.none);
        EXPECT_EQ(watch.log.ofKind(DrawKind::Circle).size(), c.none ? 1u : 0u);
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral(" 30度")) << "kept on the protractor sheets";
        EXPECT_EQ(Entries(), QStringList{QStringLiteral(" 30度（図形表示）")});
    }
}

TEST_F(AngleWindow, ClosedAndOpenedAgainItStartsAfresh)
{
    Form14 &first = Open();
    Pick(first.Combo1, "90");
    Click(first.Command1);
    Choose(first.Option1);
    first.close();

    Form14 &fresh = Open();
    EXPECT_EQ(fresh.List1->ListCount(), 0);
    EXPECT_EQ(fresh.Items.Count(), 0);
    EXPECT_FLOAT_EQ(fresh.StartAngle, 0);
    EXPECT_TRUE(fresh.ProtractorNone);
    EXPECT_TRUE(fresh.Command1->isEnabled());
    // The opening preview is drawn again, with the 30-degree side in black.
    EXPECT_EQ(PictureAt(Toward(1000, -30)), Black);
    // Closing unloads the first window, so only the reopened one is loaded.
    EXPECT_EQ(rt::Windows::loaded().size(), 1u);
}

// ---- printing

TEST_F(AngleWindow, PrintsTheRegisteredAnglesAndKeepsThem)
{
    Form14 &w = Open();
    RegisterThree();
    // A copy taken before printing, so the registrations can be compared afterwards.
    const AngleRegistrations before = w.Items;

    Click(w.Command3);

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages[0];
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleTwips);
    const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    // The first line drawn is the title box, at width 3.
    EXPECT_EQ(lines[0].width, 3) << "the title box";
    for (const char *text : {"( 1)", "( 2)", "( 3)", " 45度", "角の大きさ"})
        EXPECT_TRUE(page.findText(QString::fromUtf8(text))) << text;
    EXPECT_EQ(page.texts().size(), 3 + 5 + 4 + 5u) << "two figures, one text";
    EXPECT_EQ(w.List1->ListCount(), 3);
    // Printing leaves the list and the registrations as they were.
    EXPECT_EQ(w.Items.ItemAngle, before.ItemAngle);
}

// A start line or side length typed as its row reads is that row's pick for 登録: the sheet
// printed is the one the picked row prints, also where another row was picked before.
TEST_F(AngleWindow, ATypedRowRegistersAndPrintsAsThePickedRow)
{
    Form14 &w = Open();
    for (rt::ComboBox *combo : {w.Combo1, w.Combo2}) {
        for (int row = 0; row < combo->ListCount(); ++row) {
            const QString text = combo->List(row);
            SCOPED_TRACE(text.toStdString());
            std::vector<QStringList> sheets;
            for (const bool typed : {true, false}) {
                // Another row is picked first, so the typed text must override an earlier pick;
                // (row + 1) % count wraps to row 0 after the last row.
                combo->setListIndex((row + 1) % combo->ListCount());
                if (typed) {
                    // Commits the row's text into the combo's edit as typed input, not as a pick.
                    testsupport::CommitInto(*combo, text);
                } else {
                    combo->setListIndex(row);
                }
                Click(w.Command1); // 登録
                Click(w.Command3); // 印刷
                ASSERT_FALSE(Jobs().empty());
                sheets.push_back(testsupport::PageDrawing(Jobs().back().pages.at(0)));
                // Removes the angle just registered, so each round prints a sheet with exactly one
                // angle.
                ClickRow(0);
                ASSERT_EQ(w.List1->ListCount(), 0);
            }
            // The sheet printed after typing must equal the one printed after picking.
            EXPECT_EQ(sheets[0], sheets[1]);
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AngleWindow, TheChosenProtractorsPrintWhateverIsRegistered)
{
    Form14 &w = Open();
    RegisterThree();
    const struct {
        rt::OptionButton *option;
        bool bottomNumeral;
    } cases[] = {{w.Option1, true}, {w.Option2, false}};
    for (const auto &c : cases) {
        // Three angles are registered, yet no "( 1)" numbering appears, so a protractor sheet does
        // not print the registrations.
        Choose(c.option);
        // Clears earlier documents, so Jobs holds only this print.
        printer().ClearRecordedDocuments();
        Click(w.Command3);
        ASSERT_EQ(Jobs().size(), 1u);
        const rt::DrawingLog &page = Jobs()[0].pages.at(0);
        EXPECT_EQ(page.ofKind(DrawKind::Circle).size(), 18u);
        EXPECT_FALSE(page.findText(QStringLiteral("( 1)")));
        // Only the full-circle sheet carries the 270 numeral.
        EXPECT_EQ(page.findText(QStringLiteral("270")).has_value(), c.bottomNumeral);
    }
    EXPECT_EQ(w.List1->ListCount(), 3);
}

TEST_F(AngleWindow, AFailedPrintTellsTheTeacherOnceAndChangesNothing)
{
    Form14 &w = Open();
    RegisterThree();
    Choose(w.Option2);
    const AngleRegistrations before = w.Items;
    QStringList told;
    // Two failure points, 0 and 40; each failure adds exactly one message to those already told.
    for (const int failAfter : {0, 40}) {
        printer().SimulateFailure(failAfter);
        Click(w.Command3);
        EXPECT_FALSE(printer().DocumentOpen());
        told << rt::PrinterNotSetMessage;
        EXPECT_EQ(boxes.texts(), told) << "once, failing after " << failAfter;
    }
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(w.List1->ListCount(), 3);
    EXPECT_EQ(w.Items.Count(), 3);
    EXPECT_EQ(w.Items.ItemStartAngle, before.ItemStartAngle);
    // After the failures, the half protractor and the size 120 from the third registration are
    // still in force.
    EXPECT_TRUE(w.Protractor180);
    EXPECT_FLOAT_EQ(w.AngleDegrees, 120);
}

TEST_F(AngleWindow, EachSheetReadsBackFromItsPdf)
{
    Form14 &w = Open();
    RegisterThree();
    // From here on, prints go to real PDFs that are read back as text.
    PrintToPdf();
    const struct {
        rt::OptionButton *option;
        std::vector<const char *> present;
        std::vector<const char *> absent;
    } sheets[] = {
        {w.Option3, {"(1)", "(3)", "45度", "O"}, {"(4)", "270"}},
        {w.Option1, {"0", "90", "180", "270"}, {"(1)", "45度"}},
        {w.Option2, {"0", "90", "180"}, {"270", "(1)"}},
    };
    for (const auto &sheet : sheets) {
        Choose(sheet.option);
        Click(w.Command3);
        // Blanks are removed before searching, so texts split apart by the layout still match as
        // one run.
        const QString text = testsupport::WithoutBlanks(LastPdfText());
        SCOPED_TRACE(sheet.option->Caption().toStdString() + "\n" + text.toStdString());
        // Every sheet carries these same three texts.
        for (const char *expected : {"角の大きさ", "名前", "TAKIBI工房"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        for (const char *expected : sheet.present)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        for (const char *unexpected : sheet.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
    }
}

} // namespace
