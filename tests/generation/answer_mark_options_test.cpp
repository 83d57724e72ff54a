/*
 * Drives AnswerMarkOptions through a fixture serving as its AnswerMarksHost, which hands it two
 * list boxes of problems and answers and twelve row labels on a shown widget. MarkAnswers
 * recolours the labels of the rows in view by the selected option, counted from the lists' top
 * index, and selecting an option button remarks at once and colours its caption. The tests cover
 * marks following a scroll, remarking on a new option, mark colours measured as drawn, and the
 * mapping between pattern numbers and option buttons.
 */
#include "generation/answer_mark_options.h"

#include "common/colors.h"
#include "support/rendered_contrast.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Unmarked row labels show this black, so LabelsIn(Black) counts the rows left unmarked.
const QColor Black = rt::FromVbColor(0x000000);
const QColor Red = rt::FromVbColor(0x1012B4); // the negative mark's red

// The lists and row labels as the main window lays them out: twelve rows in view.
class AnswerMarkOptionsTest : public ::testing::Test, public AnswerMarksHost {
protected:
    bool FractionMode() const override { return fractionMode; }
    rt::ListBox &ProblemList() override { return list1; }
    rt::ListBox &AnswerList() override { return list2; }
    // The index is a label's place in view, 0 to 11, counted from the lists' top row.
    rt::Label &RowLabel(int index) override { return *label2[index]; }

    void SetUp() override
    {
        client.resize(920, 600);
        for (rt::ListBox *list : {&list1, &list2}) {
            list->setFontSize(14.25);
            list->Move(list == &list1 ? 7560 : 10680, 480, 2775, 3480);
        }
        for (int i = 0; i < 12; ++i) {
            auto *label = new rt::Label(&client, QStringLiteral("%1★").arg(i + 1));
            // One label per row in view, 280 twips apart from 600 down, placed just left of list1.
            label->Move(7080, 600 + 280 * i, 495, 255);
            label2.add(i, label);
        }
        client.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&client, 60000));
    }

    // Problems all different; answers negative in the given rows.
    void ShowSet(int rows, std::initializer_list<int> negativeRows)
    {
        list1.Clear();
        list2.Clear();
        for (int i = 0; i < rows; ++i) {
            // Problems are numbered by row so no two match; answers read ＝ and the row number, so
            // rows 10 and 11 give the three-character ＝10 and ＝11.
            list1.AddItem(QStringLiteral("%1－1").arg(i));
            list2.AddItem(std::find(negativeRows.begin(), negativeRows.end(), i) != negativeRows.end()
                              ? QStringLiteral("＝-1")
                              : QStringLiteral("＝%1").arg(i));
        }
    }
    void ScrollTo(int row)
    {
        list1.setTopIndex(row);
        list2.setTopIndex(row);
        // Stops the test if list1 did not take the top index, since marks are counted from it.
        ASSERT_EQ(list1.TopIndex(), row);
    }
    // The labels shown in `colour`.
    std::vector<int> LabelsIn(const QColor &colour) const
    {
        std::vector<int> labels;
        for (int i = 0; i < 12; ++i) {
            if (label2[i]->ForeColor() == colour)
                labels.push_back(i);
        }
        return labels;
    }

    QWidget client;
    rt::ListBox list1{&client};
    rt::ListBox list2{&client};
    rt::ControlArray<rt::Label> label2;
    bool fractionMode = false;
    // Declared last so the lists and label array it reaches through *this are built first; the
    // labels themselves are added in SetUp.
    AnswerMarkOptions marks{*this, &client};
};

TEST_F(AnswerMarkOptionsTest, MarksFollowAScrollAndANewSetStartsFromItsFirstRow)
{
    ShowSet(24, {3, 14});
    marks.MarkAnswers();
    EXPECT_EQ(LabelsIn(Red), (std::vector<int>{3}));

    // With row 12 at the top, negative row 14 is third in view, so label 2 turns red and label 3
    // no longer does.
    ScrollTo(12);
    marks.MarkAnswers();
    EXPECT_EQ(LabelsIn(Red), (std::vector<int>{2}));

    // A new set after the scroll is judged from the row actually shown.
    ShowSet(12, {0});
    marks.MarkAnswers();
    EXPECT_EQ(LabelsIn(Red), (std::vector<int>{0}));
}

TEST_F(AnswerMarkOptionsTest, ChoosingAnOptionRemarksTheRowsInItsColour)
{
    ShowSet(12, {5});
    list1.RemoveItem(7);
    // Row 7's problem now equals row 2's; the duplicate mark goes on the later copy only.
    list1.AddItem(list1.List(2), 7); // row 7 repeats row 2
    marks.MarkAnswers();
    ASSERT_EQ(LabelsIn(Red), (std::vector<int>{5}));

    marks.Option10->setValue(true);
    const QColor duplicate = rt::FromVbColor(gen::MarkColour(gen::AnswerMarkOption::Duplicate));
    EXPECT_EQ(LabelsIn(duplicate), (std::vector<int>{7}));
    EXPECT_EQ(LabelsIn(Black).size(), 11u) << "the earlier marks are cleared";
    EXPECT_EQ(marks.Option10->ForeColor(), duplicate) << "the caption shows the mark colour";

    marks.Option19->setValue(true); // three characters: "＝-1", "＝10", "＝11"
    const QColor twoDigits = rt::FromVbColor(gen::MarkColour(gen::AnswerMarkOption::TwoDigits));
    // Rows 5, 10 and 11 have three-character answers; each other row's is two.
    EXPECT_EQ(LabelsIn(twoDigits), (std::vector<int>{5, 10, 11}));
}

// Each option's caption is drawn in the colour it marks with, and each marked row's label
// too: as drawn, every one legible and any two clearly apart (CIEDE2000 of 20 or more), each
// also apart from an unmarked row's label, so that the marks tell the options apart.
TEST_F(AnswerMarkOptionsTest, TheMarkColoursStandClearlyApartAsDrawn)
{
    std::vector<std::pair<std::string, QColor>> drawn;
    // An ASSERT inside the lambda returns from the lambda only: a control without measured glyphs
    // fails but adds no colour, and the loop goes on.
    const auto measure = [&](QWidget &control, const std::string &what) {
        const std::optional<testsupport::RenderedContrast> measured = testsupport::MeasureRenderedContrast(client, control);
        ASSERT_TRUE(measured && measured->glyphPixels > 0) << what;
        EXPECT_GE(measured->strongInk, rt::LegibleContrast) << what;
        drawn.emplace_back(what, measured->strongInkColour);
    };
    ShowSet(12, {});
    // Option18 is chosen with no negative answer, so label 0 shows the unmarked colour.
    marks.Option18->setValue(true);
    measure(*label2[0], "an unmarked row");
    // Answers of every length, one of them repeated, so that every option marks a row.
    const QStringList answers{QStringLiteral("＝-1"), QStringLiteral("＝1"), QStringLiteral("＝10"),
                              QStringLiteral("＝100"), QStringLiteral("＝1000"), QStringLiteral("＝10000"),
                              QStringLiteral("＝100000"), QStringLiteral("＝1")};
    list2.Clear();
    for (const QString &answer : answers)
        list2.AddItem(answer);
    list1.RemoveItem(7);
    // Row 7's problem copies row 1's and both rows answer ＝1, which gives the duplicate option row
    // 7 to mark.
    list1.AddItem(list1.List(1), 7);
    const std::pair<rt::OptionButton *, int> markedRows[] = {{marks.Option18, 0}, {marks.Option10, 7},
                                                             {marks.Option19, 2}, {marks.Option21, 3},
                                                             {marks.Option20, 4}, {marks.Option17, 5},
                                                             {marks.Option27, 6}};
    for (const auto &[option, row] : markedRows) {
        const std::string caption = option->Caption().toStdString();
        measure(*option, caption);
        // Turning the option off and on again makes it remark even when it is already chosen, as
        // Option18 is on the first pass.
        option->setValue(false);
        option->setValue(true);
        ASSERT_NE(label2[row]->ForeColor(), Black) << caption << " marks row " << row;
        measure(*label2[row], caption + " row");
    }
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            // Entries are recorded caption then row; a caption and its own row share one mark
            // colour, so only that pair is skipped.
            const bool sameMark = drawn[b].first == drawn[a].first + " row";
            if (sameMark)
                continue;
            EXPECT_GE(testsupport::DeltaE2000(drawn[a].second, drawn[b].second), 20)
                << drawn[a].first << " " << drawn[a].second.name().toStdString() << " and " << drawn[b].first << " "
                << drawn[b].second.name().toStdString();
        }
    }
}

TEST_F(AnswerMarkOptionsTest, PatternNumbersSelectTheirOptions)
{
    EXPECT_EQ(marks.SelectedPatternNumber(), 0) << "★マイナス at start";
    const std::pair<int, rt::OptionButton *> numbers[] = {{1, marks.Option10}, {2, marks.Option19},
                                                           {3, marks.Option21}, {4, marks.Option20},
                                                           {5, marks.Option17}, {6, marks.Option27},
                                                           {0, marks.Option18}};
    for (const auto &[number, option] : numbers) {
        marks.SelectByPatternNumber(number);
        EXPECT_TRUE(option->Value()) << number;
        EXPECT_EQ(marks.SelectedPatternNumber(), number);
    }
    // The last pair left Option18 selected, so 0 here shows that 7 changed nothing.
    marks.SelectByPatternNumber(7);
    EXPECT_EQ(marks.SelectedPatternNumber(), 0) << "another number selects nothing";

    marks.Option18->setValue(false);
    EXPECT_FALSE(marks.SelectedPatternNumber().has_value());
    EXPECT_EQ(marks.Selected(), gen::AnswerMarkOption::None);
}

} // namespace
