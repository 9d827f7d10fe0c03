/*
 * Turns search requests into flat records of numbers and strings, and back. Nothing in a record
 * names its fields, so an encoder and its decoder must go through them in the same order. Both
 * kinds of record end in the two later options, and a decoder starts from the caller's options so
 * that a record without them keeps those.
 */
#include "text/model/search_requests.h"

#include "base/byte_io.h"
#include "base/paths.h"

namespace {

// One flag each, in their stored order.
constexpr SearchAction kStoredActions[] = {SearchAction::FindNext, SearchAction::Close,
                                           SearchAction::Replace, SearchAction::ReplaceAll};

std::string WithLaterOptions(ByteWriter& writer, MatchOptions options) {
    return writer.I32(options.widthDistinction).I32(options.regularExpression).Take();
}

void ReadLaterOptions(ByteReader& reader, MatchOptions& options) {
    // Tested once for both options, since the encoders write either both or neither.
    if (reader.AtEnd()) return;
    options.widthDistinction = reader.I32() != 0;
    options.regularExpression = reader.I32() != 0;
}

}  // namespace

std::string EncodeRequest(const SearchRequest& request) {
    ByteWriter writer;
    // At most one flag is set: Replace gives 0, 0, 1, 0, and None gives four zeros.
    for (const SearchAction action : kStoredActions) writer.I32(request.action == action);
    writer.I32(request.options.matchCase).I32(static_cast<int>(request.direction));
    writer.CString(request.find).CString(request.replace);
    return WithLaterOptions(writer, request.options);
}

std::string EncodeRequest(const FindInFilesRequest& request) {
    ByteWriter writer;
    writer.I32(request.subdirectories).I32(request.options.matchCase);
    writer.CString(request.find).CString(request.pattern);
    return WithLaterOptions(writer, request.options);
}

std::optional<SearchRequest> DecodeSearchRequest(std::string_view data, MatchOptions current) {
    ByteReader reader(data);
    SearchRequest request{.options = current};
    for (const SearchAction action : kStoredActions) {
        // Closing outranks any other flag; of the others the first counts.
        const bool counts = request.action == SearchAction::None || action == SearchAction::Close;
        // The read comes first in the condition, so that a flag which does not count is still
        // consumed. Flags 1, 1, 0, 0 give Close; 1, 0, 1, 0 give FindNext.
        if (reader.I32() != 0 && counts) request.action = action;
    }
    request.options.matchCase = reader.I32() != 0;
    request.direction = StoredDirection(reader.I32());
    request.find = reader.CString(kMaxFindLength);
    request.replace = reader.CString(kMaxFindLength);
    ReadLaterOptions(reader, request.options);
    // The reads above are not checked one by one, so the request may be used only after this test.
    if (!reader.Ok()) return std::nullopt;
    return request;
}

std::optional<FindInFilesRequest> DecodeFindInFilesRequest(std::string_view data,
                                                           MatchOptions current) {
    ByteReader reader(data);
    FindInFilesRequest request{.options = current};
    request.subdirectories = reader.I32() != 0;
    request.options.matchCase = reader.I32() != 0;
    request.find = reader.CString(kMaxFindLength);
    request.pattern = reader.CString(kMaxPath);
    ReadLaterOptions(reader, request.options);
    // Unlike a dialog request, this one is refused when it has nothing to find or nowhere to look.
    if (!reader.Ok() || request.find.empty() || request.pattern.empty()) return std::nullopt;
    return request;
}
