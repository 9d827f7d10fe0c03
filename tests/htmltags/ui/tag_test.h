// The fixture of the tag commands' window tests.
#pragma once

#include <string>
#include <vector>

#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

// Labels with what goes into their fields. A label alone is a button or a box to click.
struct Entry {
    QString label;
    QString text = {};
};

inline void Enter(const QDialog& dialog, const std::vector<Entry>& entries) {
    for (const auto& [label, text] : entries) {
        if (text.isNull()) {
            Click(dialog, label);
        } else {
            Fill(dialog, label, text);
        }
    }
}

class TagTest : public EditorTest {
protected:
    static CQuenzEV& Window() { return *ActiveEditWindow(); }
    static std::string Text() { return std::string(Window().Text().View()); }

    Document& OpenHtml(std::string_view bytes) {
        return Open("page" + std::to_string(++pages_) + ".html", bytes, {.html = true});
    }

    void ExpectOk(const std::vector<Entry>& entries) {
        ExpectDialog([entries](QDialog& dialog) {
            Enter(dialog, entries);
            Click(dialog, "OK");
        });
    }

private:
    int pages_ = 0;
};
