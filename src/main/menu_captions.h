#pragma once
// The nine operation menus and how their captions come out of the pattern file's
// first line.

#include <QString>
#include <array>

// One operation menu of the main window.
struct OperationMenu {
    const char *name;      // menu item name: "pl", "mai", ...
    int operation;         // CurrentOperation it selects, 0..8
    const char *caption;   // caption until the pattern file's names replace it
    unsigned labelColor;   // pattern-label background, &HBBGGRR
    bool fractionMode;     // FractionMode it sets
};

inline constexpr int OperationCount = 9;

// In menu-bar order, which is also the order of CurrentOperation.
inline constexpr std::array<OperationMenu, OperationCount> OperationMenus{{
    {"pl", 0, "たし算*", 0xFFC0C0, false},
    {"mai", 1, "ひき算*", 0x8080FF, false},
    {"by", 2, "かけ算*", 0x80C0FF, false},
    {"dv", 3, "わり算*", 0x80FFFF, false},
    {"bld", 4, "暗算*", 0xFF80FF, false},
    {"min", 5, "小数*", 0x80FF80, false},
    {"bun", 6, "分数*", 0xFFFF80, true},
    {"free1", 7, "フリー１*", 0xFFFFC0, false},
    {"free2", 8, "フリー2*", 0xC0E0FF, false},
}};

// What the split of a menu-caption line gives: ten pieces, of which the first nine
// are the operation menus' captions, and the text left after the tenth comma.
struct MenuCaptionSplit {
    std::array<QString, 10> pieces;
    QString rest;
};

// Up to ten times, the text before the first comma becomes the next piece and the
// line continues after that comma; once no comma is left, the remaining pieces are
// empty and the rest keeps the uncut text.
MenuCaptionSplit SplitMenuCaptions(const QString &line);

// The captions "フリー1" .. "フリー9" the menus take when the teacher ignores a
// missing or damaged pattern file.
std::array<QString, OperationCount> PlaceholderMenuCaptions();
