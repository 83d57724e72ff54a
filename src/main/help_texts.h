#pragma once
// The built-in help as data: the topics that fill List2, the page each topic shows in
// List1, the view each topic leaves the main window in, the hint line's two texts.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

// The hint line Label14. Help occupies the lists exactly while it shows HelpShownHint.
inline const QString HelpShownHint = QStringLiteral("ヘルプの表示　リスト２をクリック");
inline const QString ProblemListHint = QStringLiteral("リストボックスをクッリクすると不要な問題は削除されます");

inline constexpr int HelpPageCount = 8;

// List2's rows while help is shown; the row index is the topic number.
extern const QStringList HelpTopics;
// The lines of pages 0..7, one List1 row each.
extern const std::array<QStringList, HelpPageCount> HelpPages;

enum class HelpView {
    Normal, // the window leaves edit mode; the page shows with the help still open
    Edit,   // the window enters edit mode with the integer panel; the page shows
    End,    // the help ends: both lists empty, the normal hint back
};

inline constexpr quint32 HelpListBackColour = 0xC0FFC0;     // pale green
inline constexpr quint32 EndOfHelpList1BackColour = 0xFFFFFF; // white
inline constexpr quint32 HelpEditFrame1ForeColour = 0x008000; // green

// What a click on a topic leaves behind.
struct HelpTopicEffect {
    HelpView view;
    std::optional<int> page; // shown in List1
    bool editMode;           // EditMode afterwards; the mode labels and the print button follow it
    double windowHeight;     // outer height in twips
    QString hint;            // Label14 afterwards
    std::optional<quint32> list1BackColour; // &HBBGGRR; none: as the view left it
    std::optional<quint32> list2BackColour;
    std::optional<quint32> frame1ForeColour;
};

// The effect of topic 0..8; nullptr for any other row.
const HelpTopicEffect *HelpTopicEffectOf(int topic);
