// The records of 16-bit operation files.
#pragma once

#include <optional>
#include <string_view>

#include "custom/model/recording.h"

// Nothing unless `bytes` are exactly `count` whole records that fit a recording once widened.
std::optional<Recording> ConvertOldRecords(std::string_view bytes, int count);
