// Time to generate a set of 36 problems for every carry code of addition and
// subtraction, with three-digit operands ("201" and "202": two-digit).

#include "generation/carry_tables.h"
#include "generation/problem_set.h"

#include <benchmark/benchmark.h>

namespace {

// Times generating a 36-problem set for each carry code of addition and subtraction, with one
// registered benchmark per code. SettingsFor builds the settings once per code; BM_ProblemSet36
// reuses one generator and one lists object across iterations and stops with an error once a set
// is not completed with 36 problems in its first list.
gen::PanelSettings SettingsFor(gen::CarryOperator op, const QString &code)
{
    gen::PanelSettings settings;
    settings.operatorText = op == gen::CarryOperator::Addition ? gen::PlusSign : gen::MinusSign;
    settings.CarryCode = code;
    // Index 35 is the last of the 36 problems, the size checked after each generation.
    settings.LastProblemIndex = 35;
    if (code == u"201" || code == u"202")
        settings.digits[gen::AHundreds].text = settings.digits[gen::BHundreds].text = QStringLiteral("0");
    return settings;
}

void BM_ProblemSet36(benchmark::State &state, gen::CarryOperator op, QString code)
{
    const gen::PanelSettings settings = SettingsFor(op, code);
    gen::ProblemGenerator generator;
    gen::ProblemLists lists;
    for (auto _ : state) {
        const gen::GenerationOutcome outcome = generator.GenerateProblemSet(settings, lists);
        if (outcome.status != gen::GenerationStatus::Completed || lists.List1.size() != 36) {
            state.SkipWithError("the set was not completed");
            break;
        }
        benchmark::DoNotOptimize(lists);
    }
}

const bool registered = [] {
    for (const gen::CarryOperator op : {gen::CarryOperator::Addition, gen::CarryOperator::Subtraction}) {
        const char *name = op == gen::CarryOperator::Addition ? "Addition" : "Subtraction";
        for (const QString &code : gen::CarryCodes(op)) {
            // Each name reads like ProblemSet36/Addition/<code>, so runs can be filtered by
            // operator or code.
            const std::string label = std::string("ProblemSet36/") + name + "/" + code.toStdString();
            benchmark::RegisterBenchmark(label.c_str(), BM_ProblemSet36, op, code)->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
