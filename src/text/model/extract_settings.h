// The settings of Extract Lines, as the data file and recorded operations keep them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/range.h"
#include "shell/model/data_block.h"
#include "text/model/match_options.h"

inline constexpr std::size_t kMaxExtractConditions = 5;
inline constexpr Range kExtractPositionRange{-10'000, 10'000};
inline constexpr Range kExtractLineCountRange{1, 10'000};

struct ExtractCondition {
    std::string text;   // 1 to `kMaxFindLength` bytes
    int position = 0;   // in lines, from the line that holds the text
    int lineCount = 1;  // the size of the block; only Step1 uses it

    bool operator==(const ExtractCondition&) const = default;
};

using ExtractConditions = std::vector<ExtractCondition>;

// Whether a step keeps only its blocks, or everything else.
enum class ExtractMode { Extract, Delete };

// The numbers are stored.
enum class ExtractSteps : int { First = 1, Second = 2, Both = 3 };

class CExtractSettings : public DataBlock {
public:
    CExtractSettings();

    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;

    ExtractSteps steps = ExtractSteps::Both;
    bool showProgress = true;
    bool showResult = true;
    bool addSeparator = false;
    std::string separator = "==========";
    MatchOptions options;

    // Step1 takes blocks of a fixed size at a distance from each matching line.
    ExtractMode step1Mode = ExtractMode::Delete;
    ExtractConditions step1;
    // Step2 takes blocks from a start line to an end line, out of what Step1 left.
    ExtractMode step2Mode = ExtractMode::Extract;
    ExtractConditions step2Starts;
    ExtractConditions step2Ends;
};

extern CExtractSettings g_extractSettings;

// Whether this is the text of a default condition, which is Shift JIS whatever the display font.
bool IsBuiltInCondition(std::string_view text);
