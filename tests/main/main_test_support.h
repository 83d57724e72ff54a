#pragma once
// Shared by the tests of this folder: each test runs in an empty temporary folder (the
// program's files live in the current folder) with fresh pattern data. The window
// tests of the start-up and main windows add scripted message boxes (Yes/No answered
// No unless queued) and a quit handler that counts, and end with every window unloaded.

#include "common/scripted_services.h"
#include "common/textfile.h"
#include "common/window.h"
#include "main/form1.h"
#include "main/form2.h"
#include "main/frm_splash.h"
#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // Windows go once the running event is over.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    // A pattern file for a user: the default lines with the operation names given.
    static void WritePatternFile(const QString &userName, const QString &menuCaptionLine)
    {
        QStringList lines = DefaultPatternLines();
        lines[0] = menuCaptionLine;
        WriteBytes(PatternStore::PatternFileNameFor(userName), Cp932Lines(lines));
    }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

class WindowTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        rt::Windows::setQuitHandler([this] { ++quits; });
    }

    void TearDown() override
    {
        rt::Windows::unload<Form2>();
        rt::Windows::unload<frmSplash>();
        rt::Windows::unload<Form1>();
        FlushDeletes();
        rt::Windows::setQuitHandler(nullptr);
        TemporaryFolderTest::TearDown();
    }

    static void Trigger(rt::MenuItem &item) { item.action()->trigger(); }

    int quits = 0;
    rt::Installed<rt::ScriptedMessageBoxes> boxes{rt::MsgResult::No};
};
