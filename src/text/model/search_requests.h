// What the user asks of the search dialogs, and the form in which the recorder keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/model/match_options.h"

enum class SearchAction { None, FindNext, Replace, ReplaceAll, Close };

// One action of the Find or Replace dialog.
struct SearchRequest {
    SearchAction action = SearchAction::None;
    std::string find;
    std::string replace;
    MatchOptions options;
    SearchDirection direction = SearchDirection::Down;

    bool operator==(const SearchRequest&) const = default;
};

struct FindInFilesRequest {
    std::string find;
    std::string pattern;  // the file specifications, the first of them absolute
    MatchOptions options;
    bool subdirectories = true;

    bool operator==(const FindInFilesRequest&) const = default;
};

std::string EncodeRequest(const SearchRequest& request);
std::string EncodeRequest(const FindInFilesRequest& request);

// Nothing for a damaged record. Older records end after their strings; the options that they lack
// come from `current`.
std::optional<SearchRequest> DecodeSearchRequest(std::string_view data, MatchOptions current);
std::optional<FindInFilesRequest> DecodeFindInFilesRequest(std::string_view data,
                                                           MatchOptions current);
