/*
 * Builds the tool-menu table once and finds entries by window class name. Each available window
 * gets show and unload functions instantiated for its class, while an unavailable one carries null
 * pointers that callers must test before calling. Because the table is a function-local static,
 * the entry pointers that ToolWindowOf returns stay valid for the rest of the run.
 */
#include "main/tool_windows.h"

#include "common/window.h"
#include "tools/clocks/analog_clock_window.h"
#include "tools/clocks/clock_face_window.h"
#include "tools/drills/hundred_cell_window.h"
#include "tools/drills/make_ten_window.h"
#include "tools/drills/triangle_cards_window.h"
#include "tools/drills/times_table_window.h"
#include "tools/figures/circles_polygons_window.h"
#include "tools/figures/shape_drawing_window.h"
#include "tools/figures/slanted_grid_window.h"
#include "tools/measuring/angle_window.h"
#include "tools/measuring/ruler_window.h"
#include "tools/measuring/weighing_scale_window.h"
#include "tools/papers/dot_paper_window.h"
#include "tools/papers/fraction_strip_window.h"
#include "tools/papers/grid_paper_window.h"
#include "tools/papers/number_line_window.h"

namespace {

// Wraps the templated call in a plain function so that its address fits the entry's
// function-pointer field.
template <class T>
void Show()
{
    rt::Windows::show<T>();
}

// The entry of a window the program has.
template <class T>
ToolWindowEntry Tool(const char *item, const char *caption, const char *submenu, const char *window)
{
    // The braces follow the struct's field order: item, caption, submenu, window, show, unload.
    return {item, caption, submenu, window, &Show<T>, &rt::UnloadIfLoaded<T>};
}

// The entry of a window still to come: its item stands disabled.
ToolWindowEntry Missing(const char *item, const char *caption, const char *submenu, const char *window)
{
    return {item, caption, submenu, window, nullptr, nullptr};
}

} // namespace

const std::vector<ToolWindowEntry> &ToolWindowTable()
{
    // Built on the first call only; the order is the menu order, and "tok" or "kny" places an item
    // in that submenu.
    static const std::vector<ToolWindowEntry> table = {
        Tool<Form4>("dot", "ドット印字", nullptr, "Form4"),
        Missing("grfa", "グラフ用紙Ａ", nullptr, "Form19"),
        Missing("grac", "グラフ用紙B", nullptr, "Form13"),
        Tool<Form7>("grab", "方眼グラフ用紙", nullptr, "Form7"),
        Tool<Form25>("rth", "立体方眼紙", nullptr, "Form25"),
        Tool<Form3>("suc", "数直線", nullptr, "Form3"),
        Tool<Form12>("bcz", "分数直線図", nullptr, "Form12"),
        Tool<Form10>("zuk", "図形", nullptr, "Form10"),
        Tool<Form6>("ent", "円と多角形", nullptr, "Form6"),
        Missing("PRG", "多面体展開図", nullptr, "Form17"),
        Tool<Form9>("hak", "はかり", nullptr, "Form9"),
        Tool<Form5>("mon", "ものさし", nullptr, "Form5"),
        Tool<Form14>("bund", "分度器", nullptr, "Form14"),
        Tool<Form88>("anast", "アナログストップウオッチ", "tok", "Form88"),
        Tool<Form8>("anatimer", "時計", "tok", "Form8"),
        Tool<Form11>("kuk", "九九（９９モズ）", "kny", "Form11"),
        Tool<Form20>("tan", "トライアングルナンバーズ", "kny", "Form20"),
        Tool<Form15>("gb", "１０の合成分解", nullptr, "Form15"),
        Tool<Form16>("ten", "１００マス計算", nullptr, "Form16"),
        Missing("EBCAL", "黒板計算機　ケタ丸", nullptr, "Form202"),
    };
    return table;
}

const ToolWindowEntry *ToolWindowOf(const QString &window)
{
    for (const ToolWindowEntry &entry : ToolWindowTable()) {
        // The comparison is exact and case-sensitive, and the first matching entry is returned.
        if (window == QLatin1String(entry.window))
            return &entry;
    }
    // An unknown class name yields nullptr, while an unavailable window still yields its entry
    // with null functions.
    return nullptr;
}
