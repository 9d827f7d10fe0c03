// The dialogs for images, anchors, headlines and form fields. Only OK changes their values.
#pragma once

#include <string>

#include "htmltags/model/element_tags.h"
#include "htmltags/ui/tag_dialog.h"

class CImageDlg : public TagDialog {
public:
    explicit CImageDlg(ImageValues& image);
};

class CAnchorDlg : public Dialog {
public:
    explicit CAnchorDlg(std::string& name);

    void setVisible(bool visible) override;

private:
    QLineEdit* name_;
};

class CHeadlineDlg : public TagDialog {
public:
    explicit CHeadlineDlg(int& level);
};

class CFormFieldDlg : public TagDialog {
public:
    CFormFieldDlg(FormField field, FormValues& values);
};
