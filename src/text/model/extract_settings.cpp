/*
 * Holds the settings of a two-step line filter and moves them to and from a binary record. The
 * constructor fills in default conditions in one of two languages, and Save writes the fields in a
 * fixed order that Load must read back. Validate runs Load on a temporary object, so a record is
 * checked by the very code that later takes it.
 */
#include "text/model/extract_settings.h"

#include "base/language.h"

// Built before main runs. The prompts further down are constants, so its constructor can use them
// although they are defined after it.
CExtractSettings g_extractSettings;

namespace {

// The defaults pick the messages out of the log of a Japanese mail service. They are spelled in
// bytes, so that starting the program builds no code-page table.

// "続き (改行で表示　E:終了)"
constexpr char kMorePrompt[] =
    "\x91\xB1\x82\xAB (\x89\xFC\x8D\x73\x82\xC5\x95\x5C\x8E\xA6\x81\x40"
    "E:\x8F\x49\x97\xB9)";
// "    題名："
constexpr char kSubjectLine[] = "    \x91\xE8\x96\xBC\x81\x46";
// "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)"
constexpr char kEndPrompt[] =
    "\x8E\xF3\x90\x4D\x8C\xE3 (1:\x8D\xED\x8F\x9C  2:\x95\xDB\x91\xB6  3:\x95\xD4\x90\x4D "
    " 4:\x95\xD4\x90\x4D\x81\x7B\x8D\xED\x8F\x9C  5:\x93\x5D\x91\x97  6:\x93\x5D\x91\x97\x81\x7B"
    "\x8D\xED\x8F\x9C  E:\x8F\x49\x97\xB9)";

// The same prompts as the English program words them.
constexpr char kEnglishMorePrompt[] = "More (Enter to show  E:Quit)";
constexpr char kEnglishSubjectLine[] = "    Subject:";
constexpr char kEnglishEndPrompt[] =
    "Next (1:Del 2:Save 3:Reply 4:Reply+Del 5:Fwd 6:Fwd+Del E:Quit)";
// ReadConditions takes at most kMaxFindLength bytes of text, so a longer default could be saved
// but not read back whole. The 1 is the closing NUL.
static_assert(sizeof(kEnglishEndPrompt) - 1 <= kMaxFindLength);

void WriteConditions(ByteWriter& writer, const ExtractConditions& conditions) {
    writer.Count(conditions.size());
    for (const ExtractCondition& condition : conditions) {
        writer.CString(condition.text).I32(condition.position).I32(condition.lineCount);
    }
}

ExtractConditions ReadConditions(ByteReader& reader) {
    const std::uint32_t count = reader.U32();
    reader.Require(count <= kMaxExtractConditions);
    ExtractConditions conditions;
    while (reader.Ok() && conditions.size() < count) {
        // Braces evaluate their parts from left to right, so text, position and line count are
        // read in the order WriteConditions wrote them. Parentheses would not promise that.
        const ExtractCondition condition{std::string(reader.CString(kMaxFindLength)), reader.I32(),
                                         reader.I32()};
        // The line count is checked in all three lists, also in those of step 2, which makes no
        // use of it.
        reader.Require(!condition.text.empty() &&
                       kExtractPositionRange.Contains(condition.position) &&
                       kExtractLineCountRange.Contains(condition.lineCount));
        conditions.push_back(condition);
    }
    return conditions;
}

ExtractSteps StoredSteps(int value) {
    // The enum has int as its fixed base, so any stored number may be cast. 1 and 2 are kept; 3,
    // and strays such as 0 or 7, give Both.
    const ExtractSteps steps{value};
    return steps == ExtractSteps::First || steps == ExtractSteps::Second ? steps
                                                                         : ExtractSteps::Both;
}

}  // namespace

// By default the block of step 1 begins on the prompt's own line and is two lines long. The marks
// of step 2 lie one line before the line that holds their text.
CExtractSettings::CExtractSettings()
    : step1{{g_englishMode ? kEnglishMorePrompt : kMorePrompt, 0, 2}},
      step2Starts{{g_englishMode ? kEnglishSubjectLine : kSubjectLine, -1, 1}},
      step2Ends{{g_englishMode ? kEnglishEndPrompt : kEndPrompt, -1, 1}} {}

bool IsBuiltInCondition(std::string_view text) {
    return text == kMorePrompt || text == kSubjectLine || text == kEndPrompt;
}

void CExtractSettings::Save(ByteWriter& writer) const {
    // showProgress is stored inverted, so its default true is written as 0. Load tests for 0 to
    // match.
    writer.I32(static_cast<int>(steps)).I32(!showProgress).I32(showResult).I32(addSeparator);
    writer.CString(separator);
    writer.I32(options.matchCase).I32(options.regularExpression).I32(options.widthDistinction);
    // The two modes are stored in opposite senses.
    writer.I32(step1Mode == ExtractMode::Extract).I32(step2Mode == ExtractMode::Delete);
    WriteConditions(writer, step1);
    WriteConditions(writer, step2Starts);
    WriteConditions(writer, step2Ends);
}

void CExtractSettings::Validate(ByteReader& reader, IntWidth width) const {
    CExtractSettings().Load(reader, width);
}

void CExtractSettings::Load(ByteReader& reader, IntWidth) {
    // Each field changes as soon as it is read, so a caller that must keep the old values on bad
    // data has to validate first.
    steps = StoredSteps(reader.I32());
    showProgress = reader.I32() == 0;
    showResult = reader.I32() != 0;
    addSeparator = reader.I32() != 0;
    separator = reader.CString(kMaxFindLength);
    options.matchCase = reader.I32() != 0;
    options.regularExpression = reader.I32() != 0;
    options.widthDistinction = reader.I32() != 0;
    step1Mode = reader.I32() != 0 ? ExtractMode::Extract : ExtractMode::Delete;
    step2Mode = reader.I32() != 0 ? ExtractMode::Delete : ExtractMode::Extract;
    step1 = ReadConditions(reader);
    step2Starts = ReadConditions(reader);
    step2Ends = ReadConditions(reader);
}
