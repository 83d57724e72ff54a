// Every teaching-aid window prints its sheet with each of its boxes at each extreme the box
// declares it accepts, in each mode its choices give it (a choice made before the values are
// typed, and one made after, so that values kept over a switch print too): a value typed in
// the mode printed is never refused (a value kept over a switch may be, with the new range);
// every page passes the sheet audit; and where the sheet prints what was typed, it prints it as typed: the number line its
// start and a distinct number at each mark, the ruler each bar on its own ruler, the circles
// the radius typed, the fraction strips their ticks apart.

#include "common/drawing/printer.h"
#include "main/tool_windows.h"
#include "tools/figures/circles_polygons_sheet.h"
#include "tools/papers/number_line_window.h"
#include "declared_extremes.h"
#include "main_window_fixture.h"
#include "support/input_declarations.h"
#include "support/program_fonts.h"
#include "support/sheet_audit.h"
#include "support/window_prints.h"

#include <QInputMethodEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using testsupport::InputControl;

// ---- what a page shows of what was typed

std::vector<rt::DrawRecord> Records(const rt::DrawingLog &page, rt::DrawKind kind) { return page.ofKind(kind); }

struct PrintedNumber {
    QString text;
    double value = 0;
    double top = 0; // of its text, in device pixels
};

// The numbers a page prints, as the teacher reads them.
std::vector<PrintedNumber> PrintedNumbers(const rt::DrawingLog &page)
{
    std::vector<PrintedNumber> numbers;
    for (const rt::DrawRecord &text : Records(page, rt::DrawKind::Text)) {
        bool isNumber = false;
        const double value = text.text.trimmed().toDouble(&isNumber);
        if (isNumber)
            numbers.push_back({text.text.trimmed(), value, text.toDevice.map(text.points.at(0)).y()});
    }
    return numbers;
}

// The numbers the sweep types into the number line's start box and the circles' radius box
// (the extremes those boxes declare), each written out as the teacher reads it.
const std::map<QString, double> TypedNumbers = {
    {QStringLiteral("-9999999.9"), -9999999.9},
    {QStringLiteral("-9999999.8"), -9999999.8},
    {QStringLiteral("9999999.8"), 9999999.8},
    {QStringLiteral("9999999.9"), 9999999.9},
    {QStringLiteral("－９９９９９９９．９"), -9999999.9},
    {QStringLiteral("９９９９９９９．９"), 9999999.9},
    {QStringLiteral("1"), 1},
    {QStringLiteral("1.0"), 1},
    {QStringLiteral("1.1"), 1.1},
    {QStringLiteral("79.9"), 79.9},
    {QStringLiteral("80"), 80},
    {QStringLiteral("80.0"), 80},
    {QStringLiteral("１"), 1},
    {QStringLiteral("８０"), 80},
};

// The number a box holds, where the sweep typed it: nothing for a text the window put there
// itself; a fault for an extreme of the box not written out above.
std::optional<double> TypedNumber(const InputControl &box, QStringList &faults)
{
    const auto typed = TypedNumbers.find(box.text());
    if (typed != TypedNumbers.end())
        return typed->second;
    if (box.extremes().contains(box.text()))
        faults << QStringLiteral("the number typed as \"%1\" is not written out in TypedNumbers").arg(box.text());
    return std::nullopt;
}

// The number line: where a unit of its numbers is chosen it prints them, the start one of them
// as typed, and no two numbers of one line are the same.
QStringList NumberLineFaults(const rt::DrawingLog &page, const InputControl &startBox, bool numbersChosen)
{
    QStringList faults;
    const auto numbers = PrintedNumbers(page);
    if (numbers.empty())
        return numbersChosen ? QStringList{QStringLiteral("no number printed")} : QStringList{};
    const std::optional<double> start = TypedNumber(startBox, faults);
    const QString typedStart = startBox.text();
    bool startPrinted = false;
    std::map<long, std::set<QString>> lines;
    for (const auto &[text, value, top] : numbers) {
        startPrinted = startPrinted || (start && value == *start);
        if (!lines[std::lround(top)].insert(text).second)
            faults << QStringLiteral("\"%1\" twice on one line").arg(text);
    }
    if (start && !startPrinted)
        faults << QStringLiteral("the start \"%1\" is not printed as typed").arg(typedStart);
    return faults;
}

// The ruler: every bar lies on a ruler, between the ends of one of its long lines below it.
QStringList RulerFaults(const rt::DrawingLog &page)
{
    QStringList faults;
    std::vector<QLineF> edges;
    for (const rt::DrawRecord &line : Records(page, rt::DrawKind::Line)) {
        const QPointF a = line.toDevice.map(line.points.at(0));
        const QPointF b = line.toDevice.map(line.points.at(1));
        if (std::abs(a.y() - b.y()) < 1 && std::abs(a.x() - b.x()) > 1000)
            edges.emplace_back(a, b);
    }
    for (const rt::DrawRecord &bar : Records(page, rt::DrawKind::Box)) {
        const QRectF box = QRectF(bar.toDevice.map(bar.points.at(0)), bar.toDevice.map(bar.points.at(1))).normalized();
        const bool onARuler = std::any_of(edges.begin(), edges.end(), [&](const QLineF &edge) {
            const double left = std::min(edge.x1(), edge.x2());
            const double right = std::max(edge.x1(), edge.x2());
            return box.left() >= left - 1 && box.right() <= right + 1 && edge.y1() >= box.top() - 1 &&
                   edge.y1() - box.bottom() < 0.05 * (right - left);
        });
        if (!onARuler)
            faults << QStringLiteral("a bar from %1 to %2 px lies on no ruler").arg(box.left()).arg(box.right());
    }
    return faults;
}

// The circles: the page prints circles, each of the radius typed, in millimetres.
QStringList CircleFaults(const rt::DrawingLog &page, const InputControl &radiusBox)
{
    QStringList faults;
    const std::optional<double> radius = TypedNumber(radiusBox, faults);
    const QString typedRadius = radiusBox.text();
    const std::vector<rt::DrawRecord> circles = Records(page, rt::DrawKind::Circle);
    if (circles.empty())
        faults << QStringLiteral("no circle printed for the radius %1").arg(typedRadius);
    for (const rt::DrawRecord &circle : circles) {
        const double pixels = circle.radius * circle.toDevice.m11();
        const double millimetres = pixels / rt::Printer::PdfDpi * 25.4;
        if (radius && std::abs(millimetres - *radius) > 0.05)
            faults << QStringLiteral("a circle of %1 mm for the radius %2").arg(millimetres).arg(typedRadius);
    }
    return faults;
}

// The fraction strips: the ticks along one strip stand apart by more than their width.
QStringList StripFaults(const rt::DrawingLog &page)
{
    QStringList faults;
    std::map<long, std::vector<std::pair<double, int>>> ticksByTop;
    for (const rt::DrawRecord &line : Records(page, rt::DrawKind::Line)) {
        const QPointF a = line.toDevice.map(line.points.at(0));
        const QPointF b = line.toDevice.map(line.points.at(1));
        if (std::abs(a.x() - b.x()) < 0.5)
            ticksByTop[std::lround(std::min(a.y(), b.y()))].emplace_back(a.x(), line.width);
    }
    for (auto &[top, ticks] : ticksByTop) {
        std::sort(ticks.begin(), ticks.end());
        for (std::size_t k = 1; k < ticks.size(); ++k) {
            if (ticks[k].first - ticks[k - 1].first <= 2.0 * ticks[k].second) {
                faults << QStringLiteral("ticks %1 px apart at %2 px wide").arg(ticks[k].first - ticks[k - 1].first).arg(ticks[k].second);
                break;
            }
        }
    }
    return faults;
}

// ---- one window swept

class DeclaredExtremesSheetSweep : public MainWindowTest, public ::testing::WithParamInterface<size_t> {
protected:
    void TearDown() override
    {
        rt::Windows::unloadAll();
        FlushDeletes();
        MainWindowTest::TearDown();
    }

    rt::Window &Open()
    {
        const ToolWindowEntry &entry = ToolWindowTable().at(GetParam());
        entry.show();
        return *rt::Windows::loaded().back();
    }

    QStringList TypeExtreme(const rt::Window &window, int k)
    {
        QStringList undeclared;
        const QStringList typed = declared::TypeExtreme(window, k, undeclared);
        for (const QString &box : undeclared)
            m_faults.push_back(box.toStdString() + " declares nothing it accepts");
        return typed;
    }

    // Boxes that only work together are refused together: the message names each of them.
    static bool NamesBoxesTogether(const QString &message) { return message.count(QStringLiteral("「")) >= 2; }

    // Whether what was typed into the window's boxes (in their order) is a combination of
    // extremes that truly does not fit the page. One column of the slanted grid is its cell size
    // times tan(angle) wide: 100 mm at 80 degrees makes 567 mm, 99.9 mm at 79.9 degrees 560 mm,
    // beyond the 201.5 mm printable width. Every other combination of extremes fits.
    bool BeyondThePage(const QStringList &typed) const
    {
        static const std::set<std::pair<std::string, QString>> combinations = {
            {"Form25", QStringLiteral("100|80")},
            {"Form25", QStringLiteral("100.0|80.0")},
            {"Form25", QStringLiteral("99.9|79.9")},
            {"Form25", QStringLiteral("１００|８０")},
        };
        return combinations.count({ToolWindowTable().at(GetParam()).window, typed.join(QLatin1Char('|'))}) > 0;
    }

    // Prints through each print button and audits what came out. A value typed in the mode
    // printed is refused only where the combination typed truly does not fit, naming its boxes
    // together; one kept over a switch may be, with the new mode's range (or a pick made for
    // another mode asked for again).
    void PrintAndAudit(rt::Window &window, const std::string &what, const QStringList &typed, bool kept = false)
    {
        for (rt::CommandButton *print : testsupport::PrintButtons(window)) {
            if (!print->isVisibleTo(&window) || !print->isEnabled())
                continue;
            const qsizetype told = boxes.texts().size();
            const std::vector<rt::DrawingLog> pages = testsupport::PagesPrintedBy(*print);
            for (qsizetype m = told; m < boxes.texts().size(); ++m) {
                const QString message = boxes.texts().at(m);
                if (!kept && !m_toldAsOpened.contains(message) && !(BeyondThePage(typed) && NamesBoxesTogether(message)))
                    m_faults.push_back(what + ": refused with \"" + message.toStdString() + "\"");
            }
            for (const rt::DrawingLog &page : pages)
                auditPage(window, page, what);
        }
    }

    void auditPage(rt::Window &window, const rt::DrawingLog &page, const std::string &what)
    {
        rt::Printer &printer = rt::Printer::Instance();
        QStringList faults;
        for (const QString &fault : testsupport::PageFaults(printer, page, testsupport::PrintablePixels(printer), {QStringLiteral("●")}))
            faults << fault;
        const QString name = QString::fromLatin1(ToolWindowTable().at(GetParam()).window);
        const std::vector<InputControl> inputs = testsupport::InputControls(window);
        if (name == QStringLiteral("Form3") && !inputs.empty())
            faults << NumberLineFaults(page, inputs.front(), !dynamic_cast<Form3 &>(window).Option8->Value());
        if (name == QStringLiteral("Form5"))
            faults << RulerFaults(page);
        if (name == QStringLiteral("Form6")) {
            for (const InputControl &input : inputs) {
                if (input.accepts() == figures::RadiusRange)
                    faults << CircleFaults(page, input);
            }
        }
        if (name == QStringLiteral("Form12"))
            faults << StripFaults(page);
        for (const QString &fault : faults)
            m_faults.push_back(what + ": " + fault.toStdString());
    }

    // What the window tells at a print as opened (nothing chosen yet, nothing registered): not
    // a refusal of any value typed.
    void NoteToldAsOpened(rt::Window &window)
    {
        const qsizetype told = boxes.texts().size();
        for (rt::CommandButton *print : testsupport::PrintButtons(window)) {
            if (print->isVisibleTo(&window) && print->isEnabled())
                testsupport::PagesPrintedBy(*print);
        }
        m_toldAsOpened = boxes.texts().mid(told);
    }

    std::vector<std::string> m_faults;
    QStringList m_toldAsOpened;
    testsupport::ProgramFonts fonts;
};

TEST_P(DeclaredExtremesSheetSweep, EveryBoxAtEveryDeclaredExtremeInEveryMode)
{
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Window &window = Open();
    NoteToldAsOpened(window);
    const int extremes = declared::MostExtremes(window);
    const std::vector<rt::OptionButton *> modes = declared::Modes(window);
    for (rt::OptionButton *mode : modes) {
        for (int k = 0; k < extremes; ++k) {
            const std::string chosen = mode ? mode->text().toStdString() : std::string("as opened");
            // the choice first, then the values
            if (mode)
                mode->setValue(true);
            const QStringList typed = TypeExtreme(window, k);
            PrintAndAudit(window, chosen + ", then " + typed.join(QLatin1Char('|')).toStdString(), typed);
            // the values kept over a switch to each other mode
            for (rt::OptionButton *other : modes) {
                if (!other || other == mode || !other->isVisibleTo(&window))
                    continue;
                other->setValue(true);
                PrintAndAudit(window, typed.join(QLatin1Char('|')).toStdString() + ", then " + other->text().toStdString(),
                              typed, true);
                if (mode)
                    mode->setValue(true);
            }
        }
    }
    std::string report;
    for (std::size_t i = 0; i < m_faults.size() && i < 40; ++i)
        report += "\n  " + m_faults[i];
    EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " faults:" << report;
}

// A value just beyond each box's declaration, typed key by key as a teacher would, is never
// taken silently: the box stops it and says why, or the window empties it, or registering and
// printing refuse it with a message.
TEST_P(DeclaredExtremesSheetSweep, AValueJustBeyondEachDeclarationIsToldNotTaken)
{
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Window &window = Open();
    NoteToldAsOpened(window);
    for (const InputControl &input : testsupport::InputControls(window)) {
        if (!input.accepts())
            continue;
        const std::optional<QString> beyond = testsupport::JustBeyond(*input.accepts());
        if (!beyond)
            continue;
        const QString kept = input.text();
        const std::string what = testsupport::InputName(window, input).toStdString() + " typed " + beyond->toStdString();
        QLineEdit &editor = input.editor();
        editor.setFocus();
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Delete);
        for (const QChar c : *beyond) { // each character as an input method commits it
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(&editor, &commit);
        }
        if (input.text() != *beyond) {
            const QString hint = input.typingHint();
            if (!input.text().isEmpty() && hint.isEmpty())
                m_faults.push_back(what + ": stopped at \"" + input.text().toStdString() + "\" without a word");
        } else {
            const qsizetype told = boxes.texts().size();
            // what reads the box: drawing, setting a point, registering, printing
            for (rt::CommandButton *button : window.findChildren<rt::CommandButton *>()) {
                const QString caption = button->Caption();
                if ((caption.endsWith(QStringLiteral("描画")) || caption.endsWith(QStringLiteral("設定"))) &&
                    button->isVisibleTo(&window))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            for (const QString &caption : {QStringLiteral("登録"), QStringLiteral("全てに登録")}) {
                for (rt::CommandButton *registration : testsupport::ButtonsCaptioned(window, caption))
                    QTest::mouseClick(registration, Qt::LeftButton);
            }
            for (rt::CommandButton *print : testsupport::PrintButtons(window)) {
                if (print->isVisibleTo(&window) && print->isEnabled())
                    testsupport::PagesPrintedBy(*print);
            }
            bool refused = false;
            for (qsizetype m = told; m < boxes.texts().size(); ++m)
                refused = refused || !m_toldAsOpened.contains(boxes.texts().at(m));
            if (!refused && input.text() == *beyond)
                m_faults.push_back(what + ": taken without a word");
        }
        input.setText(kept);
    }
    std::string report;
    for (std::size_t i = 0; i < m_faults.size() && i < 40; ++i)
        report += "\n  " + m_faults[i];
    EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " faults:" << report;
}

std::string EntryName(const ::testing::TestParamInfo<size_t> &info) { return ToolWindowTable().at(info.param).window; }

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, DeclaredExtremesSheetSweep,
                         ::testing::Range<size_t>(0, ToolWindowTable().size()), EntryName);

} // namespace
