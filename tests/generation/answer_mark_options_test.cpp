#include "generation/answer_mark_options.h"

#include "common/colors.h"
#include "support/rendered_contrast.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Black = rt::FromVbColor(0x000000);
const QColor Red = rt::FromVbColor(0x0000FF);

// The lists and row labels as the main window lays them out: twelve rows in view.
class AnswerMarkOptionsTest : public ::testing::Test, public AnswerMarksHost {
protected:
    bool FractionMode() const override { return fractionMode; }
    rt::ListBox &ProblemList() override { return list1; }
    rt::ListBox &AnswerList() override { return list2; }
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
            label->Move(7080, 600 + 280 * i, 495, 255);
            label2.add(i, label);
        }
        client.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    }

    // Problems all different; answers negative in the given rows.
    void ShowSet(int rows, std::initializer_list<int> negativeRows)
    {
        list1.Clear();
        list2.Clear();
        for (int i = 0; i < rows; ++i) {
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
    AnswerMarkOptions marks{*this, &client};
};

TEST_F(AnswerMarkOptionsTest, MarksFollowAScrollAndANewSetStartsFromItsFirstRow)
{
    ShowSet(24, {3, 14});
    marks.MarkAnswers();
    EXPECT_EQ(LabelsIn(Red), (std::vector<int>{3}));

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
    EXPECT_EQ(LabelsIn(twoDigits), (std::vector<int>{5, 10, 11}));
}

// Each option's caption is drawn in the colour it marks with: as drawn, every one legible and
// any two clearly apart (CIE ΔE of 20 or more), so that the marks tell the options apart.
TEST_F(AnswerMarkOptionsTest, TheMarkColoursStandClearlyApartAsDrawn)
{
    std::vector<std::pair<QString, QColor>> drawn;
    for (rt::OptionButton *option : {marks.Option18, marks.Option10, marks.Option19, marks.Option21, marks.Option20,
                                     marks.Option17, marks.Option27}) {
        const std::optional<testsupport::RenderedContrast> measured =
            testsupport::MeasureRenderedContrast(client, *option);
        ASSERT_TRUE(measured && measured->glyphPixels > 0) << option->Caption().toStdString();
        EXPECT_GE(measured->strongInk, rt::LegibleContrast) << option->Caption().toStdString();
        drawn.emplace_back(option->Caption(), measured->strongInkColour);
    }
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_GE(testsupport::DeltaE(drawn[a].second, drawn[b].second), 20)
                << drawn[a].first.toStdString() << " " << drawn[a].second.name().toStdString() << " and "
                << drawn[b].first.toStdString() << " " << drawn[b].second.name().toStdString();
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
    marks.SelectByPatternNumber(7);
    EXPECT_EQ(marks.SelectedPatternNumber(), 0) << "another number selects nothing";

    marks.Option18->setValue(false);
    EXPECT_FALSE(marks.SelectedPatternNumber().has_value());
    EXPECT_EQ(marks.Selected(), gen::AnswerMarkOption::None);
}

} // namespace
