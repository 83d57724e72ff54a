// Time of one forward step of the analog clock's what-time mode (reading, hands and the two
// shaded sectors on the kept drawing) in a window of 1920 x 1080 pixels.

#include "tools/clocks/analog_clock_window.h"
#include "window_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double TwipsPerPixel = 15;

void BM_WhatTimeForwardStep(benchmark::State &state)
{
    Form88 &form = rt::Windows::show<Form88>();
    form.setScrollsBeyondScreen(false); // its whole size, not drawn smaller to fit the screen
    form.setClientSize(1920 * TwipsPerPixel, 1080 * TwipsPerPixel);
    form.Command12->Click();
    form.MouseDown(rt::LeftButton, 0, 0, 0); // forward
    if (form.surface().image().size() != QSize(1920, 1080)) {
        state.SkipWithError("the window is not 1920 x 1080 pixels");
    } else {
        for (auto _ : state) {
            form.Timer4->Tick();
            if (form.Label1->Caption() == QStringLiteral("719"))
                form.Label1->setCaption(QStringLiteral("0")); // stay where every step shades
        }
    }
    rt::Windows::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(BM_WhatTimeForwardStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
