#pragma once
// A test that runs in an empty temporary folder (the program's files live in the current
// folder) with fresh pattern data, and reads and writes its files there.

#include "common/textfile.h"
#include "patterns/pattern_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace testsupport {

class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
        PatternStore::Reset();
    }

    void TearDown() override
    {
        PatternStore::Reset();
        QDir::setCurrent(m_previousFolder);
    }

    static void WriteBytes(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines encoded in code page 932, each ended by CR LF.
    static QByteArray Cp932Lines(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines) {
            const std::optional<QByteArray> encoded = rt::EncodeCp932(line);
            EXPECT_TRUE(encoded.has_value()) << line.toStdString();
            bytes += encoded.value_or(QByteArray()) + "\r\n";
        }
        return bytes;
    }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

} // namespace testsupport
