#include "text/model/page_banner.h"

#include <functional>
#include <map>

#include "base/ascii.h"

namespace {

constexpr std::size_t kCodeLength = 2;

std::size_t FindCode(std::u16string_view text, char letter) {
    return text.find(std::u16string{u'&', static_cast<char16_t>(letter)});
}

}  // namespace

std::u16string ReplaceHeaderCodes(std::u16string_view text,
                                  std::initializer_list<HeaderCode> codes) {
    // From the end to the start, so that each place is still right when its turn comes.
    std::map<std::size_t, std::u16string_view, std::greater<>> places;
    for (const HeaderCode& code : codes) {
        std::size_t at = FindCode(text, code.letter);
        if (at == text.npos) at = FindCode(text, ToAsciiUpper(code.letter));
        if (at != text.npos) places[at] = code.value;
    }
    std::u16string result(text);
    for (const auto& [at, value] : places) result.replace(at, kCodeLength, value);
    return result;
}
