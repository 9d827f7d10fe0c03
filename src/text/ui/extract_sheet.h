// The sheet in which Extract Lines is set up, and the dialog that reports its counts.
#pragma once

#include <functional>

#include "platform/dialog.h"
#include "text/model/extract_lines.h"

// What the sheet edits.
struct ExtractChoices {
    CExtractSettings settings;
    int recordOperation = 0;
};

class CExtPS : public PropertySheet {
public:
    // `onApply` is called for Apply, with `choices` filled in.
    CExtPS(ExtractChoices& choices, std::function<void()> onApply);

private:
    QPushButton* apply_;
};

class CExtractLinesResultDlg : public Dialog {
public:
    CExtractLinesResultDlg(const Extraction& extraction, const CExtractSettings& settings);
};
