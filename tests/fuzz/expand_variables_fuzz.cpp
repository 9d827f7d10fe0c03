#include "base/code_page.h"
#include "fuzz.h"
#include "text/model/expand_variables.h"

// A flag byte, four bytes of time, the line and the column, the path and a NUL, then the template.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    const int flags = reader.U8();
    g_isShiftJisFont = (flags & 1) != 0;
    TemplateValues values;
    values.bytes = (flags & 2) != 0 ? TemplateBytes::Native : TemplateBytes::DocumentText;
    values.time = static_cast<std::time_t>(reader.U32());
    values.line = reader.I32();
    values.column = reader.I32();
    values.path = reader.CString();
    const std::string_view text = reader.Bytes(reader.Remaining());

    const std::string expanded = ExpandVariables(text, values);
    Require(expanded.size() <= kMaxExpansionLength, "an expansion keeps to its length");
    if (text.find('$') == std::string_view::npos) {
        Require(text.starts_with(expanded), "a template without codes stands for itself");
        Require(expanded.size() + 2 > kMaxExpansionLength || expanded.size() == text.size(),
                "a short template is copied whole");
    }
}
