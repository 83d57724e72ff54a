// The main window's own menu items: what each one starts. Items whose work belongs to
// other parts of the program (help, access restriction) are wired there.
#include "main/form1.h"

void Form1::WireMenus()
{
    Menus.nsave.Click.connect(this, [this] { worksheet::SaveProblemSet(*this); });
    Menus.dopen.Click.connect(this, [this] { worksheet::LoadProblemSet(*this); });
    Menus.pmk.Click.connect(this, [this] { pmk_Click(); });
    Menus.pme.Click.connect(this, [this] { pme_Click(); });
    Menus.MenE.Click.connect(this, [this] { menuE::Open(*this); });
    Menus.mau.Click.connect(this, [this] { mau_Click(); });
    Menus.close.Click.connect(this, [this] { close(); });
    for (const OperationMenu &operation : OperationMenus) {
        const int number = operation.operation;
        Menus.operation(number).Click.connect(this, [this, number] { ChooseOperation(number); });
    }
    Menus.tool.Click.connect(this, [this] { SetStatusPanel(1, QString()); });
    for (const ToolMenuItem &tool : Menus.tools) {
        if (void (*show)() = tool.entry->show)
            tool.item->Click.connect(this, [show] { show(); });
    }
    Menus.stgg.Click.connect(this, [this] { stgg_Click(); });
    Menus.sgt.Click.connect(this, [this] { sgt_Click(); });
    Menus.mauN.Click.connect(this, [this] { mauN_Click(); });
    WireBlackboardMode();
    WireBlackboardFiles();
    WirePanelRestore();
}
