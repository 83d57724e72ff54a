// The slanted grid paper window offscreen, driven through its controls: the sample painted
// behind the controls, a new sample over an old one, the defaults button and the refusals.

#include "tools/figures/slanted_grid_window.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "support/sheet_audit.h"
#include "support/tool_window_test.h"
#include "support/window_prints.h"

#include <QTest>

#include <limits>
#include <vector>

namespace {

const char *const Size = "「桝目サイズ」には 5 から 100 までの数（小数第1位まで）を入れてください。";
const char *const Angle = "「交差角度」には 10 から 80 までの数（小数第1位まで）を入れてください。";

using testsupport::Choose;
using testsupport::Click;
using namespace figures;

class SlantedGridWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form25>();
    }

    static void Type(rt::TextBox *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QImage Sample() const { return form->surface().image(); }

    // The colour within a pixel of the point (x, y) in millimetres, if any pixel there has it.
    bool ColourNear(double x, double y, const QColor &colour) const
    {
        const QPointF at = form->surface().ToDevice(x, y);
        const QImage image = Sample();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(int(at.x()) + dx, int(at.y()) + dy) == colour)
                    return true;
        return false;
    }

    bool Blank(const QImage &image) const
    {
        const QColor background = form->BackColor();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background)
                    return false;
        return true;
    }

    Form25 *form = nullptr;
};

TEST_F(SlantedGridWindowTest, OpensCompactWithTheDefaults)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("立体方眼紙"));
    EXPECT_EQ(form->ClientWidth(), 5610);
    EXPECT_EQ(form->ClientHeight(), 1695);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("10"));
    EXPECT_EQ(form->Text2->Text(), QStringLiteral("60"));
    EXPECT_TRUE(form->Option1->Value());
    EXPECT_EQ(form->SampleRows(), 0);
    EXPECT_EQ(form->CellSize(), 0);
    EXPECT_TRUE(Blank(Sample()));
}

// Ten rows of ten cells in the window's millimetres: the rhombus sides in their colours, the
// verticals in the window-text colour and purple.
TEST_F(SlantedGridWindowTest, DefaultSampleOfTenByTenCells)
{
    Click(form->Command3);

    EXPECT_EQ(form->OuterHeight(), 6500);
    EXPECT_EQ(form->SampleRows(), 10);
    EXPECT_EQ(form->SampleColumns(), 10);
    EXPECT_EQ(form->CellSize(), 10);
    EXPECT_EQ(form->CrossingAngle(), 60);

    const double w = 17.3205;
    // Cell (5, 1), a quarter along each side, away from where the families cross.
    EXPECT_TRUE(ColourNear(w / 8, 55 - 1.25, SampleLineColour(2)));
    EXPECT_TRUE(ColourNear(w / 8, 55 + 1.25, SampleLineColour(3)));
    EXPECT_TRUE(ColourNear(w * 5 / 8, 51.25, SampleLineColour(4)));
    EXPECT_TRUE(ColourNear(w * 5 / 8, 58.75, SampleLineColour(5)));
    // The verticals of cell (6, 2): the centre one and the left one reaching into the row below.
    EXPECT_TRUE(ColourNear(w * 1.5, 62.5, SampleLineColour(1)));
    EXPECT_TRUE(ColourNear(w, 70, SampleLineColour(6)));
    // Horizontals belong to the other choice.
    EXPECT_FALSE(ColourNear(w / 4, 55, SampleLineColour(7)));
    // Nothing below the tenth row's verticals.
    EXPECT_FALSE(ColourNear(w, 106, SampleLineColour(6)));
}

TEST_F(SlantedGridWindowTest, HorizontalsShowWithTheirChoiceAndNotWithoutVerticals)
{
    Choose(form->Option3);
    Click(form->Command3);
    EXPECT_TRUE(ColourNear(17.3205 / 4, 55, SampleLineColour(7)));
    EXPECT_TRUE(ColourNear(17.3205 / 4, 60, SampleLineColour(8)));

    Choose(form->Option2);
    Click(form->Command3);
    EXPECT_FALSE(ColourNear(17.3205 / 4, 55, SampleLineColour(7)));
    EXPECT_FALSE(ColourNear(17.3205, 70, SampleLineColour(6)));
    EXPECT_TRUE(ColourNear(17.3205 / 8, 53.75, SampleLineColour(2)));
}

// The 20 mm sample after a 10 mm one is exactly the 20 mm sample of a fresh window.
TEST_F(SlantedGridWindowTest, NewSampleReplacesTheOldOne)
{
    Click(form->Command3);
    Type(form->Text1, QStringLiteral("20"));
    Click(form->Command3);

    EXPECT_EQ(form->SampleRows(), 5);
    EXPECT_EQ(form->SampleColumns(), 5);
    EXPECT_FALSE(ColourNear(17.3205 / 8, 53.75, SampleLineColour(2)));
    const QImage replaced = Sample();

    rt::Windows::unload<Form25>();
    Form25 &fresh = rt::Windows::show<Form25>();
    fresh.Text1->setText(QStringLiteral("20"));
    Click(fresh.Command3);
    EXPECT_EQ(fresh.surface().image(), replaced);
}

TEST_F(SlantedGridWindowTest, DefaultsButtonPutsBackTheTextsOnly)
{
    Type(form->Text1, QStringLiteral("15"));
    Type(form->Text2, QStringLiteral("45"));
    Choose(form->Option3);
    Click(form->Command3);
    const QImage sample = Sample();

    Click(form->Command1);

    EXPECT_EQ(form->Text1->Text(), QStringLiteral("10"));
    EXPECT_EQ(form->Text2->Text(), QStringLiteral("60"));
    EXPECT_TRUE(form->Option3->Value());
    EXPECT_EQ(form->CellSize(), 15);
    EXPECT_EQ(form->OuterHeight(), 6500);
    EXPECT_EQ(Sample(), sample);
}

// A negative size, or an angle whose tangent is no number at all, is refused with its box's
// range and the old sample stays.
TEST_F(SlantedGridWindowTest, NegativeSizeAndUnboundedAngleAreRefusedWithTheirRanges)
{
    Click(form->Command3);
    const QImage sample = Sample();
    Type(form->Text1, QStringLiteral("-10"));
    Click(form->Command3);
    Type(form->Text1, QStringLiteral("10"));
    form->Text2->setText(QString(60, QLatin1Char('9')));
    EXPECT_EQ(form->Text2->Text().size(), 60) << "a text set from code stays whole";
    Click(form->Command3);

    EXPECT_EQ(boxes.texts(), (QStringList{QString::fromUtf8(Size), QString::fromUtf8(Angle)}));
    EXPECT_EQ(form->SampleRows(), 10);
    EXPECT_EQ(Sample(), sample);
}

struct RefusalCase {
    const char *name;
    const char *cellSize;
    const char *angle;
    const char *message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class SlantedGridRefusal : public SlantedGridWindowTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void ExpectRefused(const RefusalCase &c)
    {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Critical);
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("立体方眼紙"));
        EXPECT_TRUE(Jobs().empty());
        EXPECT_FALSE(printer().DocumentOpen());
    }
    void TypeCase(const RefusalCase &c)
    {
        Type(form->Text1, QString::fromUtf8(c.cellSize));
        Type(form->Text2, QString::fromUtf8(c.angle));
    }
};

// Refused before anything is drawn: the compact window stays compact.
TEST_P(SlantedGridRefusal, FirstSampleKeepsTheWindowCompact)
{
    TypeCase(GetParam());
    Click(form->Command3);

    ExpectRefused(GetParam());
    EXPECT_EQ(form->ClientHeight(), 1695);
    EXPECT_EQ(form->SampleRows(), 0);
    EXPECT_EQ(form->CellSize(), 0);
}

TEST_P(SlantedGridRefusal, LaterSampleKeepsTheOldOne)
{
    Click(form->Command3);
    const QImage sample = Sample();
    TypeCase(GetParam());

    Click(form->Command3);

    ExpectRefused(GetParam());
    EXPECT_EQ(form->OuterHeight(), 6500);
    EXPECT_EQ(form->SampleRows(), 10);
    EXPECT_EQ(Sample(), sample);
}

TEST_P(SlantedGridRefusal, PrintStartsNoJob)
{
    TypeCase(GetParam());
    Click(form->Command2);

    ExpectRefused(GetParam());
    EXPECT_EQ(form->CellSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlantedGridRefusal,
                         ::testing::Values(RefusalCase{"ZeroSize", "0", "60", Size},
                                           RefusalCase{"ZeroAngle", "10", "0", Angle},
                                           RefusalCase{"EmptySize", "", "60", Size},
                                           RefusalCase{"WordAngle", "10", "abc", Angle},
                                           RefusalCase{"HalfMillimetre", "0.5", "60", Size},
                                           RefusalCase{"NegativeShift", "-1234", "60", Size},
                                           RefusalCase{"FlatAngle", "10", "0.01", Angle}),
                         [](const auto &info) { return std::string(info.param.name); });

// The two boxes swept together over their declared ranges, typed as a teacher types them
// (full-width digits too): each print either comes out with its grid drawn above the footer,
// or is refused before the job with a message naming both boxes (40 ㎜ at 80 度 does not leave
// one whole cell across the page).
TEST_F(SlantedGridWindowTest, EveryCombinationPrintsItsGridOrIsRefusedNamingBothBoxes)
{
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    const auto sweep = [](const rt::InputRange &range, std::initializer_list<double> inside) {
        std::vector<double> values{range.Least(), range.Most()};
        values.insert(values.end(), inside);
        return values;
    };
    for (const double size : sweep(CellSizeRange, {10, 37, 40, 76, 100}))
        for (const double angle : sweep(CrossingAngleRange, {45, 70, 79.9})) {
            const QString typed = rt::CStr(size) + QStringLiteral("/") + rt::CStr(angle);
            SCOPED_TRACE(typed.toStdString());
            Type(form->Text1, rt::CStr(size));
            form->Text2->setText(QString(rt::CStr(angle)).replace(QLatin1Char('.'), QChar(0xFF0E)).replace(QLatin1Char('7'), QChar(0xFF17)));
            const qsizetype told = boxes.texts().size();
            const std::vector<rt::DrawingLog> pages = testsupport::PagesPrintedBy(*form->Command2);
            if (pages.empty()) {
                ASSERT_EQ(boxes.texts().size(), told + 1) << "a print that starts no job says why";
                const QString message = boxes.texts().back();
                EXPECT_TRUE(message.contains(QStringLiteral("「桝目サイズ」")) && message.contains(QStringLiteral("「交差角度」")))
                    << message.toStdString();
                continue;
            }
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_EQ(boxes.texts().size(), told);
            // the footer is the page's lowest text; the grid's ink lies above it
            rt::Printer &printer = rt::Printer::Instance();
            double footerTop = std::numeric_limits<double>::max();
            for (const rt::DrawRecord &text : pages[0].ofKind(rt::DrawKind::Text))
                footerTop = std::min(footerTop, testsupport::DeviceExtent(printer, text).top());
            int gridLines = 0;
            for (const rt::DrawRecord &line : pages[0].ofKind(rt::DrawKind::Line))
                gridLines += testsupport::DeviceExtent(printer, line).bottom() < footerTop ? 1 : 0;
            EXPECT_GT(gridLines, 0) << "a page with only its footer";
        }
}

} // namespace
