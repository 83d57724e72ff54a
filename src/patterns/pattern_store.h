#pragma once
// The current user's pattern file and its copy in memory, one for the process.
//
// The file "<user name>sansup.txt" in the program's folder holds 109 lines in code
// page 932: line 0 the nine operation names (each followed by a comma), lines 1..108
// one pattern record each (operation o, pattern p on line o * 12 + p + 1).

#include "common/textfile.h"
#include "patterns/pattern_record.h"

#include <QString>
#include <array>
#include <functional>

namespace PatternStore {

inline constexpr int PatternFileLineCount = 109;
inline constexpr int PatternTableRowCount = 110;
// The default file has lines of about 200 characters and 25 KB; a teacher's names and
// titles make a line longer, never ten times.
inline constexpr rt::TextFileBounds PatternFileBounds{256 * 1024, 2048};

using PatternTableRows = std::array<PatternTableRow, PatternTableRowCount>;
using PatternLineArray = std::array<QString, PatternTableRowCount>;

// The current user's name, empty for the default user; set only by the start window.
inline QString CurrentUserName;
// The name that ReadPatternFile last opened.
inline QString PatternFileName;
// Line 0 as last read.
inline QString MenuCaptionLine;
// Rows 1..108, cells 0..50, read item by item; row 0, row 109 and cell 51 stay empty.
// Changes only when the file is read again, so patterns are applied from here.
inline PatternTableRows PatternTable;
// Lines 0..108 as they stand in the file; registration and deletion replace lines
// here, and the writers write these back.
inline PatternLineArray PatternLines;

// The pattern file of a user: the name followed by "sansup.txt".
QString PatternFileNameFor(const QString &userName);

// Called when the file is missing, ends early or is refused, to open the first-run window.
void SetFirstRunHandler(std::function<void()> handler);

// Reads the current user's pattern file in two passes: items into PatternTable (and
// line 0 into MenuCaptionLine), then whole lines into PatternLines. A missing file,
// one that ends before 108 rows of 51 items are read, or one that cannot be read, calls
// the first-run handler.
// A missing file leaves PatternLines as it was; any other file that opens puts its
// lines 0..108 there, the lines it lacks empty, so that a confirmed overwrite keeps
// what the file held. A file that cannot be read (a folder of that name, no permission)
// is reported to the teacher, and so, once per file, is the first line holding bytes that
// are not code page 932. Returns whether the file was read completely.
bool ReadPatternFile();

// Whether PatternLines holds the current user's pattern file as read or last written.
// False before the first read, after a read that did not complete, and after the
// default patterns replaced the file.
bool PatternLinesHoldCurrentFile();

// Every writer asks this before replacing the current user's pattern file. When the
// file exists and PatternLines does not hold it, the teacher is asked by a Yes/No box,
// いいえ the default, whether to replace it, the file kept aside; true means the write may go ahead.
bool ConfirmOverwriteOfIncompletelyReadFile();

struct WriteOutcome {
    enum class Status { Written, Declined, Failed };
    Status status = Status::Failed;
    QString error; // why the write failed, for the message shown to the teacher
    QString keptAs; // the name a refused file was given to keep it, when one was

    bool written() const { return status == Status::Written; }
};

// Writes PatternLines 0..108 (after ConfirmOverwriteOfIncompletelyReadFile). When they hold
// no whole file (the last read did not take it, or found none), the new file holds the lines
// changed since the read and the default patterns' lines elsewhere, and an existing file is
// first renamed beside it (see KeptAsideName) and the teacher told its name; PatternLines then
// holds what was written. On failure the old file is left as it was.
WriteOutcome WritePatternFile();

// Writes the default patterns as the current user's pattern file (the teacher has
// confirmed the repair, so nothing more is asked). A file that the last read refused is
// first renamed beside it (see KeptAsideName), never written over. The data in memory is
// not refreshed, so afterwards PatternLines no longer holds the file.
WriteOutcome WriteDefaultPatternFile();

// The first free name "<file name without .txt>.refused.txt", ".refused2.txt", ... beside it.
QString KeptAsideName(const QString &fileName);
// "読み込めなかったファイルは「kept」として残してあります。"
QString KeptAsideSentence(const QString &keptAs);

// Empties all module data and removes the first-run handler (for tests).
void Reset();

} // namespace PatternStore
