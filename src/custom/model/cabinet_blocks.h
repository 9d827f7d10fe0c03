// The argument blocks of the recorded cabinet commands. A reader gives nothing for a block that is
// too short or holds a value that the command's dialog would refuse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/model/cabinet.h"

inline constexpr Range kTabWidthRange{2, 20};
inline constexpr std::size_t kMaxCabinetName = 128;

// The Form page's values, but for the two spacings.
std::string FormatFormBlock(const CabinetSettings& settings);
// Both give `settings` with the block's values in it.
std::optional<CabinetSettings> ReadFormBlock(std::string_view block, CabinetSettings settings);
std::optional<CabinetSettings> ReadColorsBlock(std::string_view block, CabinetSettings settings);

std::string FormatFontBlock(const LogFont& font);
std::optional<LogFont> ReadFontBlock(std::string_view block, int maxPoints);

struct NewCabinetChoice {
    NewCabinetKind kind = NewCabinetKind::Normal;
    std::string name;

    bool operator==(const NewCabinetChoice&) const = default;
};

std::string FormatNewCabinetBlock(const NewCabinetChoice& choice);
std::optional<NewCabinetChoice> ReadNewCabinetBlock(std::string_view block);

bool IsValidCabinetName(std::string_view name);
// Adds ".cab" unless the file's name has a dot among its last five characters.
std::string WithCabinetExtension(const std::string& name);

// Whether the open documents must be laid out anew, rather than just repainted.
bool LayoutDiffers(const CabinetSettings& a, const CabinetSettings& b);
