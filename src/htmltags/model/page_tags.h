// The values of the Page sheet, and the skeleton of a page made from them.
#pragma once

#include <string>
#include <utility>

#include "base/color.h"
#include "htmltags/model/markup.h"

// A colour that is not applied is kept, but not written.
struct BodyColor {
    ColorRef color = kBlack;
    bool applied = false;

    bool operator==(const BodyColor&) const = default;
};

struct PageValues {
    std::string title;
    BodyColor background{kSilver};
    BodyColor text{kBlack};
    BodyColor link{kBlue};
    BodyColor readLink{kNavy};      // VLINK
    BodyColor selectingLink{kRed};  // ALINK
    std::string backgroundImage;

    bool operator==(const PageValues&) const = default;
};

// The colour attributes of the BODY tag, in the order in which they are written.
inline constexpr std::pair<const char*, BodyColor PageValues::*> kBodyColors[] = {
    {"BGCOLOR", &PageValues::background},
    {"TEXT", &PageValues::text},
    {"LINK", &PageValues::link},
    {"VLINK", &PageValues::readLink},
    {"ALINK", &PageValues::selectingLink}};

// "<BODY ...>" with the image and the applied colours, and a CR LF.
std::string BuildBodyTag(const PageValues& page);

struct CPageTagBuilder {
    PageValues page;

    TagPair BuildTags() const;
};

inline CPageTagBuilder g_pageTag;
