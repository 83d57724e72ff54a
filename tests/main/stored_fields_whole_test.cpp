// A pattern file's values longer than the boxes let a teacher type: a 40-character title and
// name, and ten-kanji menu names, stay whole in their boxes and menus, print whole, and the file
// written back after registering the pattern with nothing changed is the file as it was.

#include "main_window_fixture.h"

#include "common/drawing/printer.h"
#include "patterns/default_patterns.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

constexpr int Addition = 0;
constexpr int PatternThree = 3;

// A stored title of a length, and whether it prints whole at a legible size on the sheet.
struct StoredTitle {
    int length;
    bool prints;
};

void PrintTo(const StoredTitle &title, std::ostream *out) { *out << title.length; }

class StoredFieldsWholeTest : public MainWindowTest, public ::testing::WithParamInterface<StoredTitle> {
protected:
    static QStringList MenuNames()
    {
        QStringList names;
        for (int i = 0; i < 9; ++i)
            names << QString(10, QStringLiteral("漢字算数国語理科図工").at(i % 10));
        return names;
    }
    // A title of the length the test is given (40, and twice the 30 the box takes), ending in 名前.
    static QString Title() { return QString(GetParam().length - 2, QChar(0x7DF4)) + QStringLiteral("名前"); }
    static QString Name() { return QString(40, QChar(0x540D)); }

    static QStringList LongFieldLines()
    {
        QStringList lines = DefaultPatternLines();
        lines[0] = MenuNames().join(QLatin1Char(',')) + QLatin1Char(',');
        const int line = Addition * 12 + PatternThree + 1;
        QStringList items = lines[line].split(QLatin1Char(','));
        items[static_cast<int>(Column::PatternName)] = Name();
        items[static_cast<int>(Column::SheetTitle)] = Title();
        lines[line] = items.join(QLatin1Char(','));
        return lines;
    }
};

TEST_P(StoredFieldsWholeTest, LongStoredFieldsStayWholePrintWholeAndRegisteringAgainLeavesTheFileAsItWas)
{
    const QStringList lines = LongFieldLines();
    WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(lines));
    Restart();

    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Main().OperationMenuItem(i).Caption(), MenuNames().at(i));
    // every top menu stands on the bar (ツール, アクセス制限, ヘルプ and ユーザー名 too)
    QMenuBar *bar = Main().menuBar();
    ASSERT_TRUE(bar->isVisible());
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
        EXPECT_LT(place.right(), bar->width()) << action->text().toStdString();
    }

    Choose(Addition);
    Main().Label1_Click(PatternThree);
    EXPECT_EQ(Main().Combo13->Text(), Title());
    EXPECT_EQ(Main().Label1[PatternThree]->Caption(), Name());

    {
        const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
        rt::Printer &printer = rt::Printer::Instance();
        const std::size_t before = printer.RecordedDocuments().size();
        Main().Command1->click(); // "印刷"
        if (!GetParam().prints) {
            // a title that cannot print whole at a legible size is refused, naming its box
            EXPECT_EQ(printer.RecordedDocuments().size(), before);
            EXPECT_EQ(boxes.texts(),
                      QStringList{QStringLiteral("「タイトル」の文字が多すぎて、読める大きさで印刷できません。短くしてください。")});
        } else {
            EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
            ASSERT_EQ(printer.RecordedDocuments().size(), before + 1) << "the title that fits prints";
            bool titleWhole = false;
            for (const rt::DrawingLog &page : printer.RecordedDocuments().back().pages)
                for (const rt::DrawRecord &text : page.ofKind(rt::DrawKind::Text))
                    titleWhole = titleWhole || text.text == Title();
            EXPECT_TRUE(titleWhole) << "the title prints whole, 名前 and all";
        }
    }

    const qsizetype told = boxes.texts().size();
    Main().pmk_Click();
    Main().Label1_Click(PatternThree);
    EXPECT_EQ(Main().Combo12->Text(), Name());
    Main().Command3->click(); // "登録"
    Main().Command6->click(); // "保存"
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), Cp932Lines(lines));
    EXPECT_EQ(boxes.texts().size(), told) << boxes.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TitleLengths, StoredFieldsWholeTest, ::testing::Values(StoredTitle{40, true}, StoredTitle{60, true}),
                         [](const auto &info) { return std::to_string(info.param.length); });

// A text typed into a combo that takes a row of its list (an operator that is none) is refused
// at registration, and nothing is registered.
using ListRowsTest = StoredFieldsWholeTest;

TEST_F(ListRowsTest, AnOperatorThatIsNoRowOfItsListIsRefusedAtRegistration)
{
    const QByteArray file = ReadBytes(QStringLiteral("sansup.txt"));
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(PatternThree);
    rt::ComboBox &op = *Main().Panel->Combo7;
    op.SetFocus();
    op.lineEdit()->selectAll();
    QInputMethodEvent typed; // as the teacher's input method commits it
    typed.setCommitString(QStringLiteral("算"));
    QApplication::sendEvent(op.lineEdit(), &typed);
    ASSERT_EQ(op.Text(), QStringLiteral("算"));
    Main().Command3->click(); // "登録"
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「演算記号」の「算」は一覧にありません。一覧から選んでください。")});
    EXPECT_FALSE(Main().HasUnsavedPatterns());
    Main().Command6->click(); // "保存"
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), file);
}

} // namespace
