// The grid paper window while the print server is silent: it opens and recounts its grid at
// once (its layout reads the printable area the print system last told, asking nothing), and
// its print gives the PDF within the print system's bound while the window keeps running.

#include "tools/papers/grid_paper_window.h"

#include "common/drawing/print_system.h"
#include "support/gui_responsiveness.h"
#include "support/silent_server_window_test.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using GridPaperWithSilentServer = testsupport::SilentServerWindowTest;

// Room for building the window on a loaded machine; far below the print system's bound.
constexpr qint64 OpeningBoundMs = 2000;

TEST_F(GridPaperWithSilentServer, OpensAtOnceAndItsPrintGivesThePdfWithinTheBound)
{
    QElapsedTimer opening;
    opening.start();
    Form7 &form = rt::Windows::show<Form7>();
    form.Slider1->setValue(form.Slider1->Value() + 1);
    EXPECT_LT(opening.elapsed(), OpeningBoundMs);
    EXPECT_FALSE(PrintSystemAsked()) << "the layout asked the print system";

    QElapsedTimer printing;
    printing.start();
    const testsupport::GuiResponsiveness gui;
    testsupport::Click(form.Command1);

    EXPECT_LT(std::chrono::milliseconds(printing.elapsed()), testsupport::SilentPrintBound);
    EXPECT_LT(gui.LongestPause(), testsupport::GuiResponsiveness::PrintingBound);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("印刷サーバー「%1」が応答しなかったため、").arg(silent.Address())))
        << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(printer().LastPdfPath()));
}

} // namespace
