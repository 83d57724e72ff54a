#include "tools/drills/times_table_window.h"

#include "common/controls_place.h"
#include "common/fonts.h"
#include "common/messagebox.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

using drills::ClickedPart;
using drills::TableCell;
using drills::TableOperation;

namespace {

// The title shows whole in its box and prints over the table.
constexpr int TitleCharacters = 30;

constexpr double WindowWidth = 7815;
constexpr double WindowHeight = 9345;
constexpr double TitleWidth = 3734;

constexpr double TableLeft = 240;
constexpr double TableTop = 1200;
constexpr double CellPitch = 360;
constexpr double CellSide = 375;
constexpr double NumberPoints = 16;
constexpr double SignPoints = 18;
constexpr double MinimumSquarePoints = 6;
constexpr double InstructionPoints = 8.25;

const QString GothicFace = QStringLiteral("ＭＳ Ｐゴシック");
const QColor WindowGrey(192, 192, 192);
const QColor CornerRed(255, 128, 128);
const QColor RowHeaderYellow(255, 255, 128);
const QColor ColumnHeaderCyan(192, 255, 255);
const QColor CellWhite(255, 255, 255);
const QColor ChosenOrange(255, 192, 128);
const QColor InstructionBlue(0, 0, 192);

const QString NothingListedMessage = QStringLiteral("問題が選択されていません");

QString Instructions()
{
    const QStringList lines{QStringLiteral("白いマスの数字（答え）をクッリクすると"),
                            QStringLiteral("リストに問題が表示されます。"),
                            QStringLiteral("青いマスの数字（Ｘのだん）をクッリクすると"),
                            QStringLiteral("一括でリストに問題が表示されます。"),
                            QStringLiteral("＜印刷＞を選択すると、"),
                            QStringLiteral("２０問/３０問の計算が印刷されます。"),
                            QStringLiteral("リスト項目を"),
                            QStringLiteral("クッリクすると削除できます。")};
    return lines.join(QStringLiteral("\n\n"));
}

// One square of the table at column x and row y of the grid (the corner is 0, 0).
rt::Label *TableSquare(QWidget *parent, int x, int y, const QColor &colour)
{
    auto *square = rt::PlaceControl<rt::Label>(parent, QString(), TableLeft + CellPitch * x, TableTop + CellPitch * y,
                                               CellSide, CellSide);
    square->setBorderStyle(rt::Border::FixedSingle);
    square->setAlignment(rt::TextAlign::Center);
    square->setBackColor(colour);
    return square;
}

// The installed face runs wider and taller than the one the table was drawn for: a caption
// too large for its square at the table's size ("12", "204", the corner's sign) is written
// smaller, so that it shows whole and stands a fifth of its line apart from the next square's.
double SquarePoints(const rt::Label &square, const QString &caption, double points)
{
    const QRect room = square.contentsRect();
    QFont font = rt::MakeFont(GothicFace, points);
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(caption) + metrics.height() / 5 <= room.width() &&
               metrics.height() <= room.height();
    };
    // Start from the size the width asks for; the metrics do not scale quite in proportion.
    const double width = QFontMetricsF(font).horizontalAdvance(caption);
    if (width > room.width())
        font.setPointSizeF(points * room.width() / width);
    while (!fits() && font.pointSizeF() > MinimumSquarePoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font.pointSizeF();
}

void ShowInSquare(rt::Label &square, const QString &caption, double points)
{
    square.setFont(rt::MakeFont(GothicFace, points));
    square.setCaption(caption);
}

void SetSquareCaption(rt::Label &square, const QString &caption, double points)
{
    ShowInSquare(square, caption, SquarePoints(square, caption, points));
}

// A row of headers or the cells are one set: all in the size the widest of them takes.
void SetSquareNumbers(const std::vector<std::pair<rt::Label *, int>> &squares)
{
    double points = NumberPoints;
    for (const auto &[square, number] : squares)
        points = std::min(points, SquarePoints(*square, QString::number(number), NumberPoints));
    for (const auto &[square, number] : squares)
        ShowInSquare(*square, QString::number(number), points);
}

} // namespace

Form11::Form11()
    : Menus(menuBar())
{
    setCaption(QStringLiteral("99MOZU(九九の表)＋α"));
    setBackColor(WindowGrey);
    CreateMenus();
    CreateControls();
    WireHandlers();
}

// ---- Building

void Form11::CreateControls()
{
    QWidget *area = client();
    Label4 = rt::PlaceControl<rt::Label>(area, QStringLiteral("TAKIBI工房　　　２０１1・OCT"), 120, 120, 2895, 255);
    Label4->setForeColor(Qt::white);
    Label4->setBackColor(WindowGrey);
    Label4->setAlignment(rt::TextAlign::Center);
    Text1 = rt::PlaceControl<rt::TextBox>(area, QString(), 120, 480, TitleWidth, 495);
    Text1->setAccepts(rt::InputRange::Text(TitleCharacters));
    Text1->setFont(rt::MakeFont(GothicFace, 18));
    Command6 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("リスト消去"), 6000, 0, 1335, 375);
    CreateTable();
    // Under the check box "答えつき…", whose box its corner overlaps.
    Label2 = rt::PlaceTransparentLabel(area, Instructions(), 240, 5520, 3375, 2775);
    Label2->setForeColor(InstructionBlue);
    // Fifteen lines in the installed face fit the label's height at this size.
    Label2->setFont(rt::MakeFont(GothicFace, InstructionPoints));
    Label2->setAlignment(rt::TextAlign::Center);
    CreateListControls();
}

void Form11::CreateTable()
{
    QWidget *area = client();
    Label1 = TableSquare(area, 0, 0, CornerRed);
    for (int i = 0; i < drills::TableSide; ++i) {
        Label6.add(i, TableSquare(area, 0, i + 1, RowHeaderYellow));
        Label5.add(i, TableSquare(area, i + 1, 0, ColumnHeaderCyan));
    }
    for (int row = 0; row < drills::TableSide; ++row) {
        for (int column = 0; column < drills::TableSide; ++column)
            Label7.add(drills::CellIndex({row, column}), TableSquare(area, column + 1, row + 1, CellWhite));
    }
}

void Form11::CreateListControls()
{
    QWidget *area = client();
    List1 = new rt::ListBox(area);
    List1->Move(4560, 480, 2895, 7260);
    List1->setFont(rt::MakeFont(GothicFace, 18));
    // The check boxes are wider than drawn, up to the table's edge and the print button, so
    // that their captions show whole in the installed face.
    Check2 = rt::PlaceControl<rt::CheckBox>(area, QStringLiteral("逆演算（虫くい型）表示"), 1080, 5040, 2400, 255);
    Option1 = rt::PlaceControl<rt::OptionButton>(area, QStringLiteral("20題"), 4560, 7800, 735, 255);
    Option2 = rt::PlaceControl<rt::OptionButton>(area, QStringLiteral("30題"), 5400, 7800, 855, 255);
    Option1->setValue(true); // before its handler is wired: the window opens with nothing to cut
    Command3 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 6480, 7800, 975, 735);
    Check1 = rt::PlaceControl<rt::CheckBox>(area, QStringLiteral("答えつきページもあわせて印刷"), 3480, 8160, 2985, 255);
}

void Form11::CreateMenus()
{
    rt::MenuItem &rk = Menus.addMenu(QStringLiteral("rk"), QStringLiteral("かけられる数"));
    rk.addItem(QStringLiteral("rone"), QStringLiteral("1")).setChecked(true);
    rk.addItem(QStringLiteral("rte"), QStringLiteral("10"));
    rk.addItem(QStringLiteral("rft"), QStringLiteral("15"));
    rt::MenuItem &kk = Menus.addMenu(QStringLiteral("kk"), QStringLiteral("かける数"));
    kk.addItem(QStringLiteral("one"), QStringLiteral("1")).setChecked(true);
    kk.addItem(QStringLiteral("ten"), QStringLiteral("10"));
    kk.addItem(QStringLiteral("ft"), QStringLiteral("15"));
    rt::MenuItem &kt = Menus.addMenu(QStringLiteral("kt"), QStringLiteral("かけ算・たし算"));
    kt.addItem(QStringLiteral("k"), QStringLiteral("かけ算")).setChecked(true);
    kt.addItem(QStringLiteral("t"), QStringLiteral("たし算"));
}

// "30題" needs no handler of its own: the limit is read from "20題".
void Form11::WireHandlers()
{
    Label7.Click.connect(this, [this](int index) { Label7_Click(index); });
    Label6.Click.connect(this, [this](int index) { Label6_Click(index); });
    Label5.Click.connect(this, [this](int index) { Label5_Click(index); });
    List1->Click.connect(this, [this] { List1_Click(); });
    Command6->Click.connect(this, [this] { Command6_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Menu(QStringLiteral("k")).Click.connect(this, [this] { k_Click(); });
    Menu(QStringLiteral("t")).Click.connect(this, [this] { t_Click(); });
    Menu(QStringLiteral("rone")).Click.connect(this, [this] { rone_Click(); });
    Menu(QStringLiteral("rte")).Click.connect(this, [this] { rte_Click(); });
    Menu(QStringLiteral("rft")).Click.connect(this, [this] { rft_Click(); });
    Menu(QStringLiteral("one")).Click.connect(this, [this] { one_Click(); });
    Menu(QStringLiteral("ten")).Click.connect(this, [this] { ten_Click(); });
    Menu(QStringLiteral("ft")).Click.connect(this, [this] { ft_Click(); });
}

void Form11::Form_Load()
{
    setOuterWidth(WindowWidth);
    setOuterHeight(WindowHeight);
    centreOnScreen();
    Text1->setWidth(TitleWidth);
    SetSquareCaption(*Label1, drills::TimesSign, SignPoints);
    RewriteRowHeaders();
    RewriteColumnHeaders();
    Text1->setText(QStringLiteral("れんしゅう"));
    FillProducts();
}

// ---- Events

void Form11::Label7_Click(int index) { AddProblems(ClickedPart::Cell, index); }
void Form11::Label6_Click(int index) { AddProblems(ClickedPart::RowHeader, index); }
void Form11::Label5_Click(int index) { AddProblems(ClickedPart::ColumnHeader, index); }

// Runs whenever a problem is chosen, by mouse or keyboard: the problem comes off the list.
void Form11::List1_Click()
{
    const int chosen = List1->ListIndex();
    if (chosen < 0)
        return;
    if (const std::optional<TableCell> freed = drills::CellFreedByRemoval(Layout(), List1->List(chosen)))
        Label7[drills::CellIndex(*freed)]->setBackColor(CellWhite);
    List1->RemoveItem(chosen);
    --ProblemCount;
}

void Form11::Command6_Click() { ClearProblemList(); }

// A list is emptied only once its sheet came out; after a failed print it stays for another try.
void Form11::Command3_Click()
{
    if (ProblemCount == 0) {
        rt::MsgBox(NothingListedMessage, rt::MsgButtons::Ok, rt::MsgIcon::Information);
        return;
    }
    if (PrintTimesTableSheet())
        ClearProblemList();
}

// Down to 20 problems, the last first; the cells of the problems cut keep their colour.
void Form11::Option1_Click()
{
    while (List1->ListCount() > drills::SmallProblemLimit) {
        List1->RemoveItem(List1->ListCount() - 1);
        --ProblemCount;
    }
}

void Form11::k_Click() { ChooseOperation(TableOperation::Multiplication); }
void Form11::t_Click() { ChooseOperation(TableOperation::Addition); }
void Form11::rone_Click() { ChooseRowRange(drills::RangeFrom1, QStringLiteral("rone")); }
void Form11::rte_Click() { ChooseRowRange(drills::RangeFrom10, QStringLiteral("rte")); }
void Form11::rft_Click() { ChooseRowRange(drills::RangeFrom15, QStringLiteral("rft")); }
void Form11::one_Click() { ChooseColumnRange(drills::RangeFrom1, QStringLiteral("one")); }
void Form11::ten_Click() { ChooseColumnRange(drills::RangeFrom10, QStringLiteral("ten")); }
void Form11::ft_Click() { ChooseColumnRange(drills::RangeFrom15, QStringLiteral("ft")); }

// ---- The table and the list

drills::TableLayout Form11::Layout() const
{
    const TableOperation operation =
        Menu(QStringLiteral("k")).Checked() ? TableOperation::Multiplication : TableOperation::Addition;
    return {operation, RowHeaderOffset, ColumnHeaderOffset};
}

int Form11::ProblemLimit() const
{
    return Option1->Value() ? drills::SmallProblemLimit : drills::LargeProblemLimit;
}

void Form11::FillProducts() { FillCells(TableOperation::Multiplication); }
void Form11::FillSums() { FillCells(TableOperation::Addition); }

// Every cell shows its headers' product or sum; the cells keep their colours.
void Form11::FillCells(TableOperation operation)
{
    drills::TableLayout layout = Layout();
    layout.operation = operation;
    std::vector<std::pair<rt::Label *, int>> cells;
    for (int row = 0; row < drills::TableSide; ++row) {
        for (int column = 0; column < drills::TableSide; ++column) {
            const TableCell cell{row, column};
            cells.emplace_back(Label7[drills::CellIndex(cell)], layout.CellValue(cell));
        }
    }
    SetSquareNumbers(cells);
}

void Form11::RefillCells()
{
    if (Menu(QStringLiteral("k")).Checked())
        FillProducts();
    else
        FillSums();
}

void Form11::RewriteRowHeaders()
{
    const drills::TableLayout layout = Layout();
    std::vector<std::pair<rt::Label *, int>> headers;
    for (int row = 0; row < drills::TableSide; ++row)
        headers.emplace_back(Label6[row], layout.RowHeader(row));
    SetSquareNumbers(headers);
    RefillCells();
}

void Form11::RewriteColumnHeaders()
{
    const drills::TableLayout layout = Layout();
    std::vector<std::pair<rt::Label *, int>> headers;
    for (int column = 0; column < drills::TableSide; ++column)
        headers.emplace_back(Label5[column], layout.ColumnHeader(column));
    SetSquareNumbers(headers);
    RefillCells();
}

void Form11::ClearProblemList()
{
    List1->Clear();
    ProblemCount = 0;
    for (const int index : Label7.indices())
        Label7[index]->setBackColor(CellWhite);
}

void Form11::AddProblems(ClickedPart part, int index)
{
    const bool fillIn = Check2->Value() == 1;
    for (const drills::NewProblem &problem :
         drills::ProblemsOfClick(Layout(), part, index, fillIn, ProblemCount, ProblemLimit())) {
        List1->AddItem(problem.text);
        Label7[drills::CellIndex(problem.cell)]->setBackColor(ChosenOrange);
        ++ProblemCount;
    }
}

// A range change leaves the list and the cells' colours as they are.
void Form11::ChooseRowRange(short offset, const QString &item)
{
    RowHeaderOffset = offset;
    for (const char *name : {"rone", "rte", "rft"})
        Menu(QLatin1String(name)).setChecked(item == QLatin1String(name));
    RewriteRowHeaders();
}

void Form11::ChooseColumnRange(short offset, const QString &item)
{
    ColumnHeaderOffset = offset;
    for (const char *name : {"one", "ten", "ft"})
        Menu(QLatin1String(name)).setChecked(item == QLatin1String(name));
    RewriteColumnHeaders();
}

// Chosen again while already chosen, an operation still empties the list.
void Form11::ChooseOperation(TableOperation operation)
{
    const bool times = operation == TableOperation::Multiplication;
    SetSquareCaption(*Label1, drills::OperationSign(operation), SignPoints);
    Menu(QStringLiteral("k")).setChecked(times);
    Menu(QStringLiteral("t")).setChecked(!times);
    ClearProblemList();
    if (times)
        FillProducts();
    else
        FillSums();
    Menu(QStringLiteral("kk")).setCaption(times ? QStringLiteral(" かける数") : QStringLiteral(" たす数"));
    Menu(QStringLiteral("rk")).setCaption(times ? QStringLiteral(" かけられる数") : QStringLiteral(" たされる数"));
}

// ---- Printing

drills::TimesTableSheetInput Form11::SheetInput() const
{
    QStringList problems;
    for (int i = 0; i < List1->ListCount(); ++i)
        problems << List1->List(i);
    return {Text1->Text(), ProblemLimit(), Check1->Value() == 1, problems};
}

bool Form11::PrintTimesTableSheet()
{
    const drills::TimesTableSheetInput input = SheetInput();
    return PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet,
                      [&](rt::Printer &printer) { drills::DrawTimesTableSheet(printer, input); });
}
