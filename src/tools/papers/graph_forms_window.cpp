#include "tools/papers/graph_forms_window.h"

#include "common/input_refusal.h"
#include "common/messagebox.h"
#include "tools/papers/graph_forms_sheet.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

using namespace papers;

namespace {

// The window's icon: a sheet with a circle graph over a few bars.
QPixmap GraphFormsPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 1.5, 25, 29));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QRectF(9.5, 4.5, 13, 13));
    painter.drawLine(QPointF(16, 11), QPointF(16, 4.5));
    painter.drawLine(QPointF(16, 11), QPointF(21.5, 14.5));
    painter.setBrush(QColor(0, 128, 255));
    painter.drawRect(QRectF(8.5, 23.5, 4, 4));
    painter.drawRect(QRectF(14.5, 20.5, 4, 7));
    painter.drawRect(QRectF(20.5, 22.5, 4, 5));
    return pixmap;
}

} // namespace

Form19::Form19()
{
    setCaption(QStringLiteral("グラフ作成"));
    setWindowIcon(QIcon(GraphFormsPicture()));
    setClientSize(4050, 1950);
    CreateControls();
    WireHandlers();
}

// ---- building

// Built in the tab order, the print button first: it has the focus at open, no kind chosen.
void Form19::CreateControls()
{
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 2520, 1080, 1335, 615);
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("グラフの選択"), 240, 120, 3615, 855);
    Option1 = rt::PlaceControl<rt::OptionButton>(Frame1, GraphKindName(GraphKind::Band), 240, 360, 1095, 255);
    Option2 = rt::PlaceControl<rt::OptionButton>(Frame1, GraphKindName(GraphKind::Circle), 1320, 360, 975, 255);
    Option3 = rt::PlaceControl<rt::OptionButton>(Frame1, GraphKindName(GraphKind::Bar), 2520, 360, 975, 255);
    Combo1 = rt::PlaceControl<rt::ComboBox>(client(), QStringLiteral("モード選択"), 360, 1320, 1695, 300);
    Combo1->setAccepts(rt::InputRange::ListRows(LongestSizeText()));
    Command1->SetFocus();
}

void Form19::WireHandlers()
{
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

// ---- the choices

void Form19::Option1_Click() { OfferSizes(GraphKind::Band); }
void Form19::Option2_Click() { OfferSizes(GraphKind::Circle); }
void Form19::Option3_Click() { OfferSizes(GraphKind::Bar); }

// The size picked before stays recorded: the print finds out whether it fits the kind.
void Form19::OfferSizes(GraphKind kind)
{
    Combo1->Clear();
    Combo1->setText(GraphSizePrompt(kind));
    for (const QString &item : GraphSizeItems(kind))
        Combo1->AddItem(item);
}

// The size box takes the longest of the sizes and prompts any kind of graph offers.
int Form19::LongestSizeText()
{
    qsizetype longest = 0;
    for (const GraphKind kind : {GraphKind::Band, GraphKind::Circle, GraphKind::Bar}) {
        longest = std::max(longest, GraphSizePrompt(kind).size());
        for (const QString &item : GraphSizeItems(kind))
            longest = std::max(longest, item.size());
    }
    return int(longest);
}

void Form19::Combo1_Click() { m_graphSizeChoice = Combo1->Text(); }

std::optional<GraphKind> Form19::ChosenKind() const
{
    if (Option1->Value())
        return GraphKind::Band;
    if (Option2->Value())
        return GraphKind::Circle;
    if (Option3->Value())
        return GraphKind::Bar;
    return std::nullopt;
}

// ---- the print

// A kind prints only with one of its own sizes: a size of another kind would draw a circle off
// the page or a grid of hair-thin columns.
void Form19::Command1_Click()
{
    if (rt::RefuseUnlistedText(*this))
        return;
    const std::optional<GraphKind> kind = ChosenKind();
    if (!kind)
        return;
    const std::optional<papers::GraphSize> size = GraphSizeFor(*kind, m_graphSizeChoice);
    if (!size) {
        rt::MsgBox(GraphSizeMissingMessage, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    TakeSize(*kind, *size);
    PrintGraphForm(*kind);
}

void Form19::TakeSize(GraphKind kind, papers::GraphSize size)
{
    m_graphSize = size.size;
    if (kind == GraphKind::Bar)
        m_graphRows = size.rows;
    if (kind == GraphKind::Circle) {
        const QPointF centre = CircleCentre(m_graphSize);
        m_circleCentreX = static_cast<short>(centre.x());
        m_circleCentreY = static_cast<short>(centre.y());
    }
}

// A failed circle print ends its page with what was drawn; a failed band or bar print first
// adds the workshop name.
void Form19::PrintGraphForm(GraphKind kind)
{
    const GraphFormInput input{kind, {m_graphSize, m_graphRows}};
    PrintSheet(
        rt::PrintFailureTail::KeepWhatWasDrawn,
        [&input](rt::Printer &printer) {
            SetUpGraphFormPage(printer);
            DrawGraphFormSheet(printer, input);
        },
        [kind](rt::Printer &printer) { DrawGraphFormFailureClosing(printer, kind); });
}
