/*
 * Runs a table of names and held keys through KindByName. Shift swaps text and HTML, and Ctrl
 * alone opens the HTML name as binary.
 */
#include <gtest/gtest.h>

#include "shell/model/file_kind.h"

namespace {

TEST(FileKindTest, CtrlAndShiftTurnWhatTheNameSays) {
    const struct {
        const char* name;
        bool ctrl;
        bool shift;
        FileKind kind;
    } cases[] = {
        {"page.htm", false, false, FileKind::Html},
        {"notes.txt", false, false, FileKind::Text},
        {"page.htm", false, true, FileKind::Text},
        {"notes.txt", false, true, FileKind::Html},
        {"page.html", true, false, FileKind::Binary},
        // The English program has no visual editor, so both keys leave the name's kind.
        {"page.html", true, true, FileKind::Html},
        {"notes.txt", true, true, FileKind::Text},
    };
    for (const auto& [name, ctrl, shift, kind] : cases) {
        // The keys are printed as 0 or 1 after the name to identify the failing row.
        EXPECT_EQ(KindByName(name, ctrl, shift), kind) << name << ctrl << shift;
    }
}

}  // namespace
