/*
 * Converts arbitrary bytes to Shift JIS under each code, then takes them as Shift JIS and checks
 * the round trips through EUC and JIS.
 */
#include "fuzz.h"
#include "text/model/code_conversion.h"
#include "text/model/text_file.h"

void Fuzz(std::string_view input) {
    for (const TextCode code : {TextCode::Auto, TextCode::ShiftJis, TextCode::Jis, TextCode::Euc}) {
        std::optional<ConvertedText> text = ConvertToShiftJis(input, code);
        if (!text) continue;
        // Loss without a substitute is accepted only when the code was chosen, not detected.
        Require(text->lossless || text->substituted || code != TextCode::Auto,
                "a detected code loses nothing it cannot mark");
        CleanLoadedText(text->bytes);
    }
    if (std::optional<std::string> euc = ShiftJisToEuc(input)) {
        // The conversion back works in place, so it must run before the comparison.
        Require(EucToShiftJis(*euc) == Fidelity::Exact && *euc == input,
                "text saved as EUC comes back");
    }
    if (std::optional<std::string> jis = ShiftJisToJis(input)) {
        Require(JisToShiftJis(*jis) == Fidelity::Exact && *jis == input,
                "text saved as JIS comes back");
    }
}
