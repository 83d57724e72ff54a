#include "tools/drills/make_ten_window.h"

#include "common/colors.h"
#include "common/input_refusal.h"
#include "common/random.h"
#include "tools/drills/make_ten_counters.h"
#include "tools/drills/print_window_as_sheet.h"

using namespace drills;

namespace {

// The title prints whole at the legible floor from the window's image.
constexpr int TitleCharacters = 50;

const QString CardFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double NumberFontSize = 48;

QColor ButtonFace() { return rt::FromVbColor(rt::VbButtonFace); }
QColor WindowColour() { return rt::FromVbColor(rt::VbWindowBackground); }
QColor WindowTextColour() { return rt::FromVbColor(rt::VbWindowText); }

// A box the pupil writes in: a flat border, the text from its top edge (a bordered label
// would otherwise push it down by half an "x", which cuts large numbers off at the bottom).
rt::Label *PlaceBox(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    rt::Label *box = rt::PlaceControl<rt::Label>(parent, caption, left, top, width, height);
    box->setBorderStyle(rt::Border::FixedSingle);
    box->setIndent(0);
    box->setBackColor(WindowColour());
    box->setForeColor(WindowTextColour());
    box->setFontName(CardFont);
    return box;
}

// A number box: the number centred in large type.
rt::Label *PlaceNumberBox(QWidget *parent, const QString &number, double left, double top, double width,
                          double height)
{
    rt::Label *box = PlaceBox(parent, number, left, top, width, height);
    box->setAlignment(rt::TextAlign::Center);
    box->setFontSize(NumberFontSize);
    return box;
}

// A blank cover inside its box; the example card's covers read "click".
rt::Label *PlaceCover(QWidget *parent, int card, double left, double top, double width, double height)
{
    const QString caption = card == ExampleCard ? QStringLiteral("click") : QString();
    rt::Label *cover = rt::PlaceControl<rt::Label>(parent, caption, left, top, width, height);
    cover->setBackColor(WindowColour());
    cover->setAlignment(rt::TextAlign::Center);
    cover->setFontName(CardFont);
    cover->setFontSize(18);
    return cover;
}

} // namespace

Form15::Form15()
{
    setCaption(QStringLiteral("１０の合成分解"));
    setClientSize(12225, 12630);
    CreateControls();
    KeepPrintedLegible(*this, *Text1, TitleCharacters);
    WireEvents();
}

rt::ControlArray<rt::Image> &Form15::Counters(int card)
{
    const std::array<rt::ControlArray<rt::Image> *, MakeTenCardCount> arrays = {
        &Image6, &Image7, &Image8, &Image9, &Image10, &Image11, &Image12, &Image13, &Image14};
    return *arrays.at(card - 1);
}

// ---- building

void Form15::CreateControls()
{
    CreateHeader();
    for (int card = ExampleCard; card <= MakeTenCardCount; ++card)
        CreateCard(card);
    for (int card = 1; card <= MakeTenCardCount; ++card) {
        CreateCardLabel(card);
        CreateCounters(card);
    }
}

// Its caption comes with the load.
void Form15::CreateCardLabel(int card)
{
    const QPointF place = CardLabelPlace(card);
    rt::Label *label =
        Label8.add(card, rt::PlaceControl<rt::Label>(client(), QString(), place.x(), place.y(), 855, 375));
    label->setAlignment(rt::TextAlign::Center);
    label->setFontName(CardFont);
    label->setFontSize(14.25);
}

void Form15::CreateHeader()
{
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("　いくつと　いくつ"), 120, 120, 8175, 1095);
    Text1->setFontName(CardFont);
    Text1->setFontSize(48);
    Label4 = PlaceBox(client(), QStringLiteral("なまえ"), 120, 1320, 8175, 855);
    Label4->setFontSize(36);
    Combo1 = rt::PlaceControl<rt::ComboBox>(client(), AskWholeNumber, 10680, 120, 1455, 435);
    Combo1->setFontName(CardFont);
    Combo1->setFontSize(15.75);
    for (const QString &choice : WholeNumberChoices())
        Combo1->AddItem(choice);
    Combo1->setAcceptsListTexts();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印　　刷"), 10680, 1560, 1455, 615);
}

// The boxes first, then their covers, which thus stand in front.
void Form15::CreateCard(int card)
{
    const QPointF at = CardAnchor(card);
    const double x = at.x();
    const double y = at.y();
    Label1.add(card, PlaceNumberBox(client(), QStringLiteral("10"), x, y, 2175, 975));
    Label2.add(card, PlaceNumberBox(client(), QStringLiteral("9"), x, y + 960, 1095, 1095));
    Label3.add(card, PlaceNumberBox(client(), QStringLiteral("1"), x + 1080, y + 960, 1095, 1095));
    // The whole number's ink reaches the foot of a 735-twip cover: the cover runs on, blank on the
    // box's white, to two pixels above the parts' boxes, so no row of the number shows in a
    // window drawn smaller.
    Label5.add(card, PlaceCover(client(), card, x + 120, y + 120, 1935, 810));
    Label6.add(card, PlaceCover(client(), card, x + 120, y + 1080, 855, 855));
    Label7.add(card, PlaceCover(client(), card, x + 1200, y + 1080, 855, 855));
}

void Form15::CreateCounters(int card)
{
    const QPixmap picture = CounterPicture(card);
    for (int counter = 0; counter < CountersPerCard; ++counter) {
        const QPointF place = CounterPlace(card, counter);
        auto *image = new rt::Image(client());
        image->setPicture(picture); // 32 × 32 pixels: 480 × 480 twips
        image->Move(place.x(), place.y());
        Counters(card).add(counter, image);
    }
}

void Form15::WireEvents()
{
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Label1.Click.connect(this, [this](int index) { Label1_Click(index); });
    Label2.Click.connect(this, [this](int index) { Label2_Click(index); });
    Label3.Click.connect(this, [this](int index) { Label3_Click(index); });
    Label5.Click.connect(this, [this](int index) { Label5_Click(index); });
    Label6.Click.connect(this, [this](int index) { Label6_Click(index); });
    Label7.Click.connect(this, [this](int index) { Label7_Click(index); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form15::Form_Load()
{
    HideCounters();
    for (int card = 1; card <= MakeTenCardCount; ++card) {
        Label8[card]->setTransparent(true);
        Label8[card]->setCaption(CardLabelCaption(card));
    }
}

// ---- the procedures

void Form15::DealPairs()
{
    m_cardPairs = drills::DealPairs(m_pairPool, rt::Rnd);
    for (int card = ExampleCard; card <= MakeTenCardCount; ++card) {
        const QString pair = PairShownOn(m_cardPairs, card);
        Label2[card]->setCaption(LeftPartOf(pair));
        Label3[card]->setCaption(RightPartOf(pair));
    }
}

void Form15::UncoverNumbers()
{
    for (rt::ControlArray<rt::Label> *boxes : {&Label1, &Label2, &Label3})
        BringToFront(*boxes);
}

void Form15::CoverNumbers()
{
    for (rt::ControlArray<rt::Label> *covers : {&Label5, &Label6, &Label7})
        BringToFront(*covers);
}

void Form15::ShowCounters()
{
    const int shown = CountersShownFor(m_chosenNumberIndex);
    for (int card = 1; card <= MakeTenCardCount; ++card) {
        for (int counter = 0; counter < shown && counter < CountersPerCard; ++counter)
            Counters(card)[counter]->setVisible(true);
    }
}

void Form15::HideCounters()
{
    for (int card = 1; card <= MakeTenCardCount; ++card) {
        for (int counter = 0; counter < CountersPerCard; ++counter)
            Counters(card)[counter]->setVisible(false);
    }
}

void Form15::BringToFront(rt::ControlArray<rt::Label> &labels)
{
    for (int card = ExampleCard; card <= MakeTenCardCount; ++card)
        labels[card]->ZOrder(0);
}

// ---- handlers

void Form15::Combo1_Click()
{
    const int index = Combo1->ListIndex();
    m_rowTaken = index;
    if (index == 0)
        ChooseNone();
    else if (index > 0)
        ChooseNumber(index);
}

// Every counter shown and every number covered; nothing dealt or rewritten.
void Form15::ChooseNone()
{
    HideCounters();
    m_chosenNumberIndex = AllCountersIndex;
    ShowCounters();
    CoverNumbers();
}

void Form15::ChooseNumber(int listIndex)
{
    m_chosenNumberIndex = listIndex;
    const int wholeNumber = WholeNumberOf(listIndex);
    for (int card = ExampleCard; card <= MakeTenCardCount; ++card)
        Label1[card]->setCaption(QString::number(wholeNumber));
    m_pairPool = PairTable(wholeNumber);
    DealPairs();
    UncoverNumbers();
    HideCounters();
    ShowCounters();
}

// A row typed into the number box is the row picked: the cards take it before they are printed,
// once (printing again deals nothing anew). False, the teacher told, for a text none of its rows.
bool Form15::TakeTypedRow()
{
    const std::optional<int> row = rt::ReadRow(*Combo1);
    if (!row)
        return false;
    if (*row != m_rowTaken)
        Combo1_Click();
    return true;
}

void Form15::Command1_Click()
{
    if (!TakeTypedRow())
        return;
    PrintWindowAsSheet(*this, [this] { DressAsSheet(); }, [this] { DressAsWindow(); });
}

// ---- the window as its sheet

void Form15::DressAsSheet()
{
    Combo1->hide();
    Command1->hide();
    setBackColor(Qt::white);
}

void Form15::DressAsWindow()
{
    Combo1->show();
    Command1->show();
    setBackColor(ButtonFace());
}
