#pragma once
// The main window as the teacher meets it: the default pattern file in the program's
// folder, the program started, the operation menus and the pattern labels at hand.

#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/unit_controls.h"
#include "main/startup.h"
#include "main_test_support.h"
#include "support/program_fonts.h"

#include <QStringList>
#include <QTest>

class MainWindowTest : public WindowTest {
protected:
    using Column = PatternRecord::Column;

    void SetUp() override
    {
        WindowTest::SetUp();
        WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(DefaultPatternLines()));
        StartProgram();
        ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    }

    static Form1 &Main() { return rt::Windows::get<Form1>(); }

    // The operation menus in menu-bar order: pl, mai, by, dv, bld, min, bun, free1, free2.
    static void Choose(int operation) { Trigger(Main().OperationMenuItem(operation)); }

    // The stored row of a pattern, as the window applies it.
    static PatternTableRow &Row(int operation, int pattern)
    {
        return PatternStore::PatternTable[operation * 12 + pattern + 1];
    }
    static QString &Cell(int operation, int pattern, Column column)
    {
        return Row(operation, pattern)[static_cast<int>(column)];
    }

    static QStringList Rows(const rt::ListBox &list)
    {
        QStringList rows;
        for (int i = 0; i < list.ListCount(); ++i)
            rows << list.List(i);
        return rows;
    }

    static void FillLists(const QStringList &problems, const QStringList &answers)
    {
        for (const QString &problem : problems)
            Main().List1->AddItem(problem);
        for (const QString &answer : answers)
            Main().List2->AddItem(answer);
    }

    // The teacher clicks a row of a list.
    static void ClickRow(rt::ListBox &list, int row)
    {
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    static QString StatusPanel(int panel) { return Main().StatusBar1->PanelText(panel); }

    // Closes the window and starts the program again from the pattern file.
    void Restart()
    {
        rt::Windows::unload<Form1>();
        FlushDeletes();
        StartProgram();
        ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    }
};

// A window test in the program's fonts, loaded before any window as in main(), that unloads
// every window it opened.
template <class Base>
class ProgramFontsTest : public Base {
protected:
    void TearDown() override
    {
        rt::Windows::unloadAll();
        Base::FlushDeletes();
        Base::TearDown();
    }

    testsupport::ProgramFonts fonts;
};
