// Asks what Find In Files is to look for, and where.
#pragma once

#include "platform/dialog.h"
#include "text/model/search_requests.h"

class CFindInFilesDlg : public Dialog {
public:
    // It starts from `g_findContext`, the settings and the current directory.
    CFindInFilesDlg();

    // Its pattern is as the user typed it, to be read from `Directory`.
    const FindInFilesRequest& Request() const { return request_; }
    const std::string& Directory() const { return directory_; }
    // A `TextCode`.
    int CodeIndex() const { return codeIndex_; }

protected:
    bool OnOK() override;

private:
    void AddFolderTree(Form form);

    FindInFilesRequest request_;
    std::string directory_;
    int codeIndex_;
    QComboBox* findBox_;
    QComboBox* patternBox_;
};
