// Time of the blackboard calculator's load of a file at the bounds of its kind: 50 entries
// whose expression and answer lines are each as long as a line may be, in wide characters,
// into a window of its designed size.

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_window.h"
#include "common/filedialog.h"
#include "window_bench_main.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

using namespace blackboard;

constexpr int Entries = 50;

// Answers every open dialog with one file.
class ChosenFile : public rt::FileDialogService {
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) {}
    std::optional<rt::FileDialogChoice> show(rt::FileDialogKind, const rt::CommonDialogState &) override
    {
        return rt::FileDialogChoice{m_path, 1};
    }

private:
    QString m_path;
};

// "(k)　" or "　=　" followed by wide characters up to the line bound.
QString LineAtTheBound(const QString &start)
{
    return start + QString(BlackboardFileBounds.maxLineLength - start.size(), QChar(0x8A08)); // 計
}

bool WriteFileAtTheBounds(const QString &path)
{
    QStringList expressions;
    QStringList answers;
    for (int k = 1; k <= Entries; ++k) {
        expressions << LineAtTheBound(QStringLiteral("(%1)　").arg(k));
        answers << LineAtTheBound(QStringLiteral("　=　"));
    }
    return WriteBlackboardFile(path, expressions, answers).ok;
}

void BM_CalculatorLoadAtTheBounds(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bounds.ebb"));
    if (!WriteFileAtTheBounds(path)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    ChosenFile dialog(path);
    rt::SetFileDialogService(&dialog);
    Form202 &form = rt::Windows::show<Form202>();
    for (auto _ : state)
        form.Toolbar1->Button(LoadButton)->click();
    if (form.EntryCount() != Entries)
        state.SkipWithError("the file was not loaded");
    rt::Windows::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rt::SetFileDialogService(nullptr);
}

BENCHMARK(BM_CalculatorLoadAtTheBounds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
