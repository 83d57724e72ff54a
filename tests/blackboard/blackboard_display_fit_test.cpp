// The blackboard display's type: every problem and every answer of the set whole on the
// screen, each on its own line beside its answer, at any screen size; the window's own
// formula wherever the set already fits at it.
#include "blackboard/blackboard_display.h"
#include "blackboard/blackboard_display_fit.h"
#include "blackboard/blackboard_display_texts.h"
#include "common/fonts.h"
#include "support/tool_window_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>

namespace {

struct Screen {
    const char *name;
    int width, height; // pixels
};

const Screen Screens[] = {
    {"1920x1080", 1920, 1080}, {"1366x768", 1366, 768}, {"1280x1024", 1280, 1024},
    {"1024x768", 1024, 768},   {"1080x1920", 1080, 1920}, {"768x1366", 768, 1366},
};

struct BoardSet {
    const char *name;
    QStringList problems;
    QStringList answers;
};

QStringList Numbered(int count, const QString &pattern)
{
    QStringList rows;
    for (int k = 1; k <= count; ++k)
        rows.append(pattern.arg(k % 10));
    return rows;
}

const std::vector<BoardSet> &Sets()
{
    static const std::vector<BoardSet> sets = {
        {"12 whole", Numbered(12, QStringLiteral("98%1＋76%1")), Numbered(12, QStringLiteral("＝17%1%1"))},
        {"24 whole", Numbered(24, QStringLiteral("98%1－76%1")), Numbered(24, QStringLiteral("＝22%1"))},
        {"36 whole", Numbered(36, QStringLiteral("9%1×7%1")), Numbered(36, QStringLiteral("＝71%1%1"))},
        {"10 mixed fractions", Numbered(10, QStringLiteral("4と（ 2/ %1）＋（ 1/ %1）")),
         Numbered(10, QStringLiteral("4と（ 3/ %1）"))},
        {"36 eight-digit answers", Numbered(36, QStringLiteral("9876×543%1")),
         Numbered(36, QStringLiteral("＝1,0821,5212,6352,68%1"))},
        {"10 long problems, short answers", Numbered(10, QStringLiteral("987654321÷12345678%1")),
         Numbered(10, QStringLiteral("＝8あまり%1"))},
    };
    return sets;
}

// The part of a label that shows in its window's client area, in pixels.
QRectF ShownPart(const rt::Label &label)
{
    return QRectF(label.geometry() & label.parentWidget()->rect());
}

// Whether every line of the label, at the given size and on its own line, lies inside the
// part of the label that shows.
bool LinesInside(const rt::Label &label, double points)
{
    QFont font = label.font();
    font.setPointSizeF(points);
    const QFontMetricsF metrics(font);
    const QRectF shown = ShownPart(label);
    const QStringList lines = label.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF box(label.x(), label.y() + i * metrics.lineSpacing(), metrics.horizontalAdvance(lines[i]),
                         metrics.height());
        if (!shown.contains(box))
            return false;
    }
    return true;
}

// Whether the label's text, laid out as the label lays it out without wrapping and followed by
// `gapEms` full-width blanks, lies inside the part of the label that shows, left of `endsBefore`.
bool LaidOutInside(const rt::Label &label, double points, double gapEms = 0, double endsBefore = 1e9)
{
    QFont font = label.font();
    font.setPointSizeF(points);
    QRectF shown = ShownPart(label);
    shown.setRight(std::min(shown.right(), endsBefore));
    const QFontMetricsF metrics(font);
    QRectF needed = metrics.boundingRect(shown, Qt::AlignLeft | Qt::AlignTop, label.text().trimmed());
    needed.setWidth(needed.width() + gapEms * metrics.horizontalAdvance(QChar(0x3000)));
    return shown.contains(needed);
}

// The program's fonts, as it starts with them: the window's names resolve to the faces
// installed with it.
class BoardFitTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        m_substitutedBefore = QFont::substitutions();
        rt::InstallFontSubstitutions();
        m_applicationFont = QApplication::font();
        QApplication::setFont(QFont(rt::DefaultUiFontFamily(), 9));
    }
    void TearDown() override
    {
        ToolWindowTest::TearDown();
        QApplication::setFont(m_applicationFont);
        for (const QString &name : QFont::substitutions()) {
            if (!m_substitutedBefore.contains(name))
                QFont::removeSubstitutions(name);
        }
    }

    // The size the main window gives the display on a screen of this size.
    static void PlaceFor(Form18 &display, const Screen &screen)
    {
        display.setOuterWidth(screen.width * 15.0);
        display.setOuterHeight(screen.height * 15.0 - 2800);
    }
    static double Formula(const Form18 &display) { return display.OuterWidth() * 24 / (display.DesignWidth() * 2); }

    static void Fill(Form18 &display, const BoardSet &set)
    {
        const blackboard::DisplayTexts texts = blackboard::BuildDisplayTexts(set.problems, set.answers);
        display.Label1->setCaption(texts.problems);
        display.Label2->setCaption(texts.answers);
    }

    static void ExpectWholeSetOnItsLines(const Form18 &display)
    {
        const rt::Label &problems = *display.Label1;
        const rt::Label &answers = *display.Label2;
        const double points = problems.FontSize();
        EXPECT_DOUBLE_EQ(answers.FontSize(), points);
        for (const rt::Label *label : {&problems, &answers}) {
            EXPECT_FALSE(label->wordWrap()) << "a line of the set stays one line";
            EXPECT_TRUE(LinesInside(*label, points)) << "at " << points << " pt";
        }
        // A full-width blank at least between the widest problem and the answers.
        const QFontMetricsF type(problems.font());
        for (QString line : problems.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1); // blanks at the end show nothing
            const double laidOut = type.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, line).width();
            EXPECT_LE(problems.x() + laidOut + type.horizontalAdvance(QChar(0x3000)), answers.x()) << line.toStdString();
        }
        // Answer k on problem k's baseline.
        EXPECT_EQ(answers.y(), problems.y());
        const QFontMetricsF problemMetrics(problems.font());
        const QFontMetricsF answerMetrics(answers.font());
        EXPECT_DOUBLE_EQ(answerMetrics.ascent(), problemMetrics.ascent());
        EXPECT_DOUBLE_EQ(answerMetrics.lineSpacing(), problemMetrics.lineSpacing());
        // Not smaller than it need be: a quarter point more, laid out as the labels lay out
        // their texts, and the set no longer shows whole.
        if (points < Formula(display)) {
            EXPECT_FALSE(LaidOutInside(problems, points + 0.25, 1, answers.x()) && LaidOutInside(answers, points + 0.25))
                << points << " pt is not the largest that fits";
        }
    }

private:
    QFont m_applicationFont;
    QStringList m_substitutedBefore;
};

TEST_F(BoardFitTest, EverySetStandsWholeOnItsLinesOnEveryScreen)
{
    for (const BoardSet &set : Sets()) {
        Form18 &display = rt::Windows::get<Form18>();
        for (const Screen &screen : Screens) {
            if (!display.Label1->Caption().isEmpty()) {
                SCOPED_TRACE(std::string(set.name) + " resized to " + screen.name);
                PlaceFor(display, screen);
                ExpectWholeSetOnItsLines(display);
            }
            // Emptied, placed and filled, as the main window shows a set.
            SCOPED_TRACE(std::string(set.name) + " on " + screen.name);
            display.Label2->setCaption(QString());
            display.Label1->setCaption(QString());
            PlaceFor(display, screen);
            Fill(display, set);
            ExpectWholeSetOnItsLines(display);
        }
        rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
    }
}

// The timer shows every one of its controls whole inside its frame, and the frame inside the
// board, on every screen, a narrow portrait one included.
TEST_F(BoardFitTest, TheTimerShowsEveryControlWholeOnEveryScreen)
{
    Form18 &display = rt::Windows::get<Form18>();
    display.Show();
    for (const Screen &screen : Screens) {
        SCOPED_TRACE(screen.name);
        PlaceFor(display, screen);
        display.Frame1->setVisible(true);
        const QRect board = display.Frame1->parentWidget()->rect();
        EXPECT_TRUE(board.contains(display.Frame1->geometry()));
        const QRect inside = display.Frame1->contentsRect();
        for (QWidget *control : display.Frame1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(display.Frame1))
                continue;
            EXPECT_TRUE(inside.contains(control->geometry()))
                << control->metaObject()->className() << " at " << control->x() << "," << control->y() << " "
                << control->width() << "x" << control->height() << " in a frame of " << inside.width() << "x"
                << inside.height();
        }
    }
    rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
}

// A set the window's own formula already shows whole keeps the formula's size.
TEST_F(BoardFitTest, WhereTheSetFitsTheWindowsFormulaStands)
{
    const struct {
        int set;
        Screen screen;
    } cases[] = {{0, {"1280x1024", 1280, 1024}}, {0, {"1080x1920", 1080, 1920}}, {1, {"1080x1920", 1080, 1920}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(Sets()[c.set].name) + " on " + c.screen.name);
        Form18 &display = rt::Windows::get<Form18>();
        PlaceFor(display, c.screen);
        Fill(display, Sets()[c.set]);
        EXPECT_DOUBLE_EQ(display.Label1->FontSize(), Formula(display));
        EXPECT_DOUBLE_EQ(display.Label2->FontSize(), Formula(display));
        rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
    }
}

TEST_F(BoardFitTest, ADisplayTheWindowSystemMakesSmallerStillShowsTheWholeSet)
{
    Form18 &display = rt::Windows::get<Form18>();
    display.Show();
    PlaceFor(display, Screens[0]);
    Fill(display, Sets()[2]);
    const double before = display.Label1->FontSize();
    display.setFixedSize(display.width(), display.height() / 2);
    QCoreApplication::sendPostedEvents();
    ASSERT_LT(display.client()->height(), 500) << "the client area follows the window";
    EXPECT_LT(display.Label1->FontSize(), before);
    ExpectWholeSetOnItsLines(display);
}

// ---- The size on its own

blackboard::BoardText Board(const QString &text, double width, double height)
{
    return {QFont(rt::DefaultUiFontFamily()), text, QSizeF(width, height)};
}

TEST(BoardTypeSize, TheFormulaWhereAllFitsElseTheLargestQuarterPointThatDoes)
{
    const QString twelve = blackboard::BuildDisplayTexts(Numbered(12, QStringLiteral("98%1＋76%1")), {}).problems;
    const QString wide = QStringLiteral("(1)　　1,0821,5212,6352,683");
    const struct {
        const char *name;
        std::vector<blackboard::BoardText> texts;
        double formula;
        bool formulaStands;
    } cases[] = {
        {"room to spare", {Board(twelve, 2000, 2000)}, 20, true},
        {"too many lines for the height", {Board(twelve, 2000, 300)}, 30, false},
        {"a line too wide for the width", {Board(wide, 200, 2000)}, 30, false},
        {"the narrower of two rooms decides", {Board(twelve, 2000, 2000), Board(wide, 250, 2000)}, 30, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double points = blackboard::BoardTypeSize(c.formula, c.texts);
        if (c.formulaStands) {
            EXPECT_DOUBLE_EQ(points, c.formula);
            continue;
        }
        ASSERT_LT(points, c.formula);
        EXPECT_DOUBLE_EQ(points * 4, std::floor(points * 4)) << "quarter points";
        for (const blackboard::BoardText &text : c.texts)
            EXPECT_TRUE(blackboard::FitsUnwrapped(text, points));
        EXPECT_FALSE(std::all_of(c.texts.begin(), c.texts.end(),
                                 [&](const blackboard::BoardText &text) { return blackboard::FitsUnwrapped(text, points + 0.25); }));
    }
}

TEST(BoardTypeSize, ARoomTooSmallForAnyTypeLeavesOnePoint)
{
    EXPECT_DOUBLE_EQ(blackboard::BoardTypeSize(24, {Board(QStringLiteral("(1)　　1＋1"), 1, 1)}), 1);
}

} // namespace
