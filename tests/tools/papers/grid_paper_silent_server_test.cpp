// The grid paper window while the print server is silent: it opens and recounts its grid at
// once (its layout reads the printable area the print system last told, asking nothing), and
// its print gives the PDF within the print system's bound while the window keeps running.

#include "tools/papers/grid_paper_window.h"

#include "common/drawing/print_system.h"
#include "support/gui_waits.h"
#include "support/silent_server_window_test.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using GridPaperWithSilentServer = testsupport::SilentServerWindowTest;

TEST_F(GridPaperWithSilentServer, OpensAtOnceAndItsPrintGivesThePdfWithinTheBound)
{
    const testsupport::GuiWaitsDuring opening;
    Form7 &form = rt::Windows::show<Form7>();
    form.Slider1->setValue(form.Slider1->Value() + 1);
    EXPECT_EQ(opening.Waits(), 0) << "the layout waited on the print system";
    EXPECT_FALSE(PrintSystemAsked()) << "the layout asked the print system";

    const testsupport::GuiWaitsDuring printing;
    testsupport::Click(form.Command1);

    EXPECT_EQ(printing.RanOut(), 1) << "the silence cost one bound";
    EXPECT_EQ(printing.Blocked(), 0) << "the program ran its events while it waited";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("印刷サーバー「%1」が応答しなかったため、").arg(silent.Address())))
        << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(printer().LastPdfPath()));
}

} // namespace
