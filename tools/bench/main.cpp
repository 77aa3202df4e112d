/*
 * Runs the benchmarks that match --only through a reporter that gathers their counters, then
 * prints these as one JSON object or as a table.
 */
#include <iostream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "engine/core/log.h"

namespace {

/// Keeps the counters of all runs: they are the figures.
struct FigureCollector final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A counter name that comes twice keeps its first place but takes the later value, so
            // names must differ between benchmarks.
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
};

}  // namespace

int main(int argc, char** argv) {
    bool printsJson = false;
    std::string filter = "all";

    App::CommandLine commandLine("bench", "Measures the engine, without a window.");
    commandLine.AddFlag("--json", "Print one JSON object instead of a table", printsJson);
    commandLine.AddOption("--only", "PATTERN", "Run only the benchmarks whose names match",
                          [&](const auto& pattern) { filter = pattern; });

    return commandLine.Run(argc, argv, [&] {
        FigureCollector collector;
        // The library reads "all" as a pattern that matches everything. It returns how many
        // benchmarks matched, so a pattern that fits none fails the process.
        if (benchmark::RunSpecifiedBenchmarks(&collector, filter) == 0) return 1;
        if (printsJson) {
            std::cout << collector.figures << '\n';
        } else {
            for (const auto& [name, value] : collector.figures.items())
                std::cout << fmt::format("{:<40}{:>10.3f}\n", name, value.get<double>());
        }
        // An error logged during the runs fails the process even though the figures have been
        // printed.
        return Engine::Log::ErrorCount() == 0 ? 0 : 1;
    });
}
