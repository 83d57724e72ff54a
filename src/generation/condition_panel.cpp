// Building the condition panel: every control at its place with its design state.
#include "generation/condition_panel.h"


#include "common/colors.h"
#include "generation/condition_panel_rules.h"

namespace {

using rt::VbCyan;
using rt::VbWhite;
using rt::VbYellow;

// Window positions (twips) of the digit columns: hundreds, tens, ones.
constexpr int ColumnLeft[3] = {1200, 2040, 2880};
// The boxes fill their columns but for a pixel, so that "00000" and "どちらも" show whole.
constexpr int DigitComboWidth = 825;
// Twip tops of the rows: row A at 6600 and row B at 7200, with the carry combos at 6120 above row
// A; the carry combos take the digit combos' width, so each one sits over its column.
constexpr int RowATop = 6600;
constexpr int RowBTop = 7200;
constexpr int CarryRowTop = 6120;
constexpr int CarryComboWidth = 825;

// The name of digit box 1..6 in messages: its operand and its column.
QString DigitComboCaption(int number)
{
    // Indexed by (number − 1) % 3, so number 5 gives "Bの値（十の位）" and number 3 gives "Aの値（一の位）".
    static const QString places[3] = {QStringLiteral("百の位"), QStringLiteral("十の位"), QStringLiteral("一の位")};
    return QStringLiteral("%1の値（%2）").arg(number <= 3 ? QStringLiteral("A") : QStringLiteral("B"),
                                             places[(number - 1) % 3]);
}

rt::ComboBox *DigitComboAt(QWidget *client, int number, int left, int top)
{
    // Starts on the default setting and lists the design entries for its number; the caption from
    // DigitComboCaption is the name the combo uses in its messages.
    auto *combo = new rt::ComboBox(client, panel::DefaultDigitSetting);
    for (const QString &entry : panel::DesignDigitList(number))
        combo->AddItem(entry);
    combo->setAcceptsListTexts(DigitComboCaption(number));
    combo->setFontSize(12);
    combo->setBackColor(rt::FromVbColor(VbWhite));
    combo->Move(left, top, DigitComboWidth, 0);
    return combo;
}

// A label as wide as its caption.
rt::Label *AutoSizeLabelAt(QWidget *parent, const QString &caption, int left, int top)
{
    auto *label = new rt::Label(parent, caption);
    label->setAutoSize(true);
    label->Move(left, top);
    return label;
}

// A yellow label on the green panel, showing the panel through it.
void MakeYellowTransparent(rt::Label *label)
{
    label->setForeColor(rt::FromVbColor(VbYellow));
    label->setTransparent(true);
}

} // namespace

// The frames come first because the point and digit-count options are placed inside them.
// takeNewWidgets runs once every control exists, and WireHandlers comes last, so none of the
// setValue and setText calls made while building reaches a handler.
ConditionPanel::ConditionPanel(ConditionPanelHost &window, QWidget *client)
    : m_host(window), m_client(client), m_widgets(client)
{
    CreateFrames();
    CreateDigitControls();
    CreateOperatorAndCarryControls();
    CreatePointOptions();
    CreateFrameOptions();
    CreateHintAndFormula();
    m_widgets.takeNewWidgets();
    WireHandlers();
}

// The frames stand on the green edit band, green themselves.
void ConditionPanel::CreateFrames()
{
    Frame9 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("Aの桁数"), 4680, 5595, 975, 1100);
    Frame7 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("Bの桁数"), 5760, 5595, 975, 1100);
    Frame52 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("数値設定"), 4680, 6795, 2055, 495);
    // Frame5 spans 1080..3855 between row A (6600) and row B (7200); Frame6, at 7560, lies under
    // row B. Both are borderless strips that hold only the point options.
    Frame5 = rt::PlaceControl<rt::Frame>(m_client, QString(), 1080, 6960, 2775, 255);
    Frame5->setBorderStyle(rt::Border::None);
    Frame6 = rt::PlaceControl<rt::Frame>(m_client, QString(), 1080, 7560, 2775, 255);
    Frame6->setBorderStyle(rt::Border::None);
    Frame3 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("わり算のあまり"), 4680, 7440, 2055, 855);
    for (rt::Frame *frame : {Frame9, Frame7, Frame52, Frame5, Frame6, Frame3})
        frame->setBackColor(rt::FromVbColor(panel::EditBandGreen));
}

void ConditionPanel::CreateDigitControls()
{
    QWidget *client = m_client;
    // Pointers to the QPointer members, so the loop assigns each new combo to its own member.
    QPointer<rt::ComboBox> *combos[6] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    for (int number = 1; number <= 6; ++number) {
        // Numbers 1..3 go on row A and 4..6 on row B; number 5, for example, lands at
        // ColumnLeft[1] = 2040 with top 7200.
        const int top = number <= 3 ? RowATop : RowBTop;
        *combos[number - 1] = DigitComboAt(client, number, ColumnLeft[(number - 1) % 3], top);
    }
    Label7 = AutoSizeLabelAt(client, QStringLiteral("Aの値"), 240, 6600);
    Label11 = AutoSizeLabelAt(client, QStringLiteral("Bの値"), 360, 7440);
    // The "0" labels stand at 960 with width 240, ending at 1200 where the hundreds column starts;
    // Option1_Click and Option2_Click show them only while the point before the hundreds is
    // selected.
    Label4 = rt::PlaceControl<rt::Label>(client, QStringLiteral("0"), 960, 6600, 240, 405);
    Label5 = rt::PlaceControl<rt::Label>(client, QStringLiteral("0"), 960, 7200, 240, 405);
    for (rt::Label *zero : {Label4, Label5}) {
        zero->setFontSize(15.75);
        zero->setVisible(false);
    }

    Check7 = new rt::CheckBox(client, QStringLiteral("【Aの値】で１を除く"));
    Check7->Move(480, 8040, 2040, 255);
    Check6 = new rt::CheckBox(client, QStringLiteral("【Ｂの値】で１を除く"));
    Check6->Move(2520, 8040, 2040, 255);
}

void ConditionPanel::CreateOperatorAndCarryControls()
{
    QWidget *client = m_client;
    // Starts on "＋", so the carry caption created below starts with "くり上がり", the addition wording
    // that ShowCarryControlsFor uses.
    Combo7 = new rt::ComboBox(client, panel::Plus);
    for (const QString &op : {panel::Plus, panel::Minus, panel::Times, panel::Divide})
        Combo7->AddItem(op);
    Combo7->setAcceptsListTexts(QStringLiteral("演算記号"));
    Combo7->setFontSize(14.25);
    Combo7->setBackColor(rt::FromVbColor(VbWhite));
    Combo7->Move(360, 6840, DigitComboWidth, 0);

    // Index 0 is the ones column (rightmost), 2 the hundreds.
    for (int index = 0; index < 3; ++index) {
        auto *carry = new rt::ComboBox(client, panel::CarryEither);
        for (const QString &choice : {panel::CarryRequired, panel::CarryAbsent, panel::CarryEither})
            carry->AddItem(choice);
        static const QString columns[3] = {QStringLiteral("一の位"), QStringLiteral("十の位"), QStringLiteral("百の位")};
        carry->setAcceptsListTexts(QStringLiteral("くり上がり・くり下がり（%1）").arg(columns[index]));
        carry->setFontSize(8.25);
        // Index and column run opposite ways: index 0 (ones) goes to ColumnLeft[2] = 2880 and
        // index 2 (hundreds) to ColumnLeft[0] = 1200, so each carry combo stands over its own
        // column.
        carry->Move(ColumnLeft[2 - index], CarryRowTop, CarryComboWidth, 0);
        Combo11.add(index, carry);
    }
    Label25 = AutoSizeLabelAt(client, QStringLiteral("くり上がり"), 360, 6195);
    MakeYellowTransparent(Label25);
}

void ConditionPanel::CreatePointOptions()
{
    // Before the hundreds, between the columns, after the ones; frame-relative.
    for (int index = 0; index < 4; ++index) {
        // Frame-relative lefts 0, 840, 1680 and 2520 become window lefts 1080, 1920, 2760 and
        // 3600. The first three sit 120 twips before each digit column (1200, 2040, 2880), and the
        // last ends at 3855, the frame's right edge.
        Option1.add(index, rt::PlaceControl<rt::OptionButton>(Frame5, QString(), 840 * index, 0, 255, 255));
        Option2.add(index, rt::PlaceControl<rt::OptionButton>(Frame6, QString(), 840 * index, 0, 255, 255));
    }
    // Index 3 (whole numbers) starts selected, so A and B start without a decimal point and Label4
    // and Label5 stay hidden.
    Option1[3]->setValue(true);
    Option2[3]->setValue(true);
    // The points stand between the digit combos: keep them above the combos' edges.
    Frame5->raise();
    Frame6->raise();
}

void ConditionPanel::CreateFrameOptions()
{
    Option11 = rt::PlaceControl<rt::OptionButton>(Frame9, QStringLiteral("1桁"), 120, 240, 735, 255);
    Option12 = rt::PlaceControl<rt::OptionButton>(Frame9, QStringLiteral("2桁"), 120, 510, 735, 255);
    Option13 = rt::PlaceControl<rt::OptionButton>(Frame9, QStringLiteral("3桁"), 120, 780, 735, 255);
    // 3桁 starts selected, which agrees with every digit setting starting at "9", the same texts
    // the 3桁 preset writes.
    Option13->setValue(true);
    Option14 = rt::PlaceControl<rt::OptionButton>(Frame7, QStringLiteral("1桁"), 120, 240, 735, 255);
    Option15 = rt::PlaceControl<rt::OptionButton>(Frame7, QStringLiteral("2桁"), 120, 510, 735, 255);
    Option16 = rt::PlaceControl<rt::OptionButton>(Frame7, QStringLiteral("3桁"), 120, 780, 735, 255);
    Option16->setValue(true);
    Frame7->setForeColor(rt::FromVbColor(VbCyan));

    // Each option as tall as the pitch between them, so that its circle shows whole.
    constexpr double RemainderOptionHeight = 210;
    // Tops 200, 410 and 620 step by the 210 height, and the last option ends at 830, inside the
    // 855-high frame.
    Option6 = rt::PlaceControl<rt::OptionButton>(Frame3, QStringLiteral("あり"), 120, 200, 1815, RemainderOptionHeight);
    Option6->setToolTip(QStringLiteral("商は整数で余り有り"));
    Option7 = rt::PlaceControl<rt::OptionButton>(Frame3, QStringLiteral("なしA　（商が整数）"), 120, 410, 1815,
                                                 RemainderOptionHeight);
    Option7->setToolTip(QStringLiteral("商が整数で余りなし"));
    Option26 = rt::PlaceControl<rt::OptionButton>(Frame3, QStringLiteral("なしB"), 120, 620, 1815, RemainderOptionHeight);
    Option26->setToolTip(QStringLiteral("割り切れるまでの設定"));
    // Hidden until Combo7_Change or Combo7_Click shows it for "÷". With none of the three options
    // selected, Snapshot reports RemainderMode::None.
    Frame3->setVisible(false);

    Option53 = rt::PlaceControl<rt::OptionButton>(Frame52, QStringLiteral("固定"), 120, 200, 855, 255);
    Option54 = rt::PlaceControl<rt::OptionButton>(Frame52, QStringLiteral("解除"), 1080, 200, 855, 255);
    Option54->setValue(true);
}

void ConditionPanel::CreateHintAndFormula()
{
    QWidget *client = m_client;
    // The design caption equals ReleasedHint; Option53_Click swaps it for FixedHint and, outside
    // fraction mode, moves the label to 1200.
    Label28 = AutoSizeLabelAt(client, QStringLiteral("表示されている数字はそれ以下の数値を乱数発生させます"), 120, 7800);
    MakeYellowTransparent(Label28);
    // Option53_Click turns this timer on and Option54_Click turns it off; each tick toggles
    // Label28 through Timer1_Timer.
    Timer1 = new rt::Timer(m_widgets.receiver(), 500, false);

    Label24 = AutoSizeLabelAt(client, QStringLiteral("数式パターン"), 1200, 5680);
    Label9 = AutoSizeLabelAt(client, QString(), 2400, 5640);
    Label9->setBorderStyle(rt::Border::FixedSingle);
    Label9->setForeColor(rt::FromVbColor(VbYellow));
    Label9->setFontSize(15.75);
}

// number must be 1..6: it indexes the array directly, with number 1 giving Combo1.
rt::ComboBox *ConditionPanel::DigitCombo(int number) const
{
    rt::ComboBox *const combos[6] = {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6};
    return combos[number - 1];
}

bool ConditionPanel::IsFixed(const rt::ComboBox &combo)
{
    // The fixed state is kept only in the colour: SetDigitCombosFixed and Option54_Click set it,
    // and Snapshot reads it through here.
    return combo.BackColor() == rt::FromVbColor(VbYellow);
}

void ConditionPanel::SetDigitCombosFixed(bool fixed)
{
    const QColor color = rt::FromVbColor(fixed ? VbYellow : VbWhite);
    for (int number = 1; number <= 6; ++number)
        DigitCombo(number)->setBackColor(color);
}

gen::PanelSettings ConditionPanel::Snapshot() const
{
    gen::PanelSettings settings;
    // Digit box number index + 1 fills slot index, so slot 0 is A's hundreds and slot 5 is B's
    // ones.
    for (int index = 0; index < gen::DigitCount; ++index) {
        const rt::ComboBox &combo = *DigitCombo(index + 1);
        settings.digits[index] = {combo.Text(), IsFixed(combo)};
    }
    settings.operatorText = Combo7->Text();
    settings.DivisorA = DivisorA;
    settings.DivisorB = DivisorB;
    // The first selected remainder option in this order wins; with none selected, as at start, the
    // mode is None.
    if (Option6->Value())
        settings.remainder = gen::RemainderMode::WithRemainder;
    else if (Option7->Value())
        settings.remainder = gen::RemainderMode::ExactQuotient;
    else if (Option26->Value())
        settings.remainder = gen::RemainderMode::DivideOut;
    else
        settings.remainder = gen::RemainderMode::None;
    // A Value of 1 counts as checked; any other value counts as not excluding 1.
    settings.excludeOneA = Check7->Value() == 1;
    settings.excludeOneB = Check6->Value() == 1;
    // Copied as stored: Combo11_Click keeps it in step with the carry combos, while ShowCarryCode
    // only goes the other way.
    settings.CarryCode = CarryCode;
    return settings;
}
