// The polyhedron nets window while the print server is silent: the cuboid's size check reads
// the printable area the print system last told, so typing an edge answers at once.

#include "tools/figures/polyhedron_net_window.h"

#include "support/silent_server_window_test.h"

#include "support/gui_waits.h"

namespace {

using PolyhedronNetsWithSilentServer = testsupport::SilentServerWindowTest;

TEST_F(PolyhedronNetsWithSilentServer, TypingACuboidEdgeAnswersAtOnce)
{
    Form17 &form = rt::Windows::show<Form17>();
    const testsupport::GuiWaitsDuring typing;

    form.Text1->setText(QStringLiteral("60"));
    form.Text2->setText(QStringLiteral("40"));

    EXPECT_EQ(typing.Waits(), 0) << "the size check waited on the print system";
    EXPECT_FALSE(PrintSystemAsked()) << "the size check asked the print system";
    EXPECT_TRUE(boxes.shown().empty()) << "the edges fit the page";
}

} // namespace
