#include "tools/figures/slanted_grid_window.h"

#include "common/drawing/scale.h"
#include "common/messagebox.h"
#include "common/twips.h"
#include "tools/figures/slanted_grid_sheet.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

using namespace figures;

namespace {

const QString DefaultCellSize = QStringLiteral("10");
const QString DefaultCrossingAngle = QStringLiteral("60");

// Wide enough for three characters in the large type ("120", "1.5"); a longer value takes a
// smaller type. The unit stands just right of its box.
constexpr double EntryWidth = 855;
constexpr double UnitGap = 105;
constexpr double UnitWidth = 240;

rt::TextBox *PlaceEntry(QWidget *parent, const QString &text, double left)
{
    rt::TextBox *entry = rt::PlaceControl<rt::TextBox>(parent, text, left, 240, EntryWidth, 495);
    entry->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    entry->setFontSize(18);
    return entry;
}

rt::Label *PlaceUnit(QWidget *parent, const QString &unit, const rt::TextBox &entry)
{
    return rt::PlaceTransparentLabel(parent, unit, entry.Left() + entry.Width() + UnitGap, 480, UnitWidth, 255);
}

rt::OptionButton *PlaceOption(QWidget *frame, const QString &caption, double top)
{
    return rt::PlaceControl<rt::OptionButton>(frame, caption, 120, top, 1695, 300);
}

// The print button's picture: a sheet with a few cells of the grid in the sample's colours.
QPixmap GridSheetPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect sheet(6, 2, 20, 27);
    painter.fillRect(sheet, Qt::white);
    painter.setClipRect(sheet);
    const SlantedPitch pitch = PitchOf({6, 60});
    const QPointF corner = sheet.topLeft();
    for (int row = 0; row < 5; ++row) {
        for (int column = 1; column <= 2; ++column) {
            for (const CellSegment &segment : CellSegments(row, column, pitch, SampleLines(SlantedLines::Vertical))) {
                painter.setPen(SampleLineColour(segment.line));
                painter.drawLine(corner + segment.from, corner + segment.to);
            }
        }
    }
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawRect(sheet);
    return picture;
}

// A segment whose ends cannot be placed (an angle whose tangent is no number) is passed over.
bool Placeable(const CellSegment &segment)
{
    return std::isfinite(segment.from.x()) && std::isfinite(segment.from.y()) && std::isfinite(segment.to.x())
        && std::isfinite(segment.to.y());
}

} // namespace

Form25::Form25()
{
    setCaption(SlantedGridTitle);
    setClientSize(5610, 1695);
    surface().SetScaleMode(rt::ScaleMillimeters);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form25::CreateControls()
{
    CreateEntries();
    CreateOptions();
    Command3 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印字見本"), 120, 960, 975, 615);
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("初期値"), 1320, 960, 975, 615);
    Command2 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 4560, 600, 975, 975);
    Command2->setStyle(rt::ButtonStyle::Graphical);
    Command2->setPicture(GridSheetPicture());
}

// The headings and units let the sample show through them.
void Form25::CreateEntries()
{
    QWidget *area = client();
    Label1 = rt::PlaceTransparentLabel(area, QStringLiteral("桝目サイズ"), 120, 0, 1095, 255);
    Text1 = PlaceEntry(area, DefaultCellSize, 120);
    Text1->setAccepts(CellSizeRange);
    Label4 = PlaceUnit(area, QStringLiteral("㎜"), *Text1);
    Label2 = rt::PlaceTransparentLabel(area, QStringLiteral("交差角度"), 1320, 0, 1095, 255);
    Text2 = PlaceEntry(area, DefaultCrossingAngle, 1320);
    Text2->setAccepts(CrossingAngleRange);
    Label3 = PlaceUnit(area, QStringLiteral("度"), *Text2);
}

void Form25::CreateOptions()
{
    // The frame stands in front of the sample with the window's own face.
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("印刷オプション"), 2520, 240, 1935, 1335);
    Frame1->setBackColor(BackColor());
    Option1 = PlaceOption(Frame1, QStringLiteral("縦線あり"), 240);
    Option3 = PlaceOption(Frame1, QStringLiteral("縦横線あり"), 550);
    Option2 = PlaceOption(Frame1, QStringLiteral("縦横線なし"), 960);
    Option1->setValue(true);
}

// The options have no handlers: the next sample or print reads them.
void Form25::WireHandlers()
{
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
}

// ---- reading the window

SlantedLines Form25::ChosenLines() const
{
    if (Option1->Value())
        return SlantedLines::Vertical;
    if (Option3->Value())
        return SlantedLines::VerticalAndHorizontal;
    return SlantedLines::SlantedOnly;
}

SlantedGridEntry Form25::ReadEntry() const { return ReadSlantedGridEntry(Text1->Text(), Text2->Text()); }

double Form25::SampleHeightMm() const
{
    const double clientTwips = SampleOuterHeight - rt::NominalFrame::Height(hasMenuBar());
    return surface().ToUnits(QPointF(0, rt::TwipsToPixels(clientTwips))).y();
}

bool Form25::Refused(const SlantedGridEntry &entry, const CellCounts &counts)
{
    const std::optional<QString> why = SlantedGridRefusal(entry, counts);
    if (why)
        rt::MsgBox(*why, rt::MsgButtons::Ok, rt::MsgIcon::Critical, SlantedGridTitle);
    return why.has_value();
}

// The cell size and the angle together, against the printable width of the printer that prints
// the sheet: called during the print, it refuses the print.
void Form25::RefuseOffThePage(const SlantedGridEntry &entry, const rt::Printer &printer)
{
    constexpr double MillimetresPerTwip = 25.4 / 1440;
    const double printableWidth = printer.PrintableTwips(rt::Printer::Portrait).width() * MillimetresPerTwip;
    if (const std::optional<QString> why = SlantedGridSheetRefusal(entry, printableWidth))
        throw rt::SheetRefusedError(*why, rt::MsgIcon::Critical, SlantedGridTitle);
}

// ---- the sample

// Values that cannot be drawn leave the window and its sample as they were.
void Form25::Command3_Click()
{
    const SlantedGridEntry entry = ReadEntry();
    if (Refused(entry, SampleCounts(SampleHeightMm(), SingleValues(entry))))
        return;
    setOuterHeight(SampleOuterHeight);
    ShowPrintSample();
}

void Form25::ShowPrintSample()
{
    const SlantedGridValues values = SingleValues(ReadEntry());
    const CellCounts counts = SampleCounts(surface().ScaleHeight(), values);
    const std::optional<CellRange> cells = BoundedCells(counts);
    if (!cells)
        return;
    m_values = values;
    m_sampleRows = static_cast<float>(counts.rows);
    m_sampleColumns = static_cast<float>(counts.columns);

    surface().Cls();
    const SlantedPitch pitch = PitchOf(values);
    const std::vector<int> lines = SampleLines(ChosenLines());
    for (int row = 0; row < cells->rows; ++row)
        for (int column = 1; column <= cells->columns; ++column)
            DrawSampleCell(row, column, pitch, lines);
}

void Form25::DrawSampleCell(int row, int column, const SlantedPitch &pitch, const std::vector<int> &lines)
{
    for (const CellSegment &segment : CellSegments(row, column, pitch, lines)) {
        if (Placeable(segment))
            surface().Line(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y(),
                           SampleLineColour(segment.line));
    }
}

void Form25::Command1_Click()
{
    Text1->setText(DefaultCellSize);
    Text2->setText(DefaultCrossingAngle);
}

// ---- the print

// The print needs no sample and leaves the window as it is.
void Form25::Command2_Click()
{
    const SlantedGridEntry entry = ReadEntry();
    const SlantedGridValues values = SingleValues(entry);
    const CellCounts counts = SheetCounts(values);
    if (Refused(entry, counts))
        return;
    m_values = values;
    const SlantedGridSheetInput input{PitchOf(values), BoundedCells(counts).value_or(CellRange{}), ChosenLines()};
    PrintSheet(rt::PrintFailureTail::EndQuietly, [&input, &entry](rt::Printer &printer) {
        RefuseOffThePage(entry, printer);
        SetUpSlantedGridPage(printer);
        DrawSlantedGridSheet(printer, input);
    });
}
