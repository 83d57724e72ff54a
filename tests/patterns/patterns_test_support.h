#pragma once
// Shared by the pattern tests: every test runs in an empty temporary folder (the
// program's files live in the current folder) with fresh pattern data and
// scripted message boxes that answer No unless told otherwise.

#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"
#include "support/scripted_services.h"
#include "support/temporary_folder.h"

class InTemporaryFolder : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        rt::SetMessageBoxService(&messageBoxes);
    }

    void TearDown() override
    {
        rt::SetMessageBoxService(nullptr);
        TemporaryFolderTest::TearDown();
    }

    rt::ScriptedMessageBoxes messageBoxes{rt::MsgResult::No};
};

// A 109-line file as teachers' files really are: a quoted name holding a comma on
// line 3 (one item), and a comma typed into the name on line 100 (52 items).
inline QStringList TeachersPatternLines()
{
    QStringList lines = DefaultPatternLines();
    lines[3].replace(QStringLiteral("２桁＋１桁（繰り上がりなし）"), QStringLiteral("\"２桁,１桁\""));
    lines[100] = QStringLiteral("8,3,名前,つき") + lines[100].mid(QStringLiteral("8,3,").size());
    return lines;
}

// Marks every line in memory, so that what a read leaves alone can be told apart.
inline void MarkPatternLines()
{
    for (int i = 0; i < PatternStore::PatternTableRowCount; ++i)
        PatternStore::PatternLines[i] = QStringLiteral("old line %1").arg(i);
}

// Marks every entry of the pattern data, lines, table and captions.
inline void FillWithOldPatternData()
{
    PatternStore::MenuCaptionLine = QStringLiteral("old captions");
    MarkPatternLines();
    for (PatternTableRow &row : PatternStore::PatternTable)
        row.fill(QStringLiteral("old"));
}
