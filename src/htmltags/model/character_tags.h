// The values of the Character dialog, and the tags made from them.
#pragma once

#include <optional>

#include "base/color.h"
#include "base/log_font.h"
#include "htmltags/model/html_values.h"
#include "htmltags/model/markup.h"

// A number on which the selected characters do not agree.
inline constexpr int kMixedValue = -1;

enum class Tristate { Off, On, Mixed };
enum class ColorState { Chosen, Default, Mixed };

constexpr Tristate ToTristate(bool on) {
    return on ? Tristate::On : Tristate::Off;
}

// Spacings are indices 0..14 that stand for +7 down to -7 steps.
inline constexpr int kNormalSpacing = 7;

// What the dialog has no field for, but shows in its sample. Colours are indices into
// `g_palette16`, with 0 for the standard colour. Each number may be `kMixedValue`.
struct SampleStyle {
    std::optional<LogFont> face;
    int charSpacing = kMixedValue;
    int lineSpacing = kMixedValue;
    int underlineKind = kMixedValue;  // none, solid, thick, dotted, dashed, double, strike-through
    int underlineColor = kMixedValue;
    int hatchKind = kMixedValue;  // none, paint, then the six patterns
    int hatchColor = kMixedValue;
};

struct CharacterValues {
    int points = kMixedValue;  // comes back as the points of one of the seven HTML sizes
    Tristate bold = Tristate::Off;
    Tristate italic = Tristate::Off;
    Tristate superscript = Tristate::Off;
    Tristate subscript = Tristate::Off;
    ColorRef color = kBlack;
    ColorState colorState = ColorState::Chosen;
    ColorRef defaultColor = kBlack;  // what Reset restores
    SampleStyle style;               // never changed by the dialog

    // The colour as characters carry it: 0 for the default, `kExplicitBlack` for a chosen black.
    ColorRef StoredColor() const {
        if (colorState == ColorState::Default) return 0;
        return color == kBlack ? kExplicitBlack : color;
    }
};

// Superscript and subscript exclude each other: the state of one after the other was clicked.
Tristate OtherScriptAfterClick(Tristate clicked, Tristate other);

struct CCharTagBuilder {
    bool superscript = false;
    bool subscript = false;
    int points = kDefaultHtmlPoints;
    bool bold = false;
    bool italic = false;
    ColorRef color = 0;  // 0 for none; black is `kExplicitBlack`

    CharacterValues GetCharacter() const;
    void SetCharacter(const CharacterValues& values);
    TagPair BuildTags() const;
};

inline CCharTagBuilder g_charTag;
