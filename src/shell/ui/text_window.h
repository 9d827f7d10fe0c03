// What the shell needs of text documents and their views, which text/ui builds.
#pragma once

#include <array>
#include <string_view>

#include "platform/document.h"

class TextDocument : public Document {
public:
    using Document::Document;

    virtual DocMode Mode() const = 0;
    // The HTML flag; never set for a binary document.
    virtual bool IsHtml() const = 0;
    virtual FileFormat Format() const = 0;

    // Takes the layout and the font from the cabinet again; `foldWidth` 0 is the cabinet's.
    virtual void ApplyViewSettings(int foldWidth = 0) = 0;

    enum class Caret { Follow, Stay };
    // Adds output, whose line ends are CR LF, at the end of the text. False when the document is
    // full, which has been reported.
    virtual bool AppendOutput(std::string_view bytes, Caret caret = Caret::Follow) = 0;
    // How many more bytes the text can take.
    virtual int OutputRoom() const = 0;
};

// As a cabinet stores it: top row, column and row; for the hex view top line, offset and 0.
using CaretInfo = std::array<int, 3>;

class TextView : public View {
public:
    using View::View;

    TextDocument& GetTextDocument() const { return static_cast<TextDocument&>(GetDocument()); }

    virtual CaretInfo GetCaretInfo() const = 0;
    // Any values are safe.
    virtual void RestoreCaret(const CaretInfo& info) = 0;
    // Both count from 0.
    virtual void GotoLine(int line, int column) = 0;
};
