// The program's two languages, and texts that exist in both.
#pragma once

// Fixed when the program is linked: true in `varno`, false in `varno-ja`.
extern const bool g_englishMode;

// A user-visible text in UTF-8. Without a Japanese form it reads the same in both languages.
struct Phrase {
    const char* english = "";
    const char* japanese = nullptr;

    const char* Text() const { return g_englishMode || japanese == nullptr ? english : japanese; }
};

// A numbered entry of the string table (res/strings*.h). Window-free code reports a failure by
// returning one; the window shows it.
struct Message {
    int id = 0;
    Phrase phrase;

    const char* Text() const { return phrase.Text(); }
    friend constexpr bool operator==(const Message& a, const Message& b) { return a.id == b.id; }
};
