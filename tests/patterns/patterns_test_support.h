#pragma once
// Shared by the pattern tests: every test runs in an empty temporary folder (the
// program's files live in the current folder) with fresh pattern data and
// scripted message boxes that answer No unless told otherwise.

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
