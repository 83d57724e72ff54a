// Every sheet the program prints, at the extremes its window accepts: every text and figure
// inside the printable area, no two texts overlapping, no figure's line running into a text,
// no text under the legible floor. A text
// too long to print legibly may be refused before the job instead, naming its box; a figure
// the window refuses never reaches the sheet.

#include "blackboard/calculator_sheet.h"
#include "common/drawing/printer.h"
#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"
#include "main_window_fixture.h"
#include "support/sheet_audit.h"
#include "support/window_prints.h"
#include "tools/clocks/clock_face_sheet.h"
#include "tools/drills/hundred_cell_sheet.h"
#include "tools/drills/times_table.h"
#include "tools/drills/times_table_sheet.h"
#include "tools/figures/circles_polygons.h"
#include "tools/figures/circles_polygons_sheet.h"
#include "tools/figures/polyhedron_net_sheet.h"
#include "tools/figures/shape_drawing_sheet.h"
#include "tools/figures/slanted_grid.h"
#include "tools/figures/slanted_grid_sheet.h"
#include "tools/measuring/angle.h"
#include "tools/measuring/angle_sheet.h"
#include "tools/measuring/ruler.h"
#include "tools/measuring/ruler_sheet.h"
#include "tools/measuring/weighing_scale_sheet.h"
#include "tools/papers/bar_graph_sheet.h"
#include "tools/papers/dot_paper_sheet.h"
#include "tools/papers/fraction_strip_sheet.h"
#include "tools/papers/graph_forms.h"
#include "tools/papers/graph_forms_sheet.h"
#include "tools/papers/grid_paper.h"
#include "tools/papers/grid_paper_sheet.h"
#include "tools/papers/number_line_sheet.h"
#include "worksheet/fraction_sheet.h"
#include "worksheet/worksheet_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// ---- the extremes of a text box

// A full-width text of `length` characters, as a teacher types a long title.
QString FullWidth(int length)
{
    // Repeats the 18-character sample until it reaches `length`, then cuts it: FullWidth(40) is
    // two whole samples plus the sample's first 4 characters, and FullWidth(0) is empty.
    const QString sample = QStringLiteral("算数のれんしゅうプリント２年生組番号");
    QString text;
    while (text.size() < length)
        text += sample;
    return text.left(length);
}

// Both are above SurelyLegible, so MayRefuse is true for each: a case using either must print
// whole or be refused.
constexpr int LongText = 40;     // a long title or comment, as teachers type them
constexpr int TooLongText = 400; // far beyond any room
// Up to this length every title and comment box prints; beyond it a box may be refused, when
// its room holds the text only under the legible floor.
constexpr int SurelyLegible = 30;
// Lengths 26 and 30 must print, 31 and more may be refused. CalculatorCases applies the same limit
// to operand digits, so 11 digits must print and 40 may be refused.
bool MayRefuse(int length) { return length > SurelyLegible; }

// Dots a figure is marked with: held to the printable area, not read as texts.
const QStringList FigureMarks{QStringLiteral("●")};

// ---- one print, audited

struct SheetCase {
    // Leads every fault line of the case, so it should tell the case apart from the others.
    std::string name;
    std::function<void(rt::Printer &)> print; // sets the page up and draws; the sweep ends the job
    bool mayRefuse = false;                    // a text this long may be refused as illegible
};

// Every fault of the case's pages, each led by the case and page; a refusal where none may
// come is a fault too.
std::vector<std::string> FaultsOf(const SheetCase &sheet)
{
    // Runs the case against a recording printer, ending the job itself after `print` returns. A
    // refusal abandons the job and yields no fault or exactly one, depending on `mayRefuse`.
    // Otherwise each recorded page is audited against the printable area, and its faults are
    // numbered from page 1.
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Printer &printer = output.printer();
    try {
        sheet.print(printer);
        printer.EndDoc();
    } catch (const rt::IllegibleTextError &refusal) {
        printer.KillDoc();
        if (sheet.mayRefuse)
            return {};
        return {sheet.name + ": refused: " + refusal.message().toStdString()};
    }
    std::vector<std::string> faults;
    // The document that EndDoc just finished is the last one recorded.
    const std::vector<rt::DrawingLog> &pages = printer.RecordedDocuments().back().pages;
    for (size_t page = 0; page < pages.size(); ++page) {
        for (const QString &fault : testsupport::PageFaults(printer, pages[page], testsupport::PrintablePixels(printer), FigureMarks))
            faults.push_back(sheet.name + " page " + std::to_string(page + 1) + ": " + fault.toStdString());
    }
    return faults;
}

// Gathers the faults of every case into a single expectation. The message gives the total count
// but lists at most the first 60, so a family with hundreds of faults stays readable.
void ExpectEverySheetWhole(const std::vector<SheetCase> &cases)
{
    std::vector<std::string> faults;
    for (const SheetCase &sheet : cases) {
        for (const std::string &fault : FaultsOf(sheet))
            faults.push_back(fault);
    }
    std::string report;
    for (size_t i = 0; i < faults.size() && i < 60; ++i)
        report += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first of them:\n" << report;
}

// ---- the teaching-aid sheets

std::vector<SheetCase> TimesTableCases()
{
    using namespace drills;
    // For each problem count, limit multiplication problems are built: the first operand cycles
    // 19, 18, 17, 16, 15, the second stays 19, and the form cycles through three. Each count is
    // printed under titles of 26, 40 and 400 characters, six cases in all.
    std::vector<SheetCase> cases;
    for (const int limit : {SmallProblemLimit, LargeProblemLimit}) {
        QStringList problems;
        for (int k = 0; k < limit; ++k)
            problems << ProblemText(TableOperation::Multiplication, 19 - k % 5, 19, ProblemForm(k % 3));
        for (const int length : {26, LongText, TooLongText}) {
            // Each lambda owns a copy of its input, so the cases can run after the loops have
            // ended.
            const TimesTableSheetInput input{FullWidth(length), limit, true, problems};
            cases.push_back({"times table, " + std::to_string(limit) + " problems, title of " + std::to_string(length),
                             [input](rt::Printer &printer) { DrawTimesTableSheet(printer, input); },
                             MayRefuse(length)});
        }
    }
    return cases;
}

std::vector<SheetCase> HundredCellCases()
{
    using namespace drills;
    // Three cell widths, three signs and three title lengths give 27 cases. The 37-character title
    // is over SurelyLegible, so it may be refused.
    std::vector<SheetCase> cases;
    for (const QString &width : {WideCells, NormalCells, NarrowCells}) {
        for (const QString &sign : {PlusSign, MinusSign, TimesSign}) {
            for (const int length : {21, 37, TooLongText}) {
                HundredCellSheetInput input;
                input.settings = {FullWidth(length), width, HeaderOrder::Ordered, sign, true};
                // The function passed in always returns 0.99, so whatever PrepareForPrint draws
                // from it is the same on every run.
                input.drill.PrepareForPrint(input.settings, [] { return 0.99; });
                cases.push_back({"hundred cells " + width.toStdString() + " " + sign.toStdString() + ", title of " +
                                     std::to_string(length),
                                 [input](rt::Printer &printer) {
                                     SetUpHundredCellPage(printer);
                                     DrawHundredCellSheet(printer, input);
                                 },
                                 MayRefuse(length)});
            }
        }
    }
    return cases;
}

SheetCase CirclesPolygonsCase(const std::string &name, const figures::CirclesPolygonsSheetInput &input, bool mayRefuse = false)
{
    // Every circles-and-polygons case sets up a portrait page in millimetres with the sheet's own
    // line width before drawing.
    return {"circles and polygons, " + name,
            [input](rt::Printer &printer) {
                rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters,
                                   figures::CirclesPolygonsSheetLineWidth);
                figures::DrawCirclesPolygonsSheet(printer, input);
            },
            mayRefuse};
}

// The input with dots no larger than stay apart on its figures (the largest such size, as the
// window takes at most), or none where no size does (the window refuses the radius then).
figures::CirclesPolygonsSheetInput WithPartedDots(figures::CirclesPolygonsSheetInput input)
{
    // A dot size larger than the parted range allows is cut down to its most; if the range were 1
    // to 8, a size of 20 would print as 8. With no range at all, the dots layer is turned off.
    if (const std::optional<rt::InputRange> parted = figures::PartedDotSizes(input.radius, input.n))
        input.dotSize = std::min(input.dotSize, parted->Most());
    else
        input.layers.dots = false;
    return input;
}

std::vector<SheetCase> CirclesPolygonsCases()
{
    using namespace figures;
    std::vector<SheetCase> cases;
    const PolygonLayers all{true, true, true, true};
    // Printable twips to millimetres: 1440 twips to the inch and 25.4 mm to the inch, so 14400
    // twips gives 254 mm.
    const double pageHeight = rt::Printer::Instance().PrintableTwips(rt::Printer::Portrait).height() * 25.4 / 1440;
    // Every radius the list offers, plus the two ends of the accepted range written as text. Each
    // is printed with the stacked count the window would pick for it.
    for (const QString &radius : RadiusList() + QStringList{RadiusRange.LeastText(), RadiusRange.MostText()}) {
        const double r = radius.toDouble();
        // the count the window offers for the radius
        const int count = StackedCount(r, pageHeight);
        const CirclesPolygonsSheetInput input{FullWidth(36), r, 12, 20, count, false, all, Qt::black};
        cases.push_back(CirclesPolygonsCase("radius " + radius.toStdString() + " x" + std::to_string(count), WithPartedDots(input)));
    }
    // At both radius extremes, one figure with the most vertices and no layers, and one hexagon
    // whose dots start at the largest size before WithPartedDots cuts them.
    for (const double r : {RadiusRange.Least(), RadiusRange.Most()}) {
        cases.push_back(CirclesPolygonsCase("chords of radius " + std::to_string(r),
                                            {FullWidth(36), r, MaxVertices, 3, 1, true, {}, Qt::black}));
        cases.push_back(CirclesPolygonsCase("polygon of radius " + std::to_string(r),
                                            WithPartedDots({FullWidth(36), r, 6, MaxDotSize, 1, false, all, Qt::black})));
    }
    // Stacked figures whose dots are taller than the gap between them.
    cases.push_back(CirclesPolygonsCase("five small figures with large dots", {QString(), 20, 4, 20, 5, false, all, Qt::black}));
    // A 400-character instruction may be refused, as the `true` marks.
    cases.push_back(CirclesPolygonsCase("instruction of 400", {FullWidth(TooLongText), 50, 6, 3, 1, false, all, Qt::black}, true));
    return cases;
}

std::vector<SheetCase> PolyhedronNetCases()
{
    using namespace figures;
    std::vector<SheetCase> cases;
    // The landscape printable area in millimetres, the same measure the window's side check
    // receives.
    const QSizeF landscape = rt::Printer::Instance().PrintableTwips(rt::Printer::Landscape) * (25.4 / 1440);
    for (const TriangleNet kind : {TriangleNet::Tetrahedron, TriangleNet::Octahedron, TriangleNet::Icosahedron}) {
        // Six sides from 1 to 100 for each of the three nets, keeping only those the window lets
        // through.
        for (const float side : {1.0f, 10.0f, 35.0f, 50.0f, 60.0f, 100.0f}) {
            // The window refuses a side whose net would leave the page before any job.
            if (!TriangleSideRefusal(kind, side, landscape).isEmpty())
                continue;
            cases.push_back({"triangle net " + std::to_string(int(kind)) + " side " + std::to_string(side),
                             [=](rt::Printer &printer) { PrintTriangleNet(printer, kind, side, MaxLineWidth); }});
        }
    }
    // Edges at the limits of the window's size check; those it refuses start no job.
    for (const CuboidEdges edges : {CuboidEdges{1, 1, 1}, CuboidEdges{89, 50, 95}, CuboidEdges{40, 98, 1},
                                    CuboidEdges{40, 99, 1}, CuboidEdges{100, 39, 120}, CuboidEdges{50, -30, 50}}) {
        const QSizeF printable = rt::Printer::Instance().PrintableTwips(rt::Printer::Portrait) * (25.4 / 1440);
        // The same three checks decide which of the six edge sets get a case; {50, -30, 50} fails
        // EdgesPositive.
        if (!EdgesPositive(edges) || TooHigh(edges, printable.height()) || TooWide(edges, printable.width()))
            continue;
        cases.push_back({"cuboid net " + std::to_string(edges.a) + " " + std::to_string(edges.b),
                         [=](rt::Printer &printer) { PrintCuboidNet(printer, edges, MaxLineWidth); }});
    }
    // Slanted grids of the sizes and angles the window takes (refused ones start no job).
    for (const SlantedGridEntry entry : {SlantedGridEntry{10, 30}, SlantedGridEntry{5, 60}, SlantedGridEntry{50, 10},
                                         SlantedGridEntry{100, 80}}) {
        // Each entry goes through the window's own steps (values, then cell counts) so that only
        // accepted entries are printed. Each is printed in three line styles.
        const SlantedGridValues values = SingleValues(entry);
        const CellCounts counts = SheetCounts(values);
        if (SlantedGridRefusal(entry, counts))
            continue;
        for (const SlantedLines lines : {SlantedLines::Vertical, SlantedLines::VerticalAndHorizontal, SlantedLines::SlantedOnly}) {
            // When BoundedCells gives no range, a default CellRange is printed instead.
            const SlantedGridSheetInput input{PitchOf(values), BoundedCells(counts).value_or(CellRange{}), lines};
            cases.push_back({"slanted grid " + std::to_string(entry.cellSize) + " at " + std::to_string(entry.crossingAngle),
                             [input](rt::Printer &printer) {
                                 SetUpSlantedGridPage(printer);
                                 DrawSlantedGridSheet(printer, input);
                             }});
        }
    }
    // The dodecahedron net has no refusal check here; all three divisors are printed.
    for (const float divisor : {1.0f, 2.0f, 3.0f})
        cases.push_back({"dodecahedron net " + std::to_string(divisor),
                         [=](rt::Printer &printer) { PrintDodecahedronNet(printer, divisor, MaxLineWidth); }});
    return cases;
}

std::vector<SheetCase> PaperCases()
{
    using namespace papers;
    std::vector<SheetCase> cases;
    // Every row of strips gets the same denominator, from 1 up to 100, each at the narrowest and
    // widest band: six cases.
    for (const short denominator : {short(1), short(2), short(100)}) {
        for (const int band : {0, MaxBandWidth}) {
            FractionStripSheetInput input;
            input.bandWidth = band;
            input.denominators.fill(denominator);
            cases.push_back({"fraction strips 1/" + std::to_string(denominator) + " band " + std::to_string(band),
                             [input](rt::Printer &printer) {
                                 rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
                                 DrawFractionStripSheet(printer, input);
                             }});
        }
    }
    for (const float spacing : {10.0f, 15.0f, 20.0f}) {
        for (const int length : {SurelyLegible, LongText, TooLongText}) {
            // Both texts get the same length. 30 sits exactly on SurelyLegible and so must print,
            // while 40 and 400 may be refused.
            const DotPaperSheetInput input{spacing, DotSize::Large, FullWidth(length), FullWidth(length)};
            cases.push_back({"dot paper " + std::to_string(spacing) + " texts of " + std::to_string(length),
                             [input](rt::Printer &printer) {
                                 SetUpDotPaperPage(printer);
                                 DrawDotPaperSheet(printer, input);
                             },
                             MayRefuse(length)});
        }
    }
    // Every item count with every tick count, on both axes, under a 40-character title. Nothing
    // here may be refused.
    for (const short items : BarGraphItemCounts) {
        for (const short ticks : BarGraphTickCounts) {
            for (const GraduationAxis axis : {GraduationAxis::Long, GraduationAxis::ShortTen}) {
                const BarGraphSheetInput input{FullWidth(LongText), items, ticks, axis, true};
                cases.push_back({"bar graph " + std::to_string(items) + "x" + std::to_string(ticks),
                                 [input](rt::Printer &printer) {
                                     SetUpBarGraphPage(printer);
                                     DrawBarGraphSheet(printer, input);
                                 }});
            }
        }
    }
    // Every size item each graph kind lists; an item GraphSizeFor cannot resolve gets no case.
    for (const GraphKind kind : {GraphKind::Band, GraphKind::Circle, GraphKind::Bar}) {
        for (const QString &item : GraphSizeItems(kind)) {
            const std::optional<GraphSize> size = GraphSizeFor(kind, item);
            if (!size)
                continue;
            const GraphFormInput input{kind, *size};
            cases.push_back({"graph form " + std::to_string(int(kind)) + " " + item.toStdString(),
                             [input](rt::Printer &printer) {
                                 SetUpGraphFormPage(printer);
                                 DrawGraphFormSheet(printer, input);
                             }});
        }
    }
    // Margins of whole cells dragged in from the top and the left, or cutting rows and columns.
    const GridShifts gridShifts[] = {{0, 0}, {2, 0}, {5, 3}, {-2, -3}, {2, -3}};
    // Three column counts, two title lengths and five shifts give 30 grid paper cases.
    for (const int columns : {GridMinColumns, GridStartColumns, GridMaxColumns}) {
        for (const int length : {SurelyLegible, TooLongText}) {
            for (const GridShifts shifts : gridShifts) {
                GridPaperSheetInput input;
                input.columns = columns;
                input.shifts = shifts;
                input.title = FullWidth(length);
                cases.push_back({"grid paper " + std::to_string(columns) + " columns shifted " + std::to_string(shifts.vertical) +
                                     "," + std::to_string(shifts.horizontal) + ", title of " + std::to_string(length),
                                 [input](rt::Printer &printer) {
                                     SetUpGridPaperPage(printer);
                                     DrawGridPaperSheet(printer, input);
                                 },
                                 MayRefuse(length)});
            }
        }
    }
    for (const TickFineness fineness : {TickFineness::Whole, TickFineness::Half, TickFineness::Tenth}) {
        for (const double unit : {0.001, 1.0, 123456789.0}) {
            // The units run from a thousandth to nine digits and the start is a nine-digit
            // negative, so the tick labels become long numbers.
            const NumberLineSheetInput input{fineness, unit, -987654321.0};
            cases.push_back({"number line unit " + std::to_string(unit),
                             [input](rt::Printer &printer) {
                                 rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
                                 DrawNumberLineSheet(printer, input);
                             }});
        }
    }
    return cases;
}

std::vector<SheetCase> ClockAndScaleCases()
{
    // For each length, one clock sheet, one weighing-scale sheet and three shape sheets are built,
    // all carrying texts of that length.
    std::vector<SheetCase> cases;
    // Short comments reach over a face's minute numbers as well as long ones.
    for (const int length : {7, 20, SurelyLegible, LongText, TooLongText}) {
        clocks::ClockFaceSheetInput clock;
        for (int place = 0; place < clocks::FacesPerSheet; ++place)
            clock.times.push_back({12, 59, FullWidth(length), short(1 + place % 3)});
        cases.push_back({"clock faces, comments of " + std::to_string(length),
                         [clock](rt::Printer &printer) {
                             rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
                             clocks::DrawClockFaceSheet(printer, clock);
                         },
                         MayRefuse(length)});

        measuring::WeighingScaleSheetInput scale{FullWidth(length), 0, {}};
        for (int item = 0; item < measuring::DialsPerSheet; ++item) {
            const measuring::ScaleGraduation &graduation = measuring::ScaleGraduations().at(item % 3);
            // The dials cycle through the first three graduations, and each is registered at its
            // full scale.
            scale.registrations.Register(float(graduation.fullScale), graduation.grams, 1 + item % 3);
        }
        cases.push_back({"weighing scales, title of " + std::to_string(length),
                         [scale](rt::Printer &printer) mutable {
                             rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
                             // The lambda is mutable because it writes the printer's width into
                             // its own copy of the input once the page is set up.
                             scale.paperWidth = printer.Width();
                             measuring::DrawWeighingScaleSheet(printer, scale);
                         },
                         MayRefuse(length)});

        for (const int divisor : {1, 2, 3}) {
            const figures::ShapeSheetInput shapes{FullWidth(length), divisor, {}};
            cases.push_back({"shapes at 1/" + std::to_string(divisor) + ", title of " + std::to_string(length),
                             [shapes](rt::Printer &printer) {
                                 // The page orientation depends on the divisor, so it is chosen
                                 // inside the print.
                                 rt::PrintPageSetup(printer, figures::ShapeSheetOrientation(shapes.printDivisor),
                                                    rt::ScaleMillimeters, figures::ShapeSheetLineWidth);
                                 figures::DrawShapeSheet(printer, shapes);
                             },
                             MayRefuse(length)});
        }
    }
    return cases;
}

// Every graduation's needle at every fiftieth of its full scale, with its reading: the needle
// sweeps past the caption under the centre and every numeral.
std::vector<SheetCase> WeighingScaleReadingCases()
{
    using namespace measuring;
    constexpr int Steps = 50;
    std::vector<SheetCase> cases;
    for (const ScaleGraduation &graduation : ScaleGraduations()) {
        // Readings 0 through 50 (51 steps) are spread over sheets of DialsPerSheet dials, each
        // sheet starting where the last ended; the final sheet may hold fewer. A step's weight is
        // fullScale·step/50, so a full scale of 1000 g at step 25 registers 500 g.
        for (int first = 0; first <= Steps; first += DialsPerSheet) {
            WeighingScaleSheetInput scale{QStringLiteral("はかり"), 0, {}};
            for (int step = first; step <= Steps && step < first + DialsPerSheet; ++step)
                scale.registrations.Register(float(graduation.fullScale) * float(step) / Steps, graduation.grams,
                                             NeedleAndReading);
            cases.push_back({"weighing scales of " + std::to_string(graduation.fullScale) + " g from step " +
                                 std::to_string(first),
                             [scale](rt::Printer &printer) mutable {
                                 rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
                                 scale.paperWidth = printer.Width();
                                 DrawWeighingScaleSheet(printer, scale);
                             }});
        }
    }
    return cases;
}

// Angles of every side length and start line, at the extreme sizes a box takes, six
// registered; the ruler's lengths at the limits of their boxes.
std::vector<SheetCase> MeasuringCases()
{
    using namespace measuring;
    std::vector<SheetCase> cases;
    for (const QString &side : SideLengthChoices()) {
        for (const QString &start : StartLineChoices()) {
            AngleSheetInput input;
            // Angles from 1 degree to just under a full turn, including a reflex angle and a
            // negative one. The last argument of Register alternates 0 and 1 between items.
            const float degrees[] = {1, 45, 179.5f, 270, 359.9f, -359.9f};
            for (int item = 0; item < AngleRegistrations::MaxItems; ++item)
                input.angles.Register(*SideLengthOf(side), StartAngleOf(start), degrees[item], float(item % 2));
            cases.push_back({"angles " + side.toStdString() + " from " + start.toStdString(),
                             [input](rt::Printer &printer) {
                                 rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
                                 DrawAngleSheet(printer, input);
                             }});
        }
    }
    // The protractor bodies print with no angles registered.
    for (const AngleSheetBody body : {AngleSheetBody::Protractors360, AngleSheetBody::Protractors180}) {
        const AngleSheetInput input{body, {}};
        cases.push_back({"protractors " + std::to_string(int(body)), [input](rt::Printer &printer) {
                             rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
                             DrawAngleSheet(printer, input);
                         }});
    }
    for (const RulerLength length : {RulerLength::TenCm, RulerLength::TwentyFiveCm}) {
        RulerSheetInput input{length, true, {}};
        for (int k = 0; k < LengthProblemCount; ++k) {
            // Problems below ProblemsPerTable take the first table's limit and the rest take the
            // second's. Each length is the limit less half a unit per index, so problem 0 sits
            // exactly at its limit.
            const double limit = LengthLimit(k < ProblemsPerTable ? BoxTable::FirstThree : BoxTable::LastThree, length);
            input.problems[k] = {QStringLiteral("0"), QString::number(limit - 0.5 * k)};
        }
        cases.push_back({"ruler " + std::to_string(int(length)), [input](rt::Printer &printer) {
                             rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
                             DrawRulerSheet(printer, input);
                         }});
    }
    return cases;
}

// Expressions as the history writes them, operands of `digits` digits; the longest are refused
// rather than printed under the floor.
std::vector<SheetCase> CalculatorCases()
{
    std::vector<SheetCase> cases;
    for (const int digits : {1, 11, LongText}) {
        // Operands of one, 11 and 40 nines make each expression as wide as its digits.
        const QString operand = QStringLiteral("9").repeated(digits);
        QStringList expressions;
        for (int k = 1; k <= blackboard::ProblemSheetEntries; ++k)
            expressions << QStringLiteral("(%1)　 %2　×　 %2　").arg(k).arg(operand);
        cases.push_back({"calculator sheet, operands of " + std::to_string(digits),
                         [expressions](rt::Printer &printer) {
                             blackboard::SetUpProblemSheetPage(printer);
                             blackboard::DrawProblemSheet(printer, expressions);
                         },
                         MayRefuse(digits)});
    }
    return cases;
}

TEST(SheetSweep, EveryTeachingAidSheetAndTheCalculatorsPrintWholeAtTheirExtremes)
{
    // Each family gets its own expectation, so a failing family is reported apart from the rest.
    for (const auto &cases : {TimesTableCases(), HundredCellCases(), CirclesPolygonsCases(), PolyhedronNetCases(),
                              PaperCases(), ClockAndScaleCases(), WeighingScaleReadingCases(), MeasuringCases(),
                              CalculatorCases()}) {
        ExpectEverySheetWhole(cases);
    }
}

// ---- the main worksheet, every default pattern

class WorksheetSweep : public MainWindowTest {};

// The print styles of one generated set, each with its answer strip (what it prints without
// the strip is the same less the strip): every count's list, the written-calculation sheet on
// its largest grid, and the answer list.
std::vector<SheetCase> PrintStyles(const std::string &name, const worksheet::WorksheetContent &content)
{
    using gen::CountChoice;
    std::vector<SheetCase> cases;
    // Each style prints a copy of the set with the layout and count replaced, the largest grid and
    // the answer strip on. That is five cases per set: three lists, the written sheet and the
    // answer list.
    const auto add = [&](const std::string &style, short layout, CountChoice count) {
        worksheet::WorksheetContent printed = content;
        printed.PrintLayout = layout;
        printed.count = count;
        printed.grid = gen::GridChoice::Grid8x8;
        printed.answerStrip = true;
        cases.push_back({name + " " + style, [printed](rt::Printer &printer) {
                             worksheet::PrintPageSetup(printer);
                             worksheet::DrawWorksheetPage(printer, printer.Width(), printed);
                         }});
    };
    for (const CountChoice count : {CountChoice::Twelve, CountChoice::TwentyFour, CountChoice::ThirtySix})
        add("list of " + std::to_string(int(count)), gen::LayoutProblemList, count);
    add("written sheet", gen::LayoutWrittenSheet, CountChoice::Written);
    add("answer list", gen::LayoutAnswerList, CountChoice::Twelve);
    return cases;
}

// The title as long as its box declares it takes.
TEST_F(WorksheetSweep, EveryDefaultPatternPrintsWholeInEveryPrintStyleWithALongTitle)
{
    std::vector<SheetCase> cases;
    // The loop drives the window through each operation's twelve patterns, collecting cases and
    // running them together at the end. Each case holds copies of what it prints, so later changes
    // to the window do not reach it.
    for (int operation = 0; operation < OperationCount; ++operation) {
        Choose(operation);
        for (int pattern = 0; pattern < 12; ++pattern) {
            Main().Label1_Click(pattern);
            Main().CountPrint->Option24->setValue(true); // 36 problems
            const std::string name = "operation " + std::to_string(operation) + " pattern " + std::to_string(pattern);
            if (OperationMenus.at(operation).fractionMode) {
                // The title is as long as Combo13 reports it accepts, so the box's declared limit
                // is what gets printed.
                const QString title = FullWidth(Main().Combo13->Accepts()->Characters());
                cases.push_back({name + " fraction sheet",
                                 [title, rows = Main().FractionProblemRows(),
                                  lists = gen::ProblemLists{Rows(*Main().List1), Rows(*Main().List2)}](rt::Printer &printer) {
                                     worksheet::PrintFractionWorksheet(printer, title, rows, lists);
                                 }});
                continue;
            }
            // Outside fraction mode, a fresh set is generated so that PrintContent carries this
            // pattern's problems.
            Main().GenerateProblemSet();
            worksheet::WorksheetContent content = Main().PrintContent();
            content.title = rt::TitleWithNameText(FullWidth(Main().Combo13->Accepts()->Characters()), 13);
            for (SheetCase &style : PrintStyles(name, content))
                cases.push_back(std::move(style));
        }
    }
    ExpectEverySheetWhole(cases);
}

} // namespace

