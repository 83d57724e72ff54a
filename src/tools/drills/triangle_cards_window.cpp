/*
 * Builds 37 frames: the 36 fact cards plus the sample card 37. Each frame has two arm lines and
 * three number labels, held in control arrays indexed by card number. Beside them sit an
 * instruction label, five buttons and a title/name strip. The shuffle, sort and scale buttons
 * change m_layout through the drills functions, then ApplyLayout copies it onto the controls.
 * Clicking a number hides that position on every card. Printing swaps the window into its sheet
 * dress and back through callbacks.
 */
#include "tools/drills/triangle_cards_window.h"

#include "common/colors.h"
#include "common/random.h"
#include "tools/drills/print_window_as_sheet.h"

using namespace drills;

namespace {

// The title prints whole at the legible floor from the window's image, in either size.
constexpr int TitleCharacters = 45;

const QString CardFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double CardFontSize = 21.75;
constexpr int ArmPixels = 2;
const QColor SampleGrey(192, 192, 192);
// A dark cyan: the instructions stand on the light grey of the window's face.
const QColor InstructionCyan(0, 110, 120);

const QString Instructions = QStringLiteral("上のフレームの数字\n"
                                            "２、３、６をクッリクす\n"
                                            "ると全てのフレーム\n"
                                            "で該当する数字が\n"
                                            "消えます。\n"
                                            "\n"
                                            "【戻す】のコマンドで\n"
                                            "元に戻ります");

QColor ButtonFace() { return rt::FromVbColor(rt::VbButtonFace); }

// Arm coordinates are relative to the card frame that parents the line.
rt::Line *PlaceArm(QWidget *card, const TwipsSegment &arm)
{
    auto *line = new rt::Line(card, arm.from.x, arm.from.y, arm.to.x, arm.to.y);
    line->setBorderWidth(ArmPixels);
    return line;
}

void MoveArm(rt::Line &line, const TwipsSegment &arm)
{
    line.setPoints(arm.from.x, arm.from.y, arm.to.x, arm.to.y);
}

// The label box is side × side. ApplyLayout later moves labels without resizing them, so label
// sizes and fonts stay the same when cards are enlarged.
rt::Label *PlaceNumber(QWidget *card, const QString &number, rt::TextAlign align, double left, double top,
                       double side)
{
    rt::Label *label = rt::PlaceTransparentLabel(card, number, left, top, side, side);
    label->setAlignment(align);
    label->setFontName(CardFont);
    label->setFontSize(CardFontSize);
    return label;
}

} // namespace

// CreateControls reads m_layout.cards, so StoredTriangleLayout must run first. ApplyLayout runs
// last to set the client size and the scale caption.
Form20::Form20()
{
    setCaption(QStringLiteral("トライアングルナンバーズ"));
    m_layout = StoredTriangleLayout();
    CreateControls();
    WireEvents();
    ApplyLayout();
}

// ---- building

void Form20::CreateControls()
{
    for (int card = 1; card <= FactCardCount; ++card)
        CreateCard(card, m_layout.cards[card]);
    CreateSampleCard();
    CreateSideColumn();
    CreateNameStrip();
}

void Form20::CreateCard(int card, const CardLayout &layout)
{
    // The array index is the card number, which matches m_layout.cards.
    rt::Frame *frame = Frame1.add(card, rt::PlaceControl<rt::Frame>(client(), QString(), layout.left, layout.top,
                                                                     layout.width, layout.height));
    // Cards start borderless; Form_Load gives them a border later.
    frame->setBorderStyle(rt::Border::None);
    Line1.add(card, PlaceArm(frame, layout.leftArm));
    Line2.add(card, PlaceArm(frame, layout.rightArm));
    // The numbers are fixed here from the card number. Sorting and shuffling move frames, so each
    // card keeps its fact wherever it goes.
    const CardFact fact = FactOfCard(card);
    Label1.add(card, PlaceNumber(frame, QString::number(fact.product), rt::TextAlign::Center, layout.product.x,
                                 layout.product.y, 615));
    Label2.add(card, PlaceNumber(frame, QString::number(fact.leftFactor), rt::TextAlign::Left,
                                 layout.leftFactor.x, layout.leftFactor.y, 375));
    Label3.add(card, PlaceNumber(frame, QString::number(fact.rightFactor), rt::TextAlign::Right,
                                 layout.rightFactor.x, layout.rightFactor.y, 375));
}

// 2 × 3 = 6, larger than the cards; no arrangement moves it and nothing resizes it.
void Form20::CreateSampleCard()
{
    rt::Frame *frame =
        Frame1.add(SampleCardIndex, rt::PlaceControl<rt::Frame>(client(), QString(), 8040, 360, 1455, 1575));
    frame->setBorderStyle(rt::Border::FixedSingle);
    frame->setBackColor(SampleGrey);
    Line1.add(SampleCardIndex, PlaceArm(frame, {{0, 120}, {720, 1560}}));
    Line2.add(SampleCardIndex, PlaceArm(frame, {{720, 1560}, {1440, 120}}));
    Label1.add(SampleCardIndex, PlaceNumber(frame, QStringLiteral("6"), rt::TextAlign::Center, 360, 120, 855));
    Label2.add(SampleCardIndex, PlaceNumber(frame, QStringLiteral("2"), rt::TextAlign::Left, 120, 1080, 375));
    Label3.add(SampleCardIndex, PlaceNumber(frame, QStringLiteral("3"), rt::TextAlign::Right, 960, 1080, 375));
}

void Form20::CreateSideColumn()
{
    // These tops stay fixed; ApplyLayout moves only their lefts.
    Label5 = rt::PlaceTransparentLabel(client(), Instructions, 8040, 2040, 1575, 1575);
    Label5->setForeColor(InstructionCyan);
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("戻す"), 8040, 3840, 1455, 375);
    Command5 = rt::PlaceControl<rt::CommandButton>(client(), EnlargeCaption, 8040, 5760, 1455, 375);
    Command2 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("並べ替え"), 8040, 6480, 1455, 375);
    Command4 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("整列"), 8040, 7080, 1455, 375);
    Command3 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 8040, 8400, 1455, 735);
}

void Form20::CreateNameStrip()
{
    // The left and width stay fixed; the top follows titleTop.
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("かけ算のおけいこ"), 480, 7680, 7215, 570);
    Text1->setFontName(CardFont);
    Text1->setFontSize(CardFontSize);
    Label4 = rt::PlaceTransparentLabel(client(), QStringLiteral("なまえ"), 480, 8520, 1215, 495);
    Label4->setFontName(CardFont);
    Label4->setFontSize(CardFontSize);
    // ApplyLayout keeps these x ends and changes only the y of both ends.
    Line3 = new rt::Line(client(), 480, 9120, 7680, 9120);
    Line3->setBorderWidth(3);
}

void Form20::WireEvents()
{
    // The clicked index is not used: any label of an array acts on the whole position.
    Label1.Click.connect(this, [this](int index) { Label1_Click(index); });
    Label2.Click.connect(this, [this](int index) { Label2_Click(index); });
    Label3.Click.connect(this, [this](int index) { Label3_Click(index); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Command4->Click.connect(this, [this] { Command4_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
}

// The cards take the sample card's flat border and the button face.
void Form20::Form_Load()
{
    for (int card = 1; card <= FactCardCount; ++card)
        Frame1[card]->setBorderStyle(rt::Border::FixedSingle);
    PaintCards(ButtonFace());
}

// ---- the layout on the controls

void Form20::ApplyLayout()
{
    // Frames are moved with their scaled width and height, but labels and arms are only moved or
    // repositioned.
    setClientSize(m_layout.clientWidth, m_layout.clientHeight);
    Frame1[SampleCardIndex]->setLeft(m_layout.sideColumnLeft);
    Label5->setLeft(m_layout.sideColumnLeft);
    for (rt::CommandButton *button : {Command1, Command2, Command3, Command4, Command5})
        button->setLeft(m_layout.sideColumnLeft);
    Text1->setTop(m_layout.titleTop);
    Label4->setTop(m_layout.nameTop);
    Line3->setPoints(Line3->X1(), m_layout.nameLineY, Line3->X2(), m_layout.nameLineY);
    for (int card = 1; card <= FactCardCount; ++card) {
        const CardLayout &place = m_layout.cards[card];
        Frame1[card]->Move(place.left, place.top, place.width, place.height);
        Label1[card]->Move(place.product.x, place.product.y);
        Label2[card]->Move(place.leftFactor.x, place.leftFactor.y);
        Label3[card]->Move(place.rightFactor.x, place.rightFactor.y);
        MoveArm(*Line1[card], place.leftArm);
        MoveArm(*Line2[card], place.rightArm);
    }
    // Runs after ToggleScale has flipped `enlarged`, so the caption names the next action.
    Command5->setCaption(ScaleButtonCaption(m_layout));
    KeepPrintedLegible(*this, *Text1, TitleCharacters);
}

// ---- handlers

void Form20::ShowAllBut(rt::ControlArray<rt::Label> &hidden)
{
    // The guard reads the sample card's label for that position. Clicking a product hides Label1
    // on all 37 cards and shows Label2 and Label3. A later factor click shows the products again.
    if (!hidden[SampleCardIndex]->Visible())
        return;
    for (rt::ControlArray<rt::Label> *numbers : {&Label1, &Label2, &Label3}) {
        for (int card = 1; card <= SampleCardIndex; ++card)
            (*numbers)[card]->setVisible(numbers != &hidden);
    }
}

void Form20::Command1_Click()
{
    for (rt::ControlArray<rt::Label> *numbers : {&Label1, &Label2, &Label3}) {
        // The loop runs to SampleCardIndex, so the sample card is restored too.
        for (int card = 1; card <= SampleCardIndex; ++card)
            (*numbers)[card]->setVisible(true);
    }
}

void Form20::Command2_Click()
{
    // rt::Rnd is handed in as the random source for drawing codes.
    ShuffleCards(m_layout, rt::Rnd);
    ApplyLayout();
}

void Form20::Command4_Click()
{
    SortCards(m_layout);
    ApplyLayout();
}

void Form20::Command5_Click()
{
    ToggleScale(m_layout);
    ApplyLayout();
}

void Form20::Command3_Click()
{
    // Passes DressAsSheet and DressAsWindow as the before and after callbacks for printing.
    PrintWindowAsSheet(*this, [this] { DressAsSheet(); }, [this] { DressAsWindow(); });
}

// ---- the window as its sheet

std::vector<QWidget *> Form20::WorkingControls() const
{
    // These are hidden on the sheet. The fact cards, title, name label and name line stay visible.
    return {Frame1[SampleCardIndex], Command1, Command2, Command3, Command4, Command5, Label5};
}

void Form20::PaintCards(const QColor &color)
{
    // Covers fact cards only, so the sample card keeps its grey.
    for (int card = 1; card <= FactCardCount; ++card) {
        Frame1[card]->setBackColor(color);
        for (rt::ControlArray<rt::Label> *numbers : {&Label1, &Label2, &Label3})
            (*numbers)[card]->setBackColor(color);
    }
}

void Form20::DressAsSheet()
{
    for (QWidget *control : WorkingControls())
        control->hide();
    setBackColor(Qt::white);
    Label4->setBackColor(Qt::white);
    PaintCards(Qt::white);
}

void Form20::DressAsWindow()
{
    // Undoes DressAsSheet: the colours come back first, then the hidden controls are shown again.
    setBackColor(ButtonFace());
    PaintCards(ButtonFace());
    Label4->setBackColor(ButtonFace());
    for (QWidget *control : WorkingControls())
        control->show();
}
