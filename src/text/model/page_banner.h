// The header or the footer of a printed page, and the codes that its text may hold.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxBannerLength = 80;

// The numbers are stored; any other stored number prints at the left.
enum class BannerAlignment : int { Left = 0, Center = 1, Right = 2 };

struct PageBanner {
    int enabled = 0;
    BannerAlignment alignment = BannerAlignment::Center;
    std::string text;  // document text

    bool operator==(const PageBanner&) const = default;
};

struct HeaderCode {
    char letter;  // in lower case
    std::u16string value;
};

// Replaces the first "&x" of each code or, where there is none, the first "&X". A value is never
// searched for codes itself.
std::u16string ReplaceHeaderCodes(std::u16string_view text,
                                  std::initializer_list<HeaderCode> codes);
