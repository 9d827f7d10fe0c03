/*
 * Builds the built-in settings for a document type. `DefaultCabinetSettings` starts from the
 * member defaults of `CabinetForm` and changes those that depend on the type or the language,
 * while `DefaultFilters` turns the built-in phrases into filter names. Both read `g_englishMode`
 * when they are called, so the language has to be chosen first.
 */
#include "shell/model/cabinet_settings.h"

#include "base/code_page.h"
#include "base/language.h"

namespace {

struct BuiltInFilter {
    Phrase title;
    const char* pattern;
};

constexpr Phrase kSource{"Source", "ソース"};
constexpr Phrase kHeader{"Header", "ヘッダ"};
constexpr BuiltInFilter kResources{{"Resource", "リソース"}, "*.rc"};
constexpr BuiltInFilter kAssembler{{"Assembler", "アセンブラ"}, "*.asm;*.inc"};
constexpr BuiltInFilter kCabinets{{"Cabinet", "キャビネット"}, "*.cab"};
constexpr BuiltInFilter kAllFiles{{"All Files", "すべてのファイル"}, "*.*"};

std::vector<BuiltInFilter> BuiltInFilters(DocumentType type) {
    if (type == DocumentType::Normal) {
        return {{{"Text", "テキスト"}, "*.txt"},
                {{"Others", "その他"}, "*.log;*.ini"},
                {{"HTML"}, "*.html;*.htm"},
                kCabinets,
                kAllFiles};
    }
    // Anything but Normal and C gets the C++ patterns.
    const bool isC = type == DocumentType::C;
    return {{kSource, isC ? "*.c" : "*.c;*.cpp"},
            {kHeader, isC ? "*.h" : "*.h;*.hpp"},
            kResources,
            kAssembler,
            kCabinets,
            kAllFiles};
}

LogFont DefaultFont() {
    constexpr std::uint8_t kFixedPitchModern = 0x31;
    LogFont font{.height = 10, .pitchAndFamily = kFixedPitchModern, .faceName = "Courier New"};
    // Japanese text needs the Shift-JIS character set, so the face and the height change together
    // with it.
    if (!g_englishMode) {
        font.height = 14;
        font.charSet = kShiftJisCharSet;
        font.outPrecision = 1;
        font.faceName = "Fixedsys";
    }
    return font;
}

}  // namespace

std::vector<FileFilter> DefaultFilters(DocumentType type) {
    std::vector<FileFilter> filters;
    for (const auto& [title, pattern] : BuiltInFilters(type)) {
        // Start-up builds no code page for these: English titles are ASCII.
        const std::string name = g_englishMode ? title.Text() : EncodeBuiltInText(title.Text());
        // The name shows its pattern: for C in English the first filter is named `Source(*.c)` and
        // has the pattern `*.c`.
        filters.push_back({name + '(' + pattern + ')', pattern});
    }
    return filters;
}

CabinetSettings DefaultCabinetSettings(DocumentType type) {
    CabinetSettings settings;
    settings.form.documentType = type;
    settings.form.font = DefaultFont();
    if (type != DocumentType::Normal) {
        settings.form.columns = 128;
        settings.form.numberTextLines = 1;
        settings.form.autoIndent = 1;
    }
    // `filters` is indexed by `DocumentType`, so this order must follow the enum. All three lists
    // are filled, whatever `type` is.
    settings.filters = {DefaultFilters(DocumentType::Normal), DefaultFilters(DocumentType::C),
                        DefaultFilters(DocumentType::Cpp)};
    return settings;
}
