// The blackboard-mode start's panel restore over the real main window.
#include "blackboard/panel_restore_file.h"
#include "generation/condition_panel.h"
#include "main_window_fixture.h"

namespace {

QStringList RestoreLines()
{
    QStringList lines(blackboard::PanelRestoreLineCount, QString());
    for (int line = 0; line < 45; ++line) {
        switch (PatternRecord::FormOf(blackboard::PanelRestoreColumn(line))) {
        case PatternRecord::Form::Boolean: lines[line] = QStringLiteral("False"); break;
        case PatternRecord::Form::Check: lines[line] = QStringLiteral("0"); break;
        default: lines[line] = QStringLiteral("5"); break;
        }
    }
    lines[6] = QStringLiteral("－");
    lines[7 + 3] = lines[11 + 3] = lines[26] = lines[29] = lines[36] = QStringLiteral("True");
    lines[25] = QStringLiteral("＋");
    lines[45] = lines[46] = lines[47] = QStringLiteral("なし");
    return lines;
}

class PanelRestoreTest : public MainWindowTest {
protected:
    void Restore(const QStringList &lines)
    {
        WriteBytes(blackboard::PanelRestoreFileName, Cp932Lines(lines));
        Main().Label23->setCaption(QString());
    }
    void ExpectRefused(const QStringList &lines)
    {
        Restore(lines);
        EXPECT_NE(Main().Panel->Combo7->Text(), QStringLiteral("－"));
        EXPECT_NE(Main().Panel->Combo11[0]->Text(), QStringLiteral("なし"));
        EXPECT_TRUE(Main().EditMode());
        ASSERT_FALSE(boxes.texts().isEmpty());
        EXPECT_TRUE(boxes.texts().last().startsWith(QStringLiteral("sansuTMP.txt を読み込めなかったため")));
    }
};

TEST_F(PanelRestoreTest, RestoresTheOperatorAndCarryTextsButNotTheCarryCode)
{
    const QString carryCode = Main().Panel->CarryCode;
    EXPECT_EQ(Main().Label23->Caption(), QStringLiteral("Label23"));
    Restore(RestoreLines());
    EXPECT_EQ(Main().Panel->Combo7->Text(), QStringLiteral("－"));
    EXPECT_EQ(Main().Panel->Label25->Caption(), QStringLiteral("くり下がり"));
    EXPECT_EQ(Main().Panel->Combo11[0]->Text(), QStringLiteral("なし"));
    EXPECT_EQ(Main().Panel->CarryCode, carryCode);
    EXPECT_TRUE(Main().EditMode());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PanelRestoreTest, ShortFileSetsNothingAndSaysSo)
{
    ExpectRefused(RestoreLines().mid(0, 59));
}

TEST_F(PanelRestoreTest, BadLineSetsNothingAndSaysSo)
{
    QStringList lines = RestoreLines();
    lines[9] = QStringLiteral("たぶん");
    ExpectRefused(lines);
}

} // namespace
