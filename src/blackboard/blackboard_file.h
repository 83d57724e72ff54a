#pragma once
// The blackboard file (".ebb"): the problem lines, one empty line, the answer lines and one
// closing empty line, in code page 932 with CR LF line ends. The main window exports and
// imports problem sets in it; the blackboard calculator saves and loads its history in it.

#include "common/textfile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace blackboard {

inline const QString BlackboardFileExtension = QStringLiteral(".ebb");
inline const QString BlackboardFileFilter = QStringLiteral("問題ファイル(*.ebb)|*.ebb|");
// The calculator's longest line, an answer of two 36-digit operands, has about 130
// characters; an exported problem far fewer. A file holds 4 to 102 lines.
inline constexpr rt::TextFileBounds BlackboardFileBounds{64 * 1024, 256};

// What a read of the file gives: every line, each read whole (blanks and commas included,
// empty lines kept) without its line end; or, when the file cannot be opened or the text
// reader refuses it, no lines and why, in a sentence for the teacher.
struct BlackboardFileRead {
    std::optional<QStringList> lines;
    QString refusal;
};
BlackboardFileRead ReadBlackboardFile(const QString &path);

// The file's lines: the problems, an empty line, the answers, an empty line.
QStringList BlackboardFileLines(const QStringList &problems, const QStringList &answers);

// Writes those lines atomically (an old file stays whole when the write fails).
rt::WriteResult WriteBlackboardFile(const QString &path, const QStringList &problems, const QStringList &answers);

// ---- The main window's export and import

// The problem lines of an export of `count` rows: "(k)" + "　" + row k-1 of `rows`, or
// "(k)" + "　" alone when `rows` has no such row.
QStringList ExportProblemLines(const QStringList &rows, int count);
// The answer lines of an export of `count` rows: the rows unchanged, empty past the end.
QStringList ExportAnswerLines(const QStringList &rows, int count);

// The operator sign a line gives the operator combo: each returns its sign ("＋", "－",
// "×", "÷") when the line holds it, otherwise `current` unchanged. Run in that order, the
// last sign found wins.
QString DetectPlus(const QString &line, const QString &current);
QString DetectMinus(const QString &line, const QString &current);
QString DetectTimes(const QString &line, const QString &current);
QString DetectDivide(const QString &line, const QString &current);
// All four in order over the file's first line.
QString DetectOperator(const QString &line, const QString &current);

// The problem text of a problem line: what follows its first ")" (the whole line when it
// has none), without leading and trailing ASCII and ideographic blanks.
QString ImportProblemLine(const QString &line);
// The answer text of an answer line: the line unchanged.
QString ImportAnswerLine(const QString &line);

// The most problems the main window's lists take from a file.
inline constexpr int MaxImportedProblems = 36;

struct BlackboardImport {
    QString operatorSign; // the operator combo's text after the import
    QStringList problems; // at most MaxImportedProblems
    QStringList answers;  // at most one per problem
    bool truncated = false; // the file held more problems than were taken
};

// Why a file's lines give no import (for the message to the teacher).
struct ImportRefusal {
    QString reason;
};

// The import of a file's lines, split as the calculator's load splits them (SplitHistoryFile;
// what it refuses is refused with its reason): the first MaxImportedProblems problems, their
// answers up to the first empty one, the operator from the first line.
std::variant<BlackboardImport, ImportRefusal> ParseBlackboardImport(const QStringList &lines,
                                                                      const QString &currentOperator);

} // namespace blackboard
