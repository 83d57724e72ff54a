/*
 * Checks which names IsValidUserName accepts, and how the user list file sansupM.txt is read and
 * written in an empty temporary folder. Reading gives no value when the file is absent and an
 * empty list when it is empty. Writing must match Cp932Lines of the names, read back unchanged,
 * and a failed write must come with an error text.
 */
#include "patterns/user_list.h"
#include "patterns_test_support.h"

#include <QDir>

TEST(UserNameTest, OnlyPlainFileNamePartsInCodePage932AreAccepted)
{
    struct Case {
        QString name;
        bool valid;
    };
    // A comma passes, 64 characters pass and 65 fail, and so do blanks alone, path parts, drive
    // prefixes, control characters and characters outside code page 932.
    const Case cases[] = {
        {QStringLiteral("A組"), true},
        {QStringLiteral("田中先生"), true},
        {QStringLiteral("1年,2組"), true},
        {QString(64, QChar(u'字')), true},
        {QString(65, QLatin1Char('a')), false},
        {QString(), false},
        {QStringLiteral(" \t "), false},
        {QStringLiteral("\u3000"), false}, // an ideographic blank alone
        {QStringLiteral("A\u3000組"), true},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("/tmp/x"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("..\\x"), false},
        {QStringLiteral("C:x"), false},
        {QStringLiteral("x\u0001"), false},
        {QStringLiteral("x\ny"), false},
        {QStringLiteral("x\u007f"), false},
        {QStringLiteral("caf\u00e9"), false},      // é: not in code page 932
        {QStringLiteral("\U0001F600"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsValidUserName(c.name), c.valid) << c.name.toStdString();
}

class UserListFileTest : public InTemporaryFolder {};

TEST_F(UserListFileTest, MissingFileMeansNoUserAndAnEmptyFileAnEmptyList)
{
    EXPECT_FALSE(ReadUserListFile().has_value());
    WriteBytes("sansupM.txt", QByteArray());
    ASSERT_TRUE(ReadUserListFile().has_value());
    EXPECT_TRUE(ReadUserListFile()->isEmpty());
}

TEST_F(UserListFileTest, NamesAreWrittenOneALineAndReadBackInOrder)
{
    // The repeated A組 shows that duplicates are kept and that order survives the round trip.
    const QStringList names{QStringLiteral("A組"), QStringLiteral("1年,2組"), QStringLiteral("A組")};

    ASSERT_TRUE(WriteUserListFile(names).ok);

    EXPECT_EQ(ReadBytes("sansupM.txt"), Cp932Lines(names));
    EXPECT_EQ(ReadUserListFile(), names);
}

TEST_F(UserListFileTest, FailedWriteIsReported)
{
    // A folder under the file's name cannot be written as a file, so the write fails.
    ASSERT_TRUE(QDir().mkdir("sansupM.txt"));
    const rt::WriteResult result = WriteUserListFile({QStringLiteral("A組")});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}
