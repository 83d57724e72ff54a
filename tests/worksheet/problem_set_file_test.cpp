// The problem-set file without widgets: the lines written for each count option, the
// header's text forms and readers, and whole files read back or refused.
#include "worksheet/problem_set_file.h"

#include "common/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

using worksheet::ProblemSetHeader;
using Column = ProblemSetHeader::Column;
using Field = ProblemSetHeader::Field;

// Header field indices of the three count options and the written layout, used both to index
// fields and as the count field that HeaderWithCount sets.
constexpr int Count12 = ProblemSetHeader::FieldOf(Field::Count12);
constexpr int Count24 = ProblemSetHeader::FieldOf(Field::Count24);
constexpr int Count36 = ProblemSetHeader::FieldOf(Field::Count36);
constexpr int WrittenLayout = ProblemSetHeader::FieldOf(Field::WrittenLayout);

// Shorthand for a column's field index in the header line.
int F(Column column) { return ProblemSetHeader::FieldOf(column); }

// A header every field of which reads, with the given count option set.
ProblemSetHeader HeaderWithCount(std::optional<int> countField)
{
    ProblemSetHeader header;
    // Each field gets a value in its own form: Booleans False, check and number fields 0, texts
    // "9". That leaves FirstUnreadableField nothing to refuse.
    for (int field = 0; field < worksheet::ProblemSetHeaderItemCount; ++field) {
        switch (ProblemSetHeader::FormOf(field)) {
        case ProblemSetHeader::Form::Boolean:
            header.setBoolean(field, false);
            break;
        case ProblemSetHeader::Form::Check:
        case ProblemSetHeader::Form::Number:
            header.setNumber(field, 0);
            break;
        case ProblemSetHeader::Form::Text:
            header.setText(field, QStringLiteral("9"));
            break;
        }
    }
    // The operator and carry code are overwritten after the loop, so the loop's "9" does not stay
    // in them.
    header.setText(F(Column::Operator), QStringLiteral("－"));
    header.setText(F(Column::CarryCode), QStringLiteral("201"));
    // With nullopt every count option stays False, which ProblemCount takes as zero rows.
    if (countField)
        header.setBoolean(*countField, true);
    return header;
}

// Numbered("P", 3) gives P1, P2, P3; a count of 0 gives an empty list.
QStringList Numbered(const QString &prefix, int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << prefix + QString::number(i);
    return rows;
}

class ProblemSetFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString &name) const { return dir.filePath(name); }

    // Raw bytes let a test put in content the CP932 line writer would never produce. The QFile
    // closes when the function returns, so the bytes are on disk before the caller reads the path.
    QString WriteBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return PathOf(name);
    }

    QString WriteLines(const QString &name, const QStringList &lines) const
    {
        // Writes through the same CP932 writer and bounds the reader is tested against.
        EXPECT_TRUE(rt::WriteLinesCp932(PathOf(name), lines, worksheet::ProblemSetFileBounds).ok);
        return PathOf(name);
    }

    // Each test gets a fresh temporary directory, which is removed when the fixture is destroyed.
    QTemporaryDir dir;
};

// ---- Writing

struct CountCase {
    const char *name;
    std::optional<int> countField;
    int rows;
};

TEST(ProblemSetFileLines, HoldEveryCountOptionsRowsThenSeparatorAnswersAndClosingLine)
{
    const CountCase cases[] = {
        {"12問", Count12, 12},
        {"24問", Count24, 24},
        {"36問", Count36, 36},
        {"筆算", WrittenLayout, 12},
        {"none", std::nullopt, 0},
    };
    // There are 30 rows per list, so 12 takes only the first twelve, while 36 runs past the end
    // and gets the empty strings QStringList::value returns out of range.
    const QStringList problems = Numbered(QStringLiteral("P"), 30);
    const QStringList answers = Numbered(QStringLiteral("＝"), 30);
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemSetHeader header = HeaderWithCount(c.countField);
        const QStringList lines = worksheet::ProblemSetFileLines(header, problems, answers);

        // A header line, the problem rows, one empty separator, the answer rows and one empty
        // closing line: 27 lines for 12 rows, 3 for none.
        ASSERT_EQ(lines.size(), 2 * c.rows + 3);
        EXPECT_EQ(lines.first(), header.toLine());
        for (int row = 0; row < c.rows; ++row) {
            // Rows the lists lack (24 and 36 from 30 rows) are empty lines.
            EXPECT_EQ(lines[1 + row], problems.value(row));
            // The answers start after the header, the problems and the separator, e.g. at index 14
            // when there are 12 rows.
            EXPECT_EQ(lines[c.rows + 2 + row], answers.value(row));
        }
        EXPECT_EQ(lines[c.rows + 1], QString());
        EXPECT_EQ(lines.last(), QString());
    }
}

// Numbers of zero or more are written with a leading blank (" 3"), negatives without one ("-1").
// Booleans are written as True or False.
TEST(ProblemSetHeader, WritesFieldsInTheirFormsWithoutCommasOrQuotesInTexts)
{
    ProblemSetHeader header = HeaderWithCount(Count12);
    header.setNumber(F(Column::Operation), 3);
    header.setNumber(F(Column::AnswerMarkOption), -1);
    header.setText(F(Column::SheetTitle), QStringLiteral(" \"復習\" たし算,ひき算"));
    header.setText(F(Column::ValueUnit), QStringLiteral("a\"b"));

    // The comma inside the title has to be replaced, or splitting on commas would give one field
    // too many.
    const QStringList fields = header.toLine().split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), worksheet::ProblemSetHeaderItemCount);
    EXPECT_EQ(fields[F(Column::Operation)], QStringLiteral(" 3"));
    EXPECT_EQ(fields[F(Column::AnswerMarkOption)], QStringLiteral("-1"));
    EXPECT_EQ(fields[F(Column::ADecimals3)], QStringLiteral("False"));
    EXPECT_EQ(fields[Count12], QStringLiteral("True"));
    EXPECT_EQ(fields[F(Column::CommonDenominator)], QStringLiteral(" 0"));
    // The comma becomes a full-width comma, and the quote after the leading blank becomes a
    // full-width quote; the later quote stays, as does the quote inside "a\"b".
    EXPECT_EQ(fields[F(Column::SheetTitle)], QStringLiteral(" ＂復習\" たし算，ひき算"));
    EXPECT_EQ(fields[F(Column::ValueUnit)], QStringLiteral("a\"b"));
}

TEST(ProblemCount, LargestSetCountWinsAndWrittenLayoutCountsTwelve)
{
    ProblemSetHeader header = HeaderWithCount(Count12);
    EXPECT_EQ(worksheet::ProblemCount(header), 12);
    // With both 12 and 36 set, the larger count is taken.
    header.setBoolean(Count36, true);
    EXPECT_EQ(worksheet::ProblemCount(header), 36);
    EXPECT_EQ(worksheet::ProblemCount(HeaderWithCount(WrittenLayout)), 12);
    EXPECT_EQ(worksheet::ProblemCount(HeaderWithCount(std::nullopt)), 0);
}

// ---- The header's readers

struct FieldCase {
    int field;
    const char *text;
    bool reads;
};

// Booleans take true or false in any case, or 1 and 0 with or without a leading blank; empty text
// and other words are refused. CommonDenominator takes 2 but not 3, AExcludeOne refuses -1 and
// 1.5, and AnswerMarkOption takes a number with a leading blank.
TEST(FirstUnreadableField, AcceptsEveryWrittenFormAndRefusesWhatNoControlTakes)
{
    const FieldCase cases[] = {
        {F(Column::ADecimals0), "true", true},
        {F(Column::ADecimals0), "FALSE", true},
        {F(Column::ADecimals0), " 1", true},
        {F(Column::ADecimals0), "0", true},
        {F(Column::DigitsReleased), "-1", true},
        {WrittenLayout, "TRUE", true},
        {F(Column::ADecimals0), "", false},
        {F(Column::ADecimals0), "yes", false},
        {Count36, "Tru", false},
        {F(Column::CommonDenominator), " 2", true},
        {F(Column::CommonDenominator), "3", false},
        {F(Column::AExcludeOne), "-1", false},
        {F(Column::AExcludeOne), "1.5", false},
        {F(Column::AnswerMarkOption), " 7", true},
        {F(Column::AnswerMarkOption), "x", false},
        // Operation, pattern and pattern name are never applied, so never read.
        {F(Column::Operation), "x", true},
        {F(Column::PatternIndex), "", true},
        {F(Column::SheetTitle), "", true},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " \"" + c.text + "\"");
        ProblemSetHeader header = HeaderWithCount(Count12);
        // The raw item text is set directly, so no setter can reshape the text under test.
        header.items[c.field] = QString::fromUtf8(c.text);
        // The result is nullopt when every field reads, otherwise the index of the first field
        // that does not. Only one field is damaged per case, so that index is c.field.
        const std::optional<int> unreadable = worksheet::FirstUnreadableField(header);
        if (c.reads)
            EXPECT_EQ(unreadable, std::nullopt);
        else
            EXPECT_EQ(unreadable, c.field);
    }
}

TEST(ProblemSetHeaderReaders, ReadBooleansInAnyCaseOrAsNumbers)
{
    ProblemSetHeader header;
    const std::pair<const char *, bool> cases[] = {{"true", true}, {"FALSE", false}, {"1", true}, {"0", false}};
    for (const auto &[text, value] : cases) {
        // The same header is reused, and only the Count24 field changes between cases.
        header.items[Count24] = QString::fromUtf8(text);
        EXPECT_EQ(header.boolean(Count24), value) << text;
    }
}

// ---- Reading whole files

TEST_F(ProblemSetFileTest, ReadsBackWhatWasWritten)
{
    const ProblemSetHeader header = HeaderWithCount(Count24);
    const QStringList problems = Numbered(QStringLiteral("５～９－"), 24);
    const QStringList answers = Numbered(QStringLiteral("＝"), 24);
    const QString path = WriteLines("set.sansu", worksheet::ProblemSetFileLines(header, problems, answers));

    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(path);

    ASSERT_TRUE(read.content) << read.error.toStdString();
    // The item reader drops the blank in front of a number.
    for (int field = 0; field < worksheet::ProblemSetHeaderItemCount; ++field)
        EXPECT_EQ(read.content->header.items[field], header.items[field].trimmed()) << field;
    EXPECT_EQ(read.content->problems, problems);
    EXPECT_EQ(read.content->answers, answers);
}

TEST_F(ProblemSetFileTest, TwelveRowsComeBackFromTenWithTheLastTwoEmpty)
{
    const QStringList problems = Numbered(QStringLiteral("1/2＋"), 10);
    const QStringList answers = Numbered(QStringLiteral("＝"), 10);
    const QString path =
        WriteLines("fractions.sansu", worksheet::ProblemSetFileLines(HeaderWithCount(Count12), problems, answers));

    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(path);

    // The header asks for 12 rows but the lists hold 10, so the writer fills rows 11 and 12 with
    // empty lines, and they come back as empty strings.
    const QStringList twoEmpty(2, QString());
    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->problems, problems + twoEmpty);
    EXPECT_EQ(read.content->answers, answers + twoEmpty);
}

TEST_F(ProblemSetFileTest, HeaderWithoutCountReadsAsEmptyLists)
{
    const QString header = HeaderWithCount(std::nullopt).toLine();
    // The header followed by three CRLFs ends the header line and adds the empty separator and the
    // empty closing line, which is the 2 × 0 + 3 layout for no rows.
    const QString path = WriteBytes("none.sansu", *rt::EncodeCp932(header + "\r\n\r\n\r\n"));

    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(path);

    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_TRUE(read.content->problems.isEmpty());
    EXPECT_TRUE(read.content->answers.isEmpty());
}

TEST_F(ProblemSetFileTest, WhatFollowsTheFiftyFourthItemIsNeitherReadNorTakenForAProblem)
{
    QStringList lines = worksheet::ProblemSetFileLines(HeaderWithCount(Count12), Numbered("P", 12), Numbered("A", 12));
    // The extra items stay on the header line, so the body lines keep their positions and the
    // problems still start on the second line.
    lines[0] += QStringLiteral(",extra,items");
    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(WriteLines("long.sansu", lines));

    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->problems, Numbered("P", 12));
}

struct DamageCase {
    const char *name;
    std::function<QStringList(QStringList)> damage;
};

TEST_F(ProblemSetFileTest, RefusesAFileThatDoesNotReadCompletely)
{
    const QStringList good =
        worksheet::ProblemSetFileLines(HeaderWithCount(Count12), Numbered("P", 12), Numbered("A", 12));
    const DamageCase cases[] = {
        // A comma typed into the title by hand moves every later field one place.
        {"comma in the title",
         [](QStringList lines) {
             QStringList fields = lines[0].split(u',');
             fields[F(Column::SheetTitle)] = QStringLiteral("a,b");
             lines[0] = fields.join(u',');
             return lines;
         }},
        {"empty Boolean",
         [](QStringList lines) {
             QStringList fields = lines[0].split(u',');
             fields[F(Column::GridNone)] = QString();
             lines[0] = fields.join(u',');
             return lines;
         }},
        {"answers cut short", [](QStringList lines) { return lines.mid(0, lines.size() - 3); }},
        {"a problem line too many",
         [](QStringList lines) {
             // Copying P1 to index 2 makes 13 problem lines, so the separator is expected where
             // P12 now stands.
             lines.insert(2, lines[1]);
             return lines;
         }},
        {"an answer line too many",
         [](QStringList lines) {
             // A13 goes in just before the closing empty line, making 13 answers.
             lines.insert(lines.size() - 1, QStringLiteral("A13"));
             return lines;
         }},
        {"no empty line between problems and answers",
         [](QStringList lines) {
             // Index 13 is the empty separator, so P12 is followed straight by A1.
             lines.removeAt(13);
             return lines;
         }},
        {"a problem line missing",
         [](QStringList lines) {
             // Index 12 is P12, which leaves 11 problems followed by the separator.
             lines.removeAt(12);
             return lines;
         }},
        {"header only half there", [](QStringList lines) { return QStringList{lines[0].left(60)}; }},
        {"empty file", [](QStringList) { return QStringList(); }},
    };
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteLines(QStringLiteral("damaged.sansu"), c.damage(good));
        const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(path);
        // A refusal has to give both no content and a non-empty error text.
        EXPECT_FALSE(read.content);
        EXPECT_FALSE(read.error.isEmpty());
    }
}

TEST_F(ProblemSetFileTest, RefusesBodyLinesThatDisagreeWithTheCount)
{
    // A set of 24 under a header that says 12: problem 14 and on would read as answers.
    QStringList lines =
        worksheet::ProblemSetFileLines(HeaderWithCount(Count24), Numbered("P", 24), Numbered("A", 24));
    lines[0] = HeaderWithCount(Count12).toLine();

    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(WriteLines("more.sansu", lines));

    EXPECT_FALSE(read.content);
    EXPECT_EQ(read.error, QStringLiteral("問題と答えの行が、設定の問題数（12問）と合いません。"));
}

TEST_F(ProblemSetFileTest, EmptyLinesAfterTheAnswersAreNoFault)
{
    QStringList lines = worksheet::ProblemSetFileLines(HeaderWithCount(Count12), Numbered("P", 12), Numbered("A", 12));
    // Two more empty lines follow the closing line.
    lines << QString() << QString();

    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(WriteLines("trailing.sansu", lines));

    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->answers, Numbered("A", 12));
}

// A file that is not code page 932 text, or beyond the reader's bounds, is refused with
// the cause and the line at fault.
TEST_F(ProblemSetFileTest, RefusesAFileTheTextReaderRefusesNamingTheLine)
{
    // value() throws if the encoding fails, so the test cannot go on with an empty file.
    const QByteArray saved = rt::EncodeCp932(worksheet::ProblemSetFileLines(HeaderWithCount(Count12), Numbered("P", 12),
                                                                            Numbered("A", 12))
                                                 .join(QStringLiteral("\r\n")))
                                 .value();
    // The byte just after the second newline, i.e. the start of the third line, which holds the
    // second problem; the expected errors name that line as 3.
    const qsizetype thirdLine = saved.indexOf('\n', saved.indexOf('\n') + 1) + 1;
    const struct {
        const char *name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"UTF-8 problem", QByteArray(saved).insert(thirdLine, "\xE3\x80\x80"), QStringLiteral("3行目に読み取れない文字があります。")},
        {"NUL", QByteArray(saved).insert(thirdLine, QByteArray(1, '\0')), QStringLiteral("3行目に読み取れない文字があります。")},
        {"too large", saved + QByteArray(worksheet::ProblemSetFileBounds.maxBytes, '\n'),
         QStringLiteral("128KBをこえるファイルは読み込めません。")},
    };
    for (const auto &c : cases) {
        const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(WriteBytes("bad.sansu", c.bytes));
        EXPECT_FALSE(read.content) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
    }
}

TEST_F(ProblemSetFileTest, RefusesAMissingFile)
{
    // The fixture's directory has no file of this name, so opening it fails.
    const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(PathOf("missing.sansu"));
    EXPECT_FALSE(read.content);
    EXPECT_EQ(read.error, QStringLiteral("ファイルを開けませんでした。(ファイルが見つかりません)"));
}

} // namespace
