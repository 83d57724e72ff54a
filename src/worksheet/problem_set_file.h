#pragma once
// The problem-set file (".sansu"): a header line of 54 comma-separated fields (the
// pattern columns 0..49 and the four problem-count options), then N problem lines, an
// empty line, N answer lines and an empty line, in code page 932 with CR LF.
// N is 12, 24 or 36 after the count options, 0 when none is set.
//
// Pure: building the file's lines and reading a whole file back, without widgets.

#include "common/textfile.h"
#include "patterns/pattern_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace worksheet {

inline const QString ProblemSetExtension = QStringLiteral(".sansu");
inline constexpr int ProblemSetHeaderItemCount = 54;
// The header is a pattern line (see PatternStore::PatternFileBounds); the 72 problem and
// answer lines are far shorter.
inline constexpr rt::TextFileBounds ProblemSetFileBounds{128 * 1024, 2048};

struct ProblemSetHeader {
    using Column = PatternRecord::Column;
    using Form = PatternRecord::Form;

    // The fields after the pattern columns 0..49 (the print style, column 50, is not kept).
    enum class Field : int {
        Count12 = 50,  // "12問"
        Count24,       // "24問"
        Count36,       // "36問"
        WrittenLayout, // "筆算"
    };

    // Field numbers: the pattern columns 0..49 keep their numbers.
    static int FieldOf(Column column);
    static constexpr int FieldOf(Field field) { return static_cast<int>(field); }
    static Form FormOf(int field);

    const QString &operator[](Column column) const { return items[FieldOf(column)]; }
    const QString &operator[](Field field) const { return items[FieldOf(field)]; }

    // Writers in the forms the file holds. The header has no quoting, so a text field
    // has every "," written as "，" and a '"' that would begin the item as "＂".
    void setText(int field, const QString &text);
    void setBoolean(int field, bool value);
    void setNumber(int field, long value);

    // Readers: empty when the field's text does not convert.
    std::optional<bool> boolean(int field) const;
    std::optional<int> wholeNumber(int field) const;

    // The fields joined by single commas, nothing quoted, no comma after the last.
    QString toLine() const;

    std::array<QString, ProblemSetHeaderItemCount> items;
};

// The number of problems the file holds: 36 when "36問" is set, else 24 for "24問",
// else 12 for "12問" or "筆算", else 0. A field that does not read counts as not set.
int ProblemCount(const ProblemSetHeader &header);

// The lines of the file, each to be ended by CR LF: the header, the first N problems,
// an empty line, the first N answers and an empty line; missing rows are empty lines.
QStringList ProblemSetFileLines(const ProblemSetHeader &header, const QStringList &problems,
                                const QStringList &answers);

// The first of the fields applied on loading (3..53) whose text does not convert to
// what its control takes: Boolean fields to True/False, check fields to 0, 1 or 2, the
// answer mark to a whole number. Empty when every field converts.
std::optional<int> FirstUnreadableField(const ProblemSetHeader &header);

struct ProblemSetContent {
    ProblemSetHeader header;
    QStringList problems; // exactly ProblemCount(header) rows
    QStringList answers;
};

struct ProblemSetRead {
    std::optional<ProblemSetContent> content; // empty when the file does not read
    QString error;                            // why, in words for the teacher
};

// Reads a whole file: 54 header items with the item reader (a short header line takes
// its missing items from the following lines), every applied field checked, then the
// file's lines from the top for the problems and answers, whose lines must agree
// with the header's count: N problems, one empty line, N answers and nothing after
// them but empty lines. Only a file that reads completely gives content.
ProblemSetRead ReadProblemSetFile(const QString &path);

// Why a written file would not load again (see rt::ReadBackCheck): the reader's refusal; empty
// when it loads.
QString ProblemSetReadBackFault(const QString &writtenPath);

} // namespace worksheet
