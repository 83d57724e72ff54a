#include "worksheet/problem_set_io.h"

#include "common/clock.h"
#include "common/controls.h"
#include "common/filedialog.h"
#include "common/helpers.h"
#include "common/messagebox.h"
#include "common/textfile.h"
#include "generation/condition_panel.h"
#include "generation/condition_panel_rules.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/unit_controls.h"

#include <QFileInfo>
#include <variant>
#include <vector>

namespace worksheet {

namespace {

using Column = ProblemSetHeader::Column;
using Field = ProblemSetHeader::Field;

// Members of the main window that the header holds beside the controls.
struct CarryCodeMember {};
struct AnswerMarkMember {};

using Target = std::variant<rt::ComboBox *, rt::OptionButton *, rt::CheckBox *, CarryCodeMember, AnswerMarkMember>;

struct Binding {
    int field;
    Target target;
};

int FieldOf(Column column) { return ProblemSetHeader::FieldOf(column); }

// Binds consecutive fields from `field` on.
void BindSeries(std::vector<Binding> &bindings, int field, std::initializer_list<Target> targets)
{
    for (const Target &target : targets)
        bindings.push_back({field++, target});
}

// Fields 3..53 with what each is written from and applied to, in field order.
std::vector<Binding> PanelBindings(ProblemSetHost &host)
{
    ConditionPanel &panel = host.IntegerConditions();
    FractionPanel &fraction = host.FractionConditions();
    UnitControls &units = host.UnitConditions();
    gen::CountPrintOptions &counts = host.CountAndPrintOptions();

    std::vector<Binding> bindings;
    BindSeries(bindings, FieldOf(Column::AHundredsSetting),
               {panel.Combo1.data(), panel.Combo2.data(), panel.Combo3.data(), panel.Combo4.data(),
                panel.Combo5.data(), panel.Combo6.data(), panel.Combo7.data()});
    BindSeries(bindings, FieldOf(Column::ADecimals3),
               {panel.Option1[0], panel.Option1[1], panel.Option1[2], panel.Option1[3], panel.Option2[0],
                panel.Option2[1], panel.Option2[2], panel.Option2[3]});
    BindSeries(bindings, FieldOf(Column::FracAWholeSetting),
               {fraction.Combo51[0], fraction.Combo51[1], fraction.Combo51[2], fraction.Combo51[3],
                fraction.Combo51[4], fraction.Combo53[0], fraction.Combo53[1], fraction.Combo53[2],
                fraction.Combo53[3], fraction.Combo53[4], fraction.Combo52});
    BindSeries(bindings, FieldOf(Column::RemainderYes),
               {panel.Option6.data(), panel.Option7.data(), panel.Option26.data(), counts.Option3, counts.Option4,
                counts.Option5, counts.Option8, counts.Option9, fraction.Check51, panel.Option53.data(),
                panel.Option54.data(), fraction.Check55, units.Combo8, units.Combo9, &host.SheetTitleBox(),
                fraction.Check3, fraction.Check4, CarryCodeMember{}, panel.Check7.data(), panel.Check6.data(),
                AnswerMarkMember{}});
    BindSeries(bindings, ProblemSetHeader::FieldOf(Field::Count12),
               {counts.Option22, counts.Option23, counts.Option24, counts.Option25});
    return bindings;
}

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

void WriteField(ProblemSetHost &host, ProblemSetHeader &header, const Binding &binding)
{
    const int field = binding.field;
    std::visit(Overloaded{
                   [&](rt::ComboBox *combo) { header.setText(field, combo->Text()); },
                   [&](rt::OptionButton *option) { header.setBoolean(field, option->Value()); },
                   [&](rt::CheckBox *check) { header.setNumber(field, check->Value()); },
                   [&](CarryCodeMember) { header.setText(field, host.IntegerConditions().CarryCode); },
                   [&](AnswerMarkMember) { header.setNumber(field, host.AnswerMarkOption()); },
               },
               binding.target);
}

// Each write raises the control's notification when it changes the control.
void ApplyField(ProblemSetHost &host, const ProblemSetHeader &header, const Binding &binding)
{
    const int field = binding.field;
    std::visit(Overloaded{
                   [&](rt::ComboBox *combo) { combo->setText(header.items[field]); },
                   [&](rt::OptionButton *option) { option->setValue(*header.boolean(field)); },
                   [&](rt::CheckBox *check) { check->setValue(*header.wholeNumber(field)); },
                   [&](CarryCodeMember) { host.IntegerConditions().CarryCode = header.items[field]; },
                   [&](AnswerMarkMember) { host.SetAnswerMarkOption(*header.wholeNumber(field)); },
               },
               binding.target);
}

void ApplyDigitSettings(ConditionPanel &panel, const ProblemSetHeader &header)
{
    for (int number = 1; number <= 6; ++number)
        panel.DigitCombo(number)->setText(header.items[FieldOf(Column::AHundredsSetting) + number - 1]);
}

// What a carry combo shows for one character of a carry code; nothing for a character
// that names no choice (the "0" of 201 and 202).
std::optional<QString> CarryTextForCode(QChar code)
{
    switch (code.unicode()) {
    case u'1':
        return panel::CarryRequired;
    case u'2':
        return panel::CarryAbsent;
    case u'3':
        return panel::CarryEither;
    default:
        return std::nullopt;
    }
}

// The carry combos show the carry code, hundreds first, without running their handlers.
void ShowCarryCode(ConditionPanel &panel)
{
    const QString &code = panel.CarryCode;
    for (int place = 0; place < 3 && place < code.size(); ++place) {
        if (const std::optional<QString> text = CarryTextForCode(code[place]))
            panel.Combo11[2 - place]->setTextSilently(*text);
    }
}

QStringList Rows(const rt::ListBox &list)
{
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.List(row);
    return rows;
}

void Fill(rt::ListBox &list, const QStringList &rows)
{
    for (const QString &row : rows)
        list.AddItem(row);
}

void PrepareDialog(rt::CommonDialogState &dialog, int flags)
{
    dialog.CancelError = true;
    dialog.Filter = ProblemSetFilter;
    dialog.FilterIndex = ProblemSetFilterIndex;
    dialog.Flags = flags;
}

// The name as typed, with ".sansu" added when it has no extension.
QString WithProblemSetExtension(const QString &path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + ProblemSetExtension;
}

// The dialog asked about the name as typed; the name with ".sansu" added may be
// another file, which is not replaced without asking.
bool MayWrite(const QString &typed, const QString &path)
{
    if (path == typed || !QFileInfo::exists(path))
        return true;
    const QString question =
        QStringLiteral("%1 は既に存在します。\r\n上書きしますか？").arg(QFileInfo(path).fileName());
    return rt::MsgBox(question, rt::MsgButtons::YesNo, rt::MsgIcon::Exclamation) == rt::MsgResult::Yes;
}

void ReportUnreadableFile(const QString &path, const QString &why)
{
    const QString text = QStringLiteral("%1 は問題ファイルとして読み込めませんでした。\r\n%2")
                             .arg(QFileInfo(path).fileName(), why);
    rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

} // namespace

ProblemSetHeader HeaderFromPanel(ProblemSetHost &host)
{
    ProblemSetHeader header;
    header.setNumber(FieldOf(Column::Operation), host.CurrentOperation());
    header.setNumber(FieldOf(Column::PatternIndex), host.SelectedPattern());
    header.setText(FieldOf(Column::PatternName), host.PatternNameBox().Text());
    for (const Binding &binding : PanelBindings(host))
        WriteField(host, header, binding);
    return header;
}

bool ApplyHeaderToPanel(ProblemSetHost &host, const ProblemSetHeader &header)
{
    if (FirstUnreadableField(header))
        return false;
    ConditionPanel &panel = host.IntegerConditions();
    for (const Binding &binding : PanelBindings(host)) {
        ApplyField(host, header, binding);
        // "解除" resets the digit settings it finds; the file's settings are meant.
        if (binding.field == FieldOf(Column::DigitsReleased))
            ApplyDigitSettings(panel, header);
    }
    ShowCarryCode(panel);
    return true;
}

void SaveProblemSet(ProblemSetHost &host)
{
    if (host.ProblemList().ListCount() == 0)
        return;
    const QStringList lines =
        ProblemSetFileLines(HeaderFromPanel(host), Rows(host.ProblemList()), Rows(host.AnswerList()));

    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    dialog.FileName = rt::SuggestedFileName(rt::Now(), ProblemSetExtension);
    PrepareDialog(dialog, rt::OverwritePrompt);
    const std::optional<QString> typed = rt::ShowSave(dialog);
    if (!typed)
        return;
    const QString path = WithProblemSetExtension(*typed);
    if (!MayWrite(*typed, path))
        return;
    dialog.FileName = path;

    const rt::WriteResult written = rt::WriteLinesCp932(path, lines);
    if (!written.ok)
        rt::MsgBox(written.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

void LoadProblemSet(ProblemSetHost &host)
{
    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    PrepareDialog(dialog, rt::FileMustExist);
    const std::optional<QString> path = rt::ShowOpen(dialog);
    if (!path)
        return;
    rt::SetLastProblemFilePath(*path);

    const ProblemSetRead read = ReadProblemSetFile(rt::LastProblemFilePath());
    if (!read.content) {
        ReportUnreadableFile(*path, read.error);
        return;
    }
    // The handlers the header runs see empty lists, as they would before any set.
    host.ProblemList().Clear();
    host.AnswerList().Clear();
    ApplyHeaderToPanel(host, read.content->header);
    Fill(host.ProblemList(), read.content->problems);
    Fill(host.AnswerList(), read.content->answers);
}

} // namespace worksheet
