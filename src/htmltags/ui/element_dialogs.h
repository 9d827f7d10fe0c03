// The dialogs for images, anchors, headlines and form fields. Only OK changes their values.
#pragma once

#include <string>

#include "htmltags/model/element_tags.h"
#include "platform/dialog.h"

class CImageDlg : public Dialog {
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

class CHeadlineDlg : public Dialog {
public:
    explicit CHeadlineDlg(int& level);
};

class CFormFieldDlg : public Dialog {
public:
    CFormFieldDlg(FormField field, FormValues& values);
};
