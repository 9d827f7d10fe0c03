// The bytes of a cabinet file: the current layout, version 0 and the 16-bit layout.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_format.h"
#include "base/window_placement.h"
#include "shell/model/cabinet_settings.h"

inline constexpr std::size_t kMaxCabinetSize = 61439;
inline constexpr std::size_t kMaxCabinetDocuments = 30;

// A document that was open when the cabinet was saved.
struct CabinetDocument {
    std::string path;
    WindowPlacement placement;
    bool active = false;
    bool readOnly = false;
    DocMode mode = DocMode::Text;  // text or binary
    bool html = false;
    std::array<int, 3> position{};  // a `CaretInfo`; any values

    bool operator==(const CabinetDocument&) const = default;
};

struct CabinetFile {
    CabinetSettings settings;  // a part that the file lacks has its defaults
    std::vector<CabinetDocument> documents;
    bool oldLayout = false;  // 16 bits: it holds no settings but the form and the keywords
};

// Nothing when the bytes are valid in no layout.
std::optional<CabinetFile> ParseCabinet(std::string_view bytes);

// Takes the first 30 documents. The result may be longer than a cabinet may be.
std::string FormatCabinet(const CabinetSettings& settings,
                          std::span<const CabinetDocument> documents);
// A new cabinet has no documents, and ends after its filter lists.
std::string FormatNewCabinet(const CabinetSettings& settings);

// Whether a file that starts with these bytes is taken for a cabinet.
bool IsValidCabinetHeader(std::string_view start);
