#pragma once
// Shared by the tests of this folder: each test runs in an empty temporary folder (the
// program's files live in the current folder) with fresh pattern data. The window
// tests of the start-up and main windows add scripted message boxes (Yes/No answered
// No unless queued) and a quit handler that counts, and end with every window unloaded.

#include "support/scripted_services.h"
#include "common/textfile.h"
#include "common/window.h"
#include "main/form1.h"
#include "main/form2.h"
#include "main/frm_splash.h"
#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"
#include "support/temporary_folder.h"

#include <QApplication>
#include <QStringList>

class TemporaryFolderTest : public testsupport::TemporaryFolderTest {
protected:
    // Windows go once the running event is over.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A pattern file for a user: the default lines with the operation names given.
    static void WritePatternFile(const QString &userName, const QString &menuCaptionLine)
    {
        QStringList lines = DefaultPatternLines();
        lines[0] = menuCaptionLine;
        WriteBytes(PatternStore::PatternFileNameFor(userName), Cp932Lines(lines));
    }

    // A registration not yet saved: the default line `index` with "registered" ending its
    // last item, a line the pattern reader takes.
    static QString RegisteredLine(int index) { return DefaultPatternLines()[index] + QStringLiteral("registered"); }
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
