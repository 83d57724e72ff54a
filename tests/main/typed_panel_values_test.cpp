// The main window reads its boxes as the teacher sees them: a digit typed in full width is the
// row it shows; a text that is none of a box's rows is refused, naming the box, before テスト,
// 登録 and 印刷 alike. What the window writes its own reader takes: a problem set loaded
// comes out again byte for byte, and a registration whose line the pattern file could not hold
// is refused, the file unchanged.
#include "common/drawing/printer.h"
#include "common/filedialog.h"
#include "common/textfile.h"
#include "main_window_fixture.h"
#include "support/page_drawing.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QRegularExpression>

#include <set>

namespace {

constexpr int Addition = 0;

class TypedPanelValues : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Choose(Addition);
        Main().pmk_Click();
        Main().Label1_Click(0);
        Mark();
    }

    // The messages since the last mark.
    void Mark() { m_told = boxes.texts().size(); }
    QStringList Told() const { return boxes.texts().mid(m_told); }

    // Typed as an input method commits it, over what the box held.
    static void Type(rt::ComboBox &combo, const QString &text)
    {
        combo.lineEdit()->setFocus();
        combo.lineEdit()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(combo.lineEdit(), &commit);
        ASSERT_EQ(combo.lineEdit()->text(), text);
    }

    // The first operand of each problem, as the teacher reads it.
    static std::vector<int> FirstOperands()
    {
        std::vector<int> operands;
        static const QRegularExpression leading(QStringLiteral("^\\D*(\\d+)"));
        for (const QString &problem : Rows(*Main().List1)) {
            const QRegularExpressionMatch match = leading.match(rt::HalfWidthNumberText(problem));
            operands.push_back(match.hasMatch() ? match.captured(1).toInt() : -1);
        }
        return operands;
    }

    static std::vector<rt::RecordedDocument> PrintedBy(rt::CommandButton &print)
    {
        const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
        rt::Printer::Instance().ClearRecordedDocuments();
        print.click();
        return rt::Printer::Instance().RecordedDocuments();
    }

    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    qsizetype m_told = 0;
};

// 「５」 as A's ones digit is 5: A runs over 1 to 5 (not 1 alone, as a box read by its leading
// digits gave), and nothing is refused.
TEST_F(TypedPanelValues, AFullWidthDigitIsTheRowItShows)
{
    ConditionPanel &panel = *Main().Panel;
    panel.Combo1->setListIndex(0);
    panel.Combo2->setListIndex(0);
    ASSERT_EQ(panel.Combo2->Text(), QStringLiteral("0"));
    Type(*panel.Combo3, QStringLiteral("５"));

    Main().Command2->click(); // "テスト"

    EXPECT_EQ(Told(), QStringList());
    const std::vector<int> operands = FirstOperands();
    ASSERT_EQ(operands.size(), 12u);
    const std::set<int> distinct(operands.begin(), operands.end());
    EXPECT_GE(distinct.size(), 2u);
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LE(*distinct.rbegin(), 5);
}

struct OffListCase {
    const char *box;
    const char *typed;
    const char *message;
};

// Each box typed off its list is refused before the set is drawn, registered or printed,
// named by its caption; the lists stay as they were and no sheet is printed.
TEST_F(TypedPanelValues, ATextNoneOfABoxsRowsIsRefusedNamingTheBoxBeforeEveryUse)
{
    ConditionPanel &panel = *Main().Panel;
    const std::map<std::string, rt::ComboBox *> byName{
        {"A ones", panel.Combo3},      {"B tens", panel.Combo5},          {"operator", panel.Combo7},
        {"A unit", Main().Units->Combo8}, {"B unit", Main().Units->Combo9}, {"print style", Main().Combo10}};
    const OffListCase cases[] = {
        {"A ones", "a", "「Aの値（一の位）」の「a」は一覧にありません。一覧から選んでください。"},
        {"B tens", "１２", "「Bの値（十の位）」の「１２」は一覧にありません。一覧から選んでください。"},
        {"operator", "算", "「演算記号」の「算」は一覧にありません。一覧から選んでください。"},
        {"A unit", "cm", "「Aの値（単位）」の「cm」は一覧にありません。一覧から選んでください。"},
        {"B unit", "g", "「Bの値（単位）」の「g」は一覧にありません。一覧から選んでください。"},
        {"print style", "あいう", "「印刷の形式」の「あいう」は一覧にありません。一覧から選んでください。"},
    };
    Main().Units->Combo8->setListIndex(1); // "㎝": the unit of B takes the lengths
    Main().Command2->click();
    const QStringList problems = Rows(*Main().List1);
    ASSERT_EQ(problems.size(), 12);
    for (const OffListCase &c : cases) {
        SCOPED_TRACE(c.box);
        rt::ComboBox &combo = *byName.at(c.box);
        const QString kept = combo.Text();
        Type(combo, QString::fromUtf8(c.typed));
        const QString message = QString::fromUtf8(c.message);
        for (rt::CommandButton *use : {Main().Command2, Main().Command3}) {
            Mark();
            use->click();
            EXPECT_EQ(Told(), QStringList{message}) << use->Caption().toStdString();
        }
        for (rt::CommandButton *print : {Main().Command5, Main().Command1}) {
            if (!print->isEnabled())
                continue; // the main print waits while the panel is edited
            Mark();
            EXPECT_TRUE(PrintedBy(*print).empty());
            EXPECT_EQ(Told(), QStringList{message});
        }
        EXPECT_EQ(Rows(*Main().List1), problems);
        EXPECT_EQ(Main().Label12->Caption(), NotRegisteredText);
        combo.setText(kept);
    }

    // Out of edit mode, the print style is read by the main print.
    Main().Command7->click(); // "編集終了"
    Type(*Main().Combo10, QStringLiteral("あいう"));
    Mark();
    EXPECT_TRUE(PrintedBy(*Main().Command1).empty());
    EXPECT_EQ(Told(), QStringList{QStringLiteral("「印刷の形式」の「あいう」は一覧にありません。一覧から選んでください。")});
}

// Every page of a print, as drawn.
QList<QStringList> Drawn(const std::vector<rt::RecordedDocument> &documents)
{
    QList<QStringList> pages;
    for (const rt::RecordedDocument &document : documents) {
        for (const rt::DrawingLog &page : document.pages)
            pages << testsupport::PageDrawing(page);
    }
    return pages;
}

// A row typed into 印刷の形式 is that row's pick: 印刷 prints the sheet the picked row prints,
// also where another row was picked before.
TEST_F(TypedPanelValues, ATypedPrintStylePrintsWhatThePickedRowPrints)
{
    Main().Command2->click(); // "テスト": a set to print
    Main().Command7->click(); // "編集終了"
    Mark();
    rt::ComboBox &style = *Main().Combo10;
    for (int row = 0; row < style.ListCount(); ++row) {
        SCOPED_TRACE(style.List(row).toStdString());
        style.setListIndex((row + 1) % style.ListCount());
        Type(style, style.List(row));
        const QList<QStringList> typed = Drawn(PrintedBy(*Main().Command1));
        style.setListIndex(row);
        const QList<QStringList> picked = Drawn(PrintedBy(*Main().Command1));
        EXPECT_EQ(Told(), QStringList());
        ASSERT_FALSE(picked.isEmpty());
        EXPECT_EQ(typed, picked);
    }
}

// The ones' carry typed as 「あり」 is its pick: every problem the テスト draws, as printed,
// carries in the ones.
TEST_F(TypedPanelValues, ATypedCarryDrawsTheProblemsThePickedRowDraws)
{
    rt::ComboBox &onesCarry = *Main().Panel->Combo11[0];
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "picked");
        onesCarry.setText(QStringLiteral("なし"));
        if (typed)
            Type(onesCarry, QStringLiteral("あり"));
        else
            onesCarry.setListIndex(int(onesCarry.findText(QStringLiteral("あり"))));
        Main().Command2->click(); // "テスト"
        EXPECT_EQ(Told(), QStringList());
        static const QRegularExpression sum(QStringLiteral("(\\d+)\\s*\\+\\s*(\\d+)"));
        int problems = 0;
        const std::vector<rt::RecordedDocument> printed = PrintedBy(*Main().Command5);
        ASSERT_FALSE(printed.empty()) << Told().join(u' ').toStdString();
        for (const rt::RecordedDocument &document : printed) {
            for (const rt::DrawingLog &page : document.pages) {
                for (const QString &text : page.texts()) {
                    const QRegularExpressionMatch match = sum.match(rt::HalfWidthNumberText(text));
                    if (!match.hasMatch())
                        continue;
                    ++problems;
                    EXPECT_GE(match.captured(1).toInt() % 10 + match.captured(2).toInt() % 10, 10) << text.toStdString();
                }
            }
        }
        EXPECT_EQ(problems, 12);
    }
}

// A digit typed after テスト is its pick, and a digit's pick keeps the problems drawn: 印刷
// prints them, whether the digit typed is the one shown or another, never a blank sheet.
TEST_F(TypedPanelValues, ADigitTypedAfterTheTestPrintsTheProblemsDrawn)
{
    rt::ComboBox &onesA = *Main().Panel->Combo3;
    for (rt::CommandButton *print : {Main().Command5, Main().Command1}) {
        SCOPED_TRACE(print->Caption().toStdString());
        onesA.setListIndex(int(onesA.findText(QStringLiteral("5"))));
        Main().Command2->click(); // "テスト"
        if (print == Main().Command1)
            Main().Command7->click(); // "編集終了": the print beside the lists
        const QStringList drawn = Rows(*Main().List1);
        ASSERT_EQ(drawn.size(), 12);
        const QList<QStringList> before = Drawn(PrintedBy(*print));
        ASSERT_FALSE(before.isEmpty());
        Mark();
        for (const QString &typed : {QStringLiteral("５"), QStringLiteral("７")}) {
            SCOPED_TRACE(typed.toStdString());
            Type(onesA, typed);
            EXPECT_EQ(Drawn(PrintedBy(*print)), before);
            EXPECT_EQ(Told(), QStringList());
            EXPECT_EQ(Rows(*Main().List1), drawn);
        }
    }
}

// A set loaded from its file and saved again writes every field back as the file held it, the
// pattern name of forty characters among them.
TEST_F(TypedPanelValues, AProblemSetLoadedAndSavedAgainIsTheSameFile)
{
    Main().Command7->click(); // "編集終了"
    Choose(Addition);
    Main().Label1_Click(7);
    Mark();
    const QString first = QDir::current().filePath(QStringLiteral("first.sansu"));
    dialogs.queuePath(first);
    Trigger(Main().Menu(QStringLiteral("nsave")));
    QStringList lines = rt::DecodeCp932(ReadBytes(first)).split(QStringLiteral("\r\n"));
    QStringList header = lines[0].split(u',');
    header[2] = QString(40, QChar(0x540D)); // "名"
    lines[0] = header.join(u',');
    lines.removeLast(); // after the last line end
    const QString loaded = QDir::current().filePath(QStringLiteral("loaded.sansu"));
    ASSERT_TRUE(rt::WriteLinesCp932(loaded, lines, worksheet::ProblemSetFileBounds).ok);

    Choose(2);
    Main().Label1_Click(1);
    dialogs.queuePath(loaded);
    Trigger(Main().Menu(QStringLiteral("dopen")));
    const QString again = QDir::current().filePath(QStringLiteral("again.sansu"));
    dialogs.queuePath(again);
    Trigger(Main().Menu(QStringLiteral("nsave")));

    EXPECT_EQ(Told(), QStringList());
    EXPECT_EQ(ReadBytes(again), ReadBytes(loaded));
}

// A title set from code (as from a file) too long for the pattern file's line is refused at
// 登録, naming the box; the file is left as it was and reads at the next start.
TEST_F(TypedPanelValues, ARegistrationThePatternFileCouldNotHoldIsRefusedAndTheFileStays)
{
    const QByteArray before = ReadBytes(QStringLiteral("sansup.txt"));
    Main().Combo13->setText(QString(2100, QChar(0x7DF4)));

    Main().Command3->click(); // "登録"
    EXPECT_EQ(Told(),
              QStringList{QStringLiteral("「プリントタイトル」が長すぎるため登録できません。パターンは1行2048文字までです。")});
    EXPECT_EQ(Main().Label12->Caption(), NotRegisteredText);
    Main().Command6->click(); // "保存"

    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), before);
    Mark();
    Restart();
    EXPECT_EQ(Told(), QStringList()) << "the pattern file reads at the next start";
}

} // namespace
