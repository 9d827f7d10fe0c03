// The file beside a text file that keeps its bookmarks and text marks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "text/model/marks.h"

// Nothing when the text file has the attribute files' extension itself.
std::optional<std::string> MakeAttributeFileName(const std::string& textPath);

struct StoredMarks {
    Marks marks;
    std::optional<Message> error;  // then there are no marks
};

// The content of some other kind of file gives no marks and no error.
StoredMarks ParseAttributes(std::string_view image, std::string_view text);
// Nor does a missing file.
StoredMarks ReadAttributeFile(const std::string& textPath, std::string_view text);

struct AttributeOptions {
    bool saveBookmarks = true;
    bool saveTextMarks = true;
};

struct AttributeOutcome {
    bool done = true;
    std::optional<Message> error;  // none for a failure: the user has declined; "%1" is the file
};

// Writes the file, or removes it when there are no marks. A file of that name that is no attribute
// file is never removed, and is replaced only when `replaceForeign` agrees. One of a user other
// than this one and the text's owner is never written: a file of the user's takes its place, or,
// where none may, the marks are not saved, which is done with a message.
AttributeOutcome WriteAttributeFile(const std::string& textPath, const Marks& marks,
                                    AttributeOptions options,
                                    const std::function<bool()>& replaceForeign);
