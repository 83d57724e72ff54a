#include "tools/papers/bar_graph_window.h"

namespace {

// The title shows whole in its box and prints on one line.
constexpr int TitleCharacters = 28;

} // namespace

using namespace papers;

Form13::Form13()
{
    setCaption(QStringLiteral("簡易グラフ用紙"));
    setClientSize(3960, 3270);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form13::CreateControls()
{
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("表題"), 240, 120, 3495, 495);
    Text1->setAccepts(rt::InputRange::Text(TitleCharacters));
    CreateItemOptions();
    CreateGraduationOptions();
    CreateLineOptions();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 2160, 2520, 1575, 615);
}

void Form13::CreateItemOptions()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("X軸項目数"), 240, 720, 1575, 1335);
    for (int index = 0; index < static_cast<int>(BarGraphItemCounts.size()); ++index) {
        const QString caption = QStringLiteral("%1項目").arg(BarGraphItemCounts[index]);
        Option1.add(index, rt::PlaceControl<rt::OptionButton>(Frame1, caption, 240, 240 + 240 * index, 1095, 255));
    }
    Option1[1]->setValue(true);
}

// The five options share their frame, so choosing one clears the others.
void Form13::CreateGraduationOptions()
{
    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("Y軸目盛"), 2160, 720, 1575, 1575);
    Option5 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("10目盛"), 240, 240, 975, 255);
    for (int index = 0; index < static_cast<int>(BarGraphTickCounts.size()); ++index) {
        const QString caption = QStringLiteral("%1目盛").arg(BarGraphTickCounts[index]);
        Option2.add(index, rt::PlaceControl<rt::OptionButton>(Frame2, caption, 240, 480 + 240 * index, 975, 255));
    }
    Option2[1]->setValue(true);
}

void Form13::CreateLineOptions()
{
    Frame3 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("線種"), 240, 2160, 1575, 975);
    Option3 = rt::PlaceControl<rt::OptionButton>(Frame3, QStringLiteral("実線"), 240, 240, 735, 255);
    // As high as the other options, so that its circle shows whole, and centred where the
    // 180-twip option of the layout stood (top 600).
    Option4 = rt::PlaceControl<rt::OptionButton>(Frame3, QStringLiteral("点線"), 240, 562.5, 1095, 255);
    Option3->setValue(true);
}

void Form13::WireHandlers()
{
    Option1.Click.connect(this, [this](int index) { Option1_Click(index); });
    Option2.Click.connect(this, [this](int index) { Option2_Click(index); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form13::Form_Load()
{
    m_itemCount = BarGraphStartItems;
    m_tickCount = BarGraphStartTicks;
}

// ---- the choices

void Form13::Option1_Click(int index) { m_itemCount = BarGraphItemCounts.at(index); }

// "10目盛" has no handler: it leaves the count of the 20-centimetre axis as it was.
void Form13::Option2_Click(int index) { m_tickCount = BarGraphTickCounts.at(index); }

BarGraphSheetInput Form13::SheetInput() const
{
    const GraduationAxis axis = Option5->Value() ? GraduationAxis::ShortTen : GraduationAxis::Long;
    return {Text1->Text(), m_itemCount, m_tickCount, axis, !Option3->Value()};
}

// ---- the print

// The print changes nothing in the window.
void Form13::Command1_Click()
{
    const BarGraphSheetInput input = SheetInput();
    PrintSheet(rt::PrintFailureTail::EndQuietly, [&input](rt::Printer &printer) {
        SetUpBarGraphPage(printer);
        DrawBarGraphSheet(printer, input);
    });
}
