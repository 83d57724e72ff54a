// The count, grid and print-style controls driven offscreen: what each count option
// leaves behind, the print style's typed and picked texts, the grid options and the
// switch between whole-number and fraction conditions.
#include "generation/count_print_options.h"

#include "common/colors.h"
#include "common/controls.h"
#include "generation/condition_panel.h"
#include "generation/quiet_hosts.h"
#include "generation/unit_controls.h"
#include "support/control_events.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <array>
#include <map>
#include <memory>

namespace {

using gen::CountChoice;
using gen::GridChoice;

// The colour the fake negative-mark handler paints, so a black label after a click shows a later
// reset.
const QColor Red(0xFF, 0, 0);

// The main window: its status bar, lists, row labels and registration frame.
class FakeHost : public gen::CountPrintHost, public AnswerMarksHost {
public:
    // Plays the main window for both the count options and the answer marks. The lists, the
    // registration frame and twelve row labels are children of the client, and clearing the lists
    // or writing a status panel is only counted or stored.
    explicit FakeHost(QWidget *client)
        : list1(new rt::ListBox(client))
        , list2(new rt::ListBox(client))
        , frame4(new rt::Frame(client, QStringLiteral("データ登録・保存フレーム")))
    {
        for (int i = 0; i < 12; ++i)
            rowLabels[i] = new rt::Label(client, QStringLiteral("x"));
        // A start position unlike both the 360 and the 7200 the fraction switch writes, so each
        // move is visible.
        frame4->Move(7320, 5640);
    }

    bool FractionMode() const override { return fractionMode; }
    void SetFractionMode(bool on) override { fractionMode = on; }
    void SetStatusPanel(int panel, const QString &text) override { panels[panel] = text; }
    void ClearLists() override { ++listsCleared; }
    rt::Label &RowLabel(int index) override { return *rowLabels.at(index); }
    rt::Frame &RegistrationFrame() override { return *frame4; }
    rt::ListBox &ProblemList() override { return *list1; }
    rt::ListBox &AnswerList() override { return *list2; }

    // The neighbours' controls the options work on.
    void Watch(ConditionPanel &conditions, AnswerMarkOptions &marks)
    {
        // Option18 and Option10 are the answer marks' negative and duplicate options; counting
        // their clicks shows which mark the count options select.
        negative = marks.Option18;
        duplicate = marks.Option10;
        // Marking turns every row label red, as rows with negative answers would be.
        negative->Click.connect(negative, [this] {
            ++negativeClicks;
            for (rt::Label *label : rowLabels)
                label->setForeColor(Red);
        });
        duplicate->Click.connect(duplicate, [this] { ++duplicateClicks; });
        for (int i = 0; i < 3; ++i) {
            carry[i] = conditions.Combo11[i];
            // Set before the Change counter is connected and unlike the "どちらも" the switch back
            // writes, so carryChanges counts only later writes.
            carry[i]->setTextSilently(QStringLiteral("なし"));
            carry[i]->Change.connect(carry[i], [this] { ++carryChanges; });
        }
        excludeOne = {conditions.Check6, conditions.Check7};
        integerLabel = conditions.Label7;
        hint = conditions.Label28;
        // Starts right-aligned so the switch to fraction mode is seen setting it to Left.
        hint->setAlignment(rt::TextAlign::Right);
    }

    void MarkRowLabels(const QString &caption, const QColor &colour)
    {
        for (rt::Label *label : rowLabels) {
            label->setCaption(caption);
            label->setForeColor(colour);
        }
    }

    rt::ListBox *list1;
    rt::ListBox *list2;
    rt::Frame *frame4;
    std::array<rt::Label *, 12> rowLabels{};
    rt::OptionButton *negative = nullptr;
    rt::OptionButton *duplicate = nullptr;
    std::array<rt::ComboBox *, 3> carry{};
    std::array<rt::CheckBox *, 2> excludeOne{};
    rt::Label *integerLabel = nullptr;
    rt::Label *hint = nullptr;

    bool fractionMode = false;
    std::vector<QColor> fractionComboColours;
    std::map<int, QString> panels;
    int listsCleared = 0;
    int negativeClicks = 0;
    int duplicateClicks = 0;
    int carryChanges = 0;
};

// The main window's middle and lower bands with every condition panel.
struct OptionsFixture {
    // Member order matters because each panel is built from those declared above it. The options
    // object is made last, here, after Watch has connected the counters.
    OptionsFixture()
    {
        client.resize(914, 640);
        // The print-style combo as the main window builds it.
        Combo10 = new rt::ComboBox(&client, QStringLiteral("筆算用印刷"));
        for (const char *style : {"筆算用印刷", "リスト１印刷", "リスト２印刷"})
            Combo10->AddItem(QString::fromUtf8(style));
        host.Watch(conditions, marks);
        // Shown so the switch to fractions can be seen hiding it; the switch back leaves it
        // hidden.
        conditions.Frame3->show();
        options = std::make_unique<gen::CountPrintOptions>(host, &client, *Combo10, conditions, units, fractions, marks);
    }

    void Pick(const QString &style)
    {
        const int index = options->Combo10->findText(style, Qt::MatchExactly);
        ASSERT_GE(index, 0);
        // setListIndex picks from the list, unlike the setText the typed-style test uses.
        options->Combo10->setListIndex(index);
    }

    // Uses isHidden and not isVisible, because the client is never shown and isVisible is false
    // for every child of a hidden window.
    bool Shown(const QWidget *widget) const { return !widget->isHidden(); }
    // Whether the fraction panel shows its digit combos and operator.
    std::optional<bool> FractionControlsShown() const { return Shown(fractions.Combo52); }
    // Selects "固定" of the condition panel.
    void FixDigits() { conditions.Option53->setValue(true); }

    QWidget client;
    FakeHost host{&client};
    gen::testing::QuietConditionHost conditionHost{&client};
    ConditionPanel conditions{conditionHost, &client};
    UnitControls units{&client, conditions, *host.list2};
    gen::testing::QuietFractionHost fractionHost;
    FractionPanel fractions{fractionHost, &client};
    AnswerMarkOptions marks{host, &client};
    rt::ComboBox *Combo10 = nullptr;
    std::unique_ptr<gen::CountPrintOptions> options;
};

TEST(CountPrintOptions, StartsAsDesignedWithoutRunningAHandler)
{
    // Nothing ran at construction: no status panel was written and no list was cleared.
    OptionsFixture f;
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::Written);
    EXPECT_EQ(f.options->SelectedGrid(), GridChoice::Grid4x3);
    EXPECT_EQ(f.options->Command8->Caption(), QStringLiteral("分数へ→"));
    EXPECT_EQ(f.options->Command8->Left(), 120);
    EXPECT_EQ(f.options->LastProblemIndex, 11);
    EXPECT_EQ(f.options->PrintLayout, gen::LayoutNone);
    EXPECT_TRUE(f.host.panels.empty());
    EXPECT_EQ(f.host.listsCleared, 0);
}

struct CountCase {
    const char *name;
    std::optional<CountChoice> before; // chosen first, when the row needs another start
    CountChoice clicked;
    // The index of the last problem is the count minus one: 12 gives 11, 24 gives 23 and 36 gives
    // 35.
    short lastProblemIndex;
    short printLayout;
    const char *printStyle;
    const char *panel2;
    const char *panel3;
    int listsCleared;
    bool duplicateEnabled;
    bool gridEnabled;
    int negativeClicks; // "★マイナス" selected by the click
    bool rowLabelsReset;
};

// gtest prints a parameter through PrintTo, so failure output names the row instead of dumping its
// bytes.
void PrintTo(const CountCase &c, std::ostream *out) { *out << c.name; }

class CountOptionTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountOptionTable, ClickedOptionStaysSelectedWithItsCountLayoutAndPanels)
{
    const CountCase &c = GetParam();
    OptionsFixture f;
    if (c.before)
        f.options->CountOption(*c.before)->setValue(true);
    // The duplicate mark is selected first so the click shows whether it moves the mark to
    // negative; duplicateClicks must stay 0.
    f.host.duplicate->setValue(true); // "★重複" was the answer mark
    f.host.negativeClicks = 0;
    f.host.duplicateClicks = 0;
    f.host.listsCleared = 0;
    // Counters and labels are reset after setup so only the clicked option's effects are counted.
    f.host.MarkRowLabels(QStringLiteral("x"), Red);

    f.options->CountOption(c.clicked)->setValue(true);

    EXPECT_EQ(f.options->SelectedCount(), c.clicked) << "no print-style handler reselected the count";
    EXPECT_EQ(f.options->LastProblemIndex, c.lastProblemIndex);
    EXPECT_EQ(f.options->PrintLayout, c.printLayout);
    EXPECT_EQ(f.options->Combo10->Text(), QString::fromUtf8(c.printStyle));
    EXPECT_EQ(f.host.panels[2], QString::fromUtf8(c.panel2));
    EXPECT_EQ(f.host.panels[3], QString::fromUtf8(c.panel3));
    EXPECT_EQ(f.host.panels[4], QString::fromUtf8(c.printStyle));
    EXPECT_EQ(f.host.listsCleared, c.listsCleared);
    EXPECT_EQ(f.host.duplicate->Enabled(), c.duplicateEnabled);
    EXPECT_EQ(f.host.negativeClicks, c.negativeClicks);
    EXPECT_EQ(f.host.duplicateClicks, 0);
    // Selecting the negative mark deselects the duplicate one.
    if (c.negativeClicks > 0) {
        EXPECT_FALSE(f.host.duplicate->Value());
    }
    EXPECT_EQ(f.options->Option3->Enabled(), c.gridEnabled);
    EXPECT_EQ(f.options->Option9->Enabled(), c.gridEnabled);
    EXPECT_EQ(f.options->Frame1->Enabled(), c.gridEnabled);
    for (int i = 0; i < 12; ++i) {
        const rt::Label &label = *f.host.rowLabels[i];
        if (c.rowLabelsReset) {
            // Reset captions number the rows from 1: label 0 reads " 1★" and label 11 reads "
            // 12★".
            EXPECT_EQ(label.Caption(), QStringLiteral(" %1★").arg(i + 1));
            EXPECT_EQ(label.ForeColor(), QColor(Qt::black)) << "reset after the marks";
        } else {
            EXPECT_EQ(label.Caption(), QStringLiteral("x"));
        }
    }
}

// Twelve and Written reset the row labels and keep the duplicate mark enabled, while 24 and 36
// leave the labels and disable it. Only Written, reached from 36, clears the lists and enables the
// grid.
INSTANTIATE_TEST_SUITE_P(
    FromWritten, CountOptionTable,
    ::testing::Values(
        CountCase{"Twelve", std::nullopt, CountChoice::Twelve, 11, 1, "暗算用印刷", "", "12問", 0, true, false, 1, true},
        CountCase{"TwentyFour", std::nullopt, CountChoice::TwentyFour, 23, 1, "暗算用印刷", "", "24問", 0, false, false, 1, false},
        CountCase{"ThirtySix", std::nullopt, CountChoice::ThirtySix, 35, 1, "暗算用印刷", "", "36問", 0, false, false, 1, false},
        CountCase{"WrittenAgain", CountChoice::ThirtySix, CountChoice::Written, 11, 0, "筆算用印刷", "４×３マス", "12問", 1, true, true, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CountPrintOptions, WrittenCountLeavesTheGridPanelWhenNoGridIsSelected)
{
    OptionsFixture f;
    // Option22 moves off Written, and deselecting Option3 leaves no grid option selected.
    f.options->Option22->setValue(true);
    f.options->Option3->setValue(false);
    f.host.panels[2] = QStringLiteral("前のまま");

    // Selecting Written with no grid leaves panel 2's earlier text.
    f.options->Option25->setValue(true);

    EXPECT_EQ(f.host.panels[2], QStringLiteral("前のまま"));
}

TEST(CountPrintOptions, TypedPrintStylesSelectTheirCount)
{
    OptionsFixture f;
    // A typed "暗算用印刷" selects 24 problems without clearing the lists. A typed "筆算用印刷" selects
    // Written, its layout and one clearing.
    f.options->Combo10->setText(QStringLiteral("暗算用印刷"));
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::TwentyFour);
    EXPECT_EQ(f.options->LastProblemIndex, 23);
    EXPECT_EQ(f.host.listsCleared, 0);

    f.options->Combo10->setText(QStringLiteral("筆算用印刷"));
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::Written);
    EXPECT_EQ(f.options->PrintLayout, gen::LayoutWrittenSheet);
    EXPECT_EQ(f.host.listsCleared, 1);

    f.options->Combo10->setText(QStringLiteral("リスト１印刷"));
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::Written) << "other texts do nothing";
    EXPECT_EQ(f.options->PrintLayout, gen::LayoutWrittenSheet);
}

TEST(CountPrintOptions, PickedListStylesKeepTheCountAndDisableTheGrid)
{
    OptionsFixture f;
    // Option24 selects 36 problems, which a picked list style keeps.
    f.options->Option24->setValue(true);
    f.host.panels.clear();

    f.Pick(QStringLiteral("リスト１印刷"));
    EXPECT_EQ(f.options->PrintLayout, gen::LayoutProblemList);
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::ThirtySix);
    EXPECT_FALSE(f.options->Option4->Enabled());
    EXPECT_FALSE(f.options->Frame1->Enabled());
    // List styles empty panels 2 and 3 and write the style into panel 4.
    EXPECT_EQ(f.host.panels[2], QString());
    EXPECT_EQ(f.host.panels[3], QString());
    EXPECT_EQ(f.host.panels[4], QStringLiteral("リスト１印刷"));

    f.Pick(QStringLiteral("リスト２印刷"));
    EXPECT_EQ(f.options->PrintLayout, gen::LayoutAnswerList);
    EXPECT_EQ(f.host.panels[4], QStringLiteral("リスト２印刷"));
}

TEST(CountPrintOptions, PickedWrittenStyleSelectsWrittenAndEnablesTheGrid)
{
    OptionsFixture f;
    // Starts from Option22's count with Option5, the eight-by-eight grid, selected.
    f.options->Option22->setValue(true);
    f.options->Option5->setValue(true);
    f.host.listsCleared = 0;

    f.Pick(QStringLiteral("筆算用印刷"));

    EXPECT_EQ(f.options->PrintLayout, gen::LayoutWrittenSheet);
    EXPECT_EQ(f.options->SelectedCount(), CountChoice::Written);
    EXPECT_EQ(f.options->LastProblemIndex, 11);
    EXPECT_EQ(f.host.listsCleared, 1);
    EXPECT_TRUE(f.options->Option8->Enabled());
    // The grid choice survives the pick, so panel 2 names it again.
    EXPECT_EQ(f.host.panels[2], QStringLiteral("８×８マス"));
    EXPECT_EQ(f.host.panels[3], QStringLiteral("12問"));
    EXPECT_EQ(f.host.panels[4], QStringLiteral("筆算用印刷"));
}

TEST(CountPrintOptions, GridOptionsShowTheirCaptionAndOnlySixBySixWhitensTheFractionCombos)
{
    OptionsFixture f;
    const std::vector<std::pair<GridChoice, QString>> grids{
        {GridChoice::Grid6x6, QStringLiteral("６×６マス")},   {GridChoice::Grid8x8, QStringLiteral("８×８マス")},
        {GridChoice::VerticalOnly, QStringLiteral("タテ線のみ")}, {GridChoice::NoGrid, QStringLiteral("な　し")},
        {GridChoice::Grid4x3, QStringLiteral("４×３マス")},
    };
    const QColor yellow = rt::FromVbColor(rt::VbYellow);
    for (const auto &[grid, caption] : grids) {
        // Cleared so each grid option is seen writing the current print style into panel 4.
        f.host.panels[4].clear();
        // Each grid starts from yellow, and any other colour afterwards is recorded. Only the
        // six-by-six option leaves one, and it is white.
        f.fractions.SetFractionDigitComboBackColor(yellow);
        f.options->GridOption(grid)->setValue(true);
        if (f.fractions.Combo51[0]->BackColor() != yellow)
            f.host.fractionComboColours.push_back(f.fractions.Combo51[0]->BackColor());
        EXPECT_EQ(f.options->SelectedGrid(), grid);
        EXPECT_EQ(f.host.panels[2], caption);
        EXPECT_EQ(f.host.panels[4], QStringLiteral("筆算用印刷"));
    }
    ASSERT_EQ(f.host.fractionComboColours.size(), 1u);
    EXPECT_EQ(f.host.fractionComboColours[0], QColor(Qt::white));
}

TEST(CountPrintOptions, SwitchButtonFollowsFractionModeWhateverItReads)
{
    OptionsFixture f;
    // As a non-fraction operation menu leaves it.
    f.options->Command8->setCaption(QStringLiteral("分数へ"));

    // The click decides from the host's fraction mode, not from the caption, which here lacks its
    // arrow.
    f.options->Command8->Click();

    EXPECT_TRUE(f.host.fractionMode);
    EXPECT_EQ(f.options->Command8->Caption(), QStringLiteral("←整数へ"));
    EXPECT_EQ(f.options->Command8->Left(), 6600);
    EXPECT_EQ(f.FractionControlsShown(), true);
    EXPECT_FALSE(f.Shown(f.host.integerLabel));
    EXPECT_FALSE(f.Shown(f.conditions.Frame9));
    EXPECT_FALSE(f.Shown(f.conditions.Frame5));
    EXPECT_TRUE(f.Shown(f.fractions.Frame51));
    EXPECT_TRUE(f.Shown(f.fractions.Frame2));
    EXPECT_FALSE(f.Shown(f.conditions.Frame3));
    EXPECT_FALSE(f.Shown(f.host.carry[1]));
    EXPECT_FALSE(f.Shown(f.host.excludeOne[0]));
    EXPECT_EQ(f.host.frame4->Left(), 360);
    EXPECT_EQ(f.conditions.Frame52->Left(), 6960);
    EXPECT_EQ(f.conditions.Frame52->Top(), 7100);
    EXPECT_EQ(f.host.hint->Alignment(), rt::TextAlign::Left);
    EXPECT_EQ(f.host.hint->Left(), 7000);
    EXPECT_EQ(f.host.hint->Top(), 8200);

    // Selecting fixed mode first makes the switch back place the hint beside the fixed digits at
    // 1200; the next test shows 120 when they are released.
    f.FixDigits();
    f.options->Command8->Click();

    EXPECT_FALSE(f.host.fractionMode);
    EXPECT_EQ(f.options->Command8->Caption(), QStringLiteral("分数へ→"));
    EXPECT_EQ(f.options->Command8->Left(), 120);
    EXPECT_EQ(f.FractionControlsShown(), false);
    EXPECT_TRUE(f.Shown(f.host.integerLabel));
    EXPECT_TRUE(f.Shown(f.conditions.Frame9));
    EXPECT_FALSE(f.Shown(f.fractions.Frame51));
    EXPECT_FALSE(f.Shown(f.fractions.Frame2));
    EXPECT_FALSE(f.Shown(f.conditions.Frame3)) << "the remainder frame is the caller's";
    for (rt::ComboBox *carry : f.host.carry) {
        EXPECT_TRUE(f.Shown(carry));
        EXPECT_EQ(carry->Text(), QStringLiteral("どちらも"));
    }
    EXPECT_EQ(f.host.carryChanges, 3) << "writing the text raises Change";
    EXPECT_TRUE(f.Shown(f.host.excludeOne[1]));
    EXPECT_EQ(f.host.frame4->Left(), 7200);
    EXPECT_EQ(f.conditions.Frame52->Left(), 4680);
    EXPECT_EQ(f.conditions.Frame52->Top(), 6800);
    EXPECT_EQ(f.host.hint->Left(), 1200) << "beside the fixed digits";
    EXPECT_EQ(f.host.hint->Top(), 7800);
}

TEST(CountPrintOptions, SwitchBackPlacesTheHintAtTheLeftWhenDigitsAreReleased)
{
    OptionsFixture f;
    // Fraction mode is set directly, so one click switches back with the digits still released.
    f.host.fractionMode = true;
    f.options->Command8->Click();
    EXPECT_FALSE(f.host.fractionMode);
    EXPECT_EQ(f.host.hint->Left(), 120);
}

// ---- Going away

TEST(CountPrintOptions, GoWithTheirWidgetsAndLeaveThePrintStyleComboQuiet)
{
    OptionsFixture f;
    // Typed text while the options are alive leaves an edit the options could react to.
    testsupport::TypeInto(*f.Combo10, QStringLiteral("x"));
    const QPointer<rt::Frame> frame = f.options->Frame1;
    const QPointer<rt::CommandButton> button = f.options->Command8;
    f.host.panels.clear();

    f.options.reset();
    // Combo10 belongs to the fixture and outlives the options, so writing and raising events on it
    // afterwards must reach none of their handlers.
    f.Combo10->setText(QStringLiteral("暗算用印刷"));
    testsupport::RaiseEveryEvent(f.Combo10);

    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(f.host.panels.empty());
    EXPECT_EQ(f.host.listsCleared, 0);
}

} // namespace
