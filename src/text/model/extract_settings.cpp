#include "text/model/extract_settings.h"

#include "base/code_page.h"

CExtractSettings g_extractSettings;

namespace {

std::string ShiftJis(std::string_view utf8) {
    return EncodeUtf8(utf8, CodePage::ShiftJis932);
}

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
        const ExtractCondition condition{std::string(reader.CString(kMaxFindLength)), reader.I32(),
                                         reader.I32()};
        reader.Require(!condition.text.empty() &&
                       kExtractPositionRange.Contains(condition.position) &&
                       kExtractLineCountRange.Contains(condition.lineCount));
        conditions.push_back(condition);
    }
    return conditions;
}

ExtractSteps StoredSteps(int value) {
    const ExtractSteps steps{value};
    return steps == ExtractSteps::First || steps == ExtractSteps::Second ? steps
                                                                         : ExtractSteps::Both;
}

}  // namespace

// The defaults pick the messages out of a mail service's log.
CExtractSettings::CExtractSettings()
    : step1{{ShiftJis("続き (改行で表示　E:終了)"), 0, 2}},
      step2Starts{{ShiftJis("    題名："), -1, 1}},
      step2Ends{
          {ShiftJis("受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)"),
           -1, 1}} {}

void CExtractSettings::Save(ByteWriter& writer) const {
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
