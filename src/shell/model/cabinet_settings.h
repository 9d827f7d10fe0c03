// The settings that a cabinet holds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/log_font.h"
#include "base/range.h"

enum class DocumentType : int { Normal = 0, C = 1, Cpp = 2 };

inline constexpr Range kColumnsRange{10, 250};
inline constexpr std::size_t kMaxKeywords = 200;
inline constexpr std::size_t kMaxKeywordLength = 30;
inline constexpr std::size_t kMaxFilters = 10;
inline constexpr std::size_t kMaxListedFiles = 200;

// The form block, in its stored order and with the defaults of a Normal cabinet. Flags are ints
// because any stored value is written back as it was.
struct CabinetForm {
    int columns = 80;
    int tabWidth = 4;         // at least 1
    int numberTextLines = 0;  // line numbers count text lines instead of display rows
    int lineSpacing = 0;      // 0.1 mm
    int charSpacing = 0;      // 0.1 mm
    int showEnterMark = 1;
    int showTabMark = 0;
    int freeCursor = 1;
    int autoIndent = 0;
    int spacesForTab = 0;
    int saveBookmarks = 1;
    int saveTextMarks = 1;
    DocumentType documentType = DocumentType::Normal;
    ColorRef bookmarkColor = kColorSetBit | Rgb(128, 255, 128);
    ColorRef textMarkColor = kColorSetBit | kCyan;
    ColorRef cKeywordColor = kBlue;
    ColorRef cppKeywordColor = kRed;
    ColorRef keywordColor = kBlue;
    ColorRef enterMarkColor = kBlue;
    ColorRef tabMarkColor = kSilver;
    ColorRef commentColor = kDarkGreen;
    ColorRef textColor = kBlack;
    ColorRef backgroundColor = kWhite;
    ColorRef tagBackgroundColor = kColorSetBit | kTeal;
    // The file has the keyword count here.
    int wordWrap = 0;
    LogFont font;

    bool operator==(const CabinetForm&) const = default;
};

struct FileFilter {
    std::string name;
    std::string pattern;  // wild cards, separated by ";"

    bool operator==(const FileFilter&) const = default;
};

struct CabinetSettings {
    CabinetForm form;
    std::vector<std::string> keywords;
    int columnOut = 0;  // the characters of "ColumnOutString" may hang past the wrap column
    std::array<std::vector<FileFilter>, 3> filters;  // by `DocumentType`
    int keywordWholeWord = 1;
    int keywordMatchCase = 1;
    ColorRef underlineColor = Rgb(128, 0, 64);
    ColorRef htmlTagColor = Rgb(128, 0, 64);
    std::vector<std::string> fileList;

    bool operator==(const CabinetSettings&) const = default;
};

// The built-in settings of a document type, in the program's language.
CabinetSettings DefaultCabinetSettings(DocumentType type);
std::vector<FileFilter> DefaultFilters(DocumentType type);
