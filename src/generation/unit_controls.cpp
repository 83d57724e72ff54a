#include "generation/unit_controls.h"

#include "common/colors.h"
#include "common/list_rows.h"
#include "generation/condition_panel.h"
#include "generation/panel_settings.h"

#include <QListWidgetItem>

namespace {

const QString NoUnit = QStringLiteral("なし");
constexpr int NoUnitIndex = 9; // "なし" in Combo8's list

bool IsMassOrVolume(gen::UnitFamily family)
{
    return family == gen::UnitFamily::Mass || family == gen::UnitFamily::Volume;
}

} // namespace

UnitControls::UnitControls(QWidget *client, const ConditionPanel &conditions, rt::ListBox &List2)
    : m_conditions(conditions), m_answers(List2), m_client(client), m_widgets(client)
{
    CreateControls();
    m_widgets.takeNewWidgets();
    WireHandlers();
}

void UnitControls::CreateControls()
{
    QWidget *client = m_client;
    Frame12 = rt::PlaceControl<rt::Frame>(client, QStringLiteral("単位変換"), 6360, 4440, 975, 945);

    Combo8 = new rt::ComboBox(client);
    // Wide enough for its row "なし" at the smallest type, short of the frame at its right.
    Combo8->Move(3960, 6600, 690, 300);
    for (gen::UnitFamily family : {gen::UnitFamily::Length, gen::UnitFamily::Mass, gen::UnitFamily::Volume}) {
        for (const QString &unit : gen::UnitsOf(family))
            Combo8->AddItem(unit);
    }
    Combo8->AddItem(NoUnit);
    Combo8->setAcceptsListTexts(QStringLiteral("Aの値（単位）"));

    Combo9 = new rt::ComboBox(client);
    Combo9->Move(3960, 7440, 615, 300);
    Combo9->setVisible(false);
    Combo9->setAccepts(*Combo8->Accepts()); // its list is a family of Combo8's
    Combo9->setCaption(QStringLiteral("Bの値（単位）"));

    Command4 = new rt::CommandButton(client, QStringLiteral("単位\n削除"));
    Command4->Move(3960, 6960, 615, 470);

    Label21 = new rt::Label(client);
    Label21->Move(7080, 4080, 375, 255);
    Label21->setBackColor(rt::FromVbColor(rt::VbYellow));
    Label21->setForeColor(rt::FromVbColor(0x008000));
    Label21->setBorderStyle(rt::Border::FixedSingle);
    Label21->setAlignment(rt::TextAlign::Center);
    Label21->setFontSize(12);
    Label21->setWordWrap(false); // an area unit is a little wider than the label: keep it on one line

    Option34 = new rt::OptionButton(Frame12, QStringLiteral("あり"));
    Option34->Move(120, 240, 735, 255);
    Option35 = new rt::OptionButton(Frame12, QStringLiteral("なし"));
    Option35->Move(120, 600, 735, 255);
    Option35->setValue(true); // before the handlers are wired: the design state
}

void UnitControls::WireHandlers()
{
    Combo8->Click.connect(m_widgets.receiver(), [this] { Combo8_Click(); });
    Combo9->Click.connect(m_widgets.receiver(), [this] { Combo9_Click(); });
    Command4->Click.connect(m_widgets.receiver(), [this] { Command4_Click(); });
    Label21->Click.connect(m_widgets.receiver(), [this] { Label21_Click(); });
    Option35->Click.connect(m_widgets.receiver(), [this] { ShowSameUnit(); });
    // Option34's Click does nothing: conversion is read when a problem is written.
}

// ---- Procedures

void UnitControls::SetAnswerUnit()
{
    // Option35's Click shows a shared length unit; it runs first so that the
    // area unit written below is what stays.
    Option35->setValue(true);
    const QString unit = Combo8->Text();
    Label21->setCaption(IsMultiplication() ? gen::AreaUnitOf(unit) : unit);
}

void UnitControls::SetAnswerUnitForLengthUnit()
{
    if (gen::IsLengthUnit(Combo8->Text()))
        SetAnswerUnit();
}

void UnitControls::ShowSameUnit()
{
    const QString unit = Combo8->Text();
    if (gen::IsLengthUnit(unit) && Combo9->Text() == unit)
        Label21->setCaption(unit);
}

void UnitControls::ClearAnswerUnit() { Label21->setCaption({}); }

void UnitControls::HideUnitOfB()
{
    Combo9->setText({});
    Combo9->setVisible(false);
}

void UnitControls::ShowUnitOfB() { Combo9->setVisible(true); }

void UnitControls::SelectNoUnitConversion() { Option35->setValue(true); }

gen::UnitSettings UnitControls::Settings() const
{
    return {Combo8->Text(), Combo9->Text(), Label21->Caption(), Option35->Value()};
}

// ---- Handlers

void UnitControls::Combo8_Click()
{
    Combo9->Clear();
    if (Combo8->ListIndex() == NoUnitIndex)
        Combo8->setText({});
    const QString unit = Combo8->Text();
    const gen::UnitFamily family = gen::FamilyOf(unit);
    if (!IsMultiplication()) {
        if (unit == Combo9->Text())
            Label21->setCaption(unit);
        FillUnitOfBList(family);
        return;
    }
    if (IsMassOrVolume(family)) {
        Combo9->setText({});
        Label21->setCaption({});
    } else if (family == gen::UnitFamily::Length) {
        ShowSameUnit();
        Combo9->setVisible(true);
        FillUnitOfBList(family);
    }
}

void UnitControls::Combo9_Click()
{
    if (Combo8->ListIndex() == NoUnitIndex) {
        Combo8->setText({});
        Label21->setCaption({});
    }
    if (!IsMultiplication()) {
        if (Combo8->Text() == Combo9->Text())
            Label21->setCaption(Combo8->Text());
        return;
    }
    if (IsMassOrVolume(gen::FamilyOf(Combo8->Text())))
        Combo9->setText({});
    ShowSameUnit();
    SetAnswerUnitForLengthUnit();
}

void UnitControls::Command4_Click()
{
    Combo8->setText({});
    Combo9->setText({});
    Label21->setCaption({});
}

// The answer unit in the first twelve answers becomes the unit of A (an area
// unit back to its length unit); answers without that unit stay whole.
void UnitControls::Label21_Click()
{
    rt::ListBox *answers = &m_answers;
    const QStringList rows = RowsOf(*answers);
    const QStringList rewritten = gen::ReplaceAnswerUnit(rows, Label21->Caption(), Combo8->Text());
    for (int i = 0; i < rows.size(); ++i) {
        if (rewritten[i] != rows[i])
            answers->item(i)->setText(rewritten[i]);
    }
}

bool UnitControls::IsMultiplication() const
{
    return m_conditions.Combo7->Text() == gen::TimesSign;
}

void UnitControls::FillUnitOfBList(gen::UnitFamily family)
{
    for (const QString &unit : gen::UnitsOf(family))
        Combo9->AddItem(unit);
}
