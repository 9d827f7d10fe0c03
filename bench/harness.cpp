/*
 * Runs the registered benchmarks and ends the report with a table of ratios. The goals arrive
 * through AddGoals while file-level constants are initialized, before main starts. During the run
 * the reporter prints the usual console lines and collects values by benchmark name; at the end it
 * divides the medians that each goal names. The editor that the benchmarks share is created on the
 * first call of Editor() and destroyed by main.
 */
#include "harness.h"

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

std::optional<RunningEditor> g_editor;

std::vector<Goal>& Goals() {
    // Local to the function, so that it exists on the first AddGoals call, in whatever order the
    // files' constants are initialized.
    static std::vector<Goal> goals;
    return goals;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also report aggregates such as the mean, which would distort the median.
            // A failed run stores nothing, so its goals can drop out of the table.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto bytes = run.counters.find("bytes");
            const double value =
                bytes != run.counters.end()
                    ? bytes->second.value
                    : run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string& arguments = run.run_name.args;
            const std::string name =
                run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            values_[name].push_back(value);
            for (const auto& [counter, each] : run.counters) {
                values_[name + ":" + counter].push_back(each.value);
            }
        }
    }

    void Finalize() override {
        std::printf("\n| %-84s | %7s | %7s |        |\n|%s|--------:|--------:|--------|\n",
                    "Ratio", "Result", "At most", std::string(86, '-').c_str());
        for (const Goal& goal : Goals()) {
            // This must come before Median, which would otherwise create an empty list and read
            // its first element.
            if (!values_.contains(goal.measured) || !values_.contains(goal.yardstick)) continue;
            const double ratio = Median(goal.measured) / Median(goal.yardstick);
            if (!goal.atMost) {
                std::printf("| %-84s | %7.3f |         |        |\n", goal.title.c_str(), ratio);
                continue;
            }
            std::printf("| %-84s | %7.3f | %7.2f | %-6s |\n", goal.title.c_str(), ratio,
                        *goal.atMost, ratio <= *goal.atMost ? "met" : "missed");
        }
    }

private:
    double Median(const std::string& name) {
        std::vector<double>& values = values_[name];
        std::ranges::sort(values);
        // The middle of three values is index 1; of an even number it is the upper of the two in
        // the middle.
        return values[values.size() / 2];
    }

    std::map<std::string, std::vector<double>> values_;
};

}  // namespace

bool AddGoals(std::initializer_list<Goal> goals) {
    Goals().insert(Goals().end(), goals);
    return true;
}

RunningEditor& Editor() {
    if (!g_editor) g_editor.emplace().Start();
    return *g_editor;
}

double ProcessorTime(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string SourceText(int lines) {
    constexpr std::size_t kColumns = 76;
    std::string text;
    for (int i = 0; i < lines; ++i) {
        std::string line = "    if (count > " + std::to_string(i) +
                           ") return new int(total + offset); // the needle ";
        // Pads with dots to 76 columns. The longest text, with a number of five digits, has 69, so
        // nothing is cut and each line is 78 bytes with its CR LF.
        line.resize(kColumns, '.');
        text += line + "\r\n";
    }
    return text;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    StartQt();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ends the editor while main still runs, not among the static objects destroyed after it.
    g_editor.reset();
}
