// How an edit of a visual page ended.
#pragma once

#include <optional>

#include "base/language.h"

// A refusal without a message is a beep.
struct [[nodiscard]] HtwResult {
    bool refused = false;
    std::optional<Message> message;

    static HtwResult Refusal(std::optional<Message> why = std::nullopt) { return {true, why}; }
    bool operator==(const HtwResult&) const = default;
};
