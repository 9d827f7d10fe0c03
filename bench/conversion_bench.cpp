// Converting a file's character code.
#include <iconv.h>

#include "harness.h"
#include "support/bytes.h"
#include "text/model/code_conversion.h"

namespace {

// The ratio of the two times has to be at most 0.5, so ConvertEuc may take half as long as iconv.
const bool kGoals =
    AddGoals({{"Converting 2 MB of EUC, against iconv", "ConvertEuc", "ConvertEucByIconv", 0.5}});

// The division rounds down and only whole lines are repeated, so the file stays within
// kMaxConvertedSize and no two-byte character is cut.
std::string EucFile() {
    const std::string line =
        Iconv("吾輩は猫である。名前はまだ無い。Chapter 1: どこで生れたかとんと見当がつかぬ。\n",
              "UTF-8", "EUC-JP");
    return Repeat(line, kMaxConvertedSize / line.size());
}

// With detection and the line ends, which iconv is spared.
void ConvertEuc(benchmark::State& state) {
    const std::string file = EucFile();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ConvertToShiftJis(file, TextCode::Auto).value());
    }
}
BENCHMARK(ConvertEuc)->Unit(benchmark::kMillisecond);

void ConvertEucByIconv(benchmark::State& state) {
    std::string file = EucFile();
    const iconv_t converter = iconv_open("SHIFT_JIS", "EUC-JP");
    for ([[maybe_unused]] auto iteration : state) {
        // This text's kana and kanji take two bytes in both codes and its ASCII one, so the
        // input's size is enough.
        std::string text(file.size(), '\0');
        char* in = file.data();
        char* out = text.data();
        std::size_t inLeft = file.size();
        std::size_t outLeft = text.size();
        // iconv returns -1 on an error and otherwise the number of irreversible conversions, so
        // only 0 passes.
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0)
            state.SkipWithError("iconv failed");
    }
    iconv_close(converter);
}
BENCHMARK(ConvertEucByIconv)->Unit(benchmark::kMillisecond);

}  // namespace
