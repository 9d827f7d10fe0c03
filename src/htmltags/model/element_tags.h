// Links, images, anchors, headlines and form fields: the values of their dialogs, and their tags.
#pragma once

#include <string>

#include "htmltags/model/markup.h"

struct ImageValues {
    std::string source;
    std::string altText;
    int textPosition = 0;  // of the text beside the image: normal, top, center, bottom, left, right
    int horizontalSpace = 0;
    int verticalSpace = 0;
    bool frame = false;
    bool hasWidth = false;
    bool hasHeight = false;
    int width = 0;
    int height = 0;
};

enum class FormField {
    Area,
    Text,
    RadioButton,
    Checkbox,
    SubmitButton,
    ResetButton,
    SelectionBox,
    TextArea
};

// Lengths and counts of 0 are not written.
struct FormValues {
    std::string action = "mailto:";
    std::string textName;
    std::string initialText;
    int textLength = 0;
    int maxTextLength = 0;
    std::string radioName;
    std::string radioId;
    bool radioChecked = false;
    std::string checkboxName;
    bool checkboxChecked = false;
    std::string submitName;
    std::string resetName;
    std::string selectionName;
    std::string textAreaName;
    int textAreaColumns = 0;
    int textAreaLines = 0;
};

struct CHtmlTagBuilder {
    std::string linkTarget;
    ImageValues image;
    std::string anchorName;
    FormValues form;
    int headlineLevel = 0;  // 0..5 for H1..H6

    TagPair BuildLinkTags() const;
    TagPair BuildImageTag() const;
    TagPair BuildAnchorTags() const;
    TagPair BuildHeadlineTags() const;
    TagPair BuildFormFieldTags(FormField field) const;
};

inline CHtmlTagBuilder g_htmlTag;
