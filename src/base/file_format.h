// How a file is opened, and how its text is stored. The numbers appear in stored settings.
#pragma once

enum class DocMode : int { Text = 1, Binary = 2, HtmlVisual = 3 };

// `Auto` is only ever a request: detect the code when opening, keep it when saving.
enum class TextCode : int { Auto = 0, ShiftJis = 1, Jis = 2, Euc = 3 };
enum class LineEnd : int { Auto = 0, CrLf = 1, Cr = 2, Lf = 3 };

struct FileFormat {
    TextCode code = TextCode::ShiftJis;
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const FileFormat&) const = default;
};
