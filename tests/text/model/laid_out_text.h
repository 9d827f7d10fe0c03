// A text model in one expression.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "text/model/text_model.h"

// The layout goes in before the bytes, so the rows are cut by it from the start.
struct LaidOutText : TextModel {
    explicit LaidOutText(std::string bytes, const RowLayout& layout = {}, int maxComments = 0) {
        SetLayout(layout, maxComments);
        Load(std::move(bytes));
    }

    std::string Bytes() const { return Text().CopyOut({0, Length()}); }
    // Rows keep their line ends, so joined they give back the text up to the last row.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (int row = 0; row < Rows().RowCount(); ++row)
            texts.push_back(Text().CopyOut(Rows().RowRange(row)));
        return texts;
    }
};
