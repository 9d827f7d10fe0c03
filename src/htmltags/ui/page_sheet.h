// The Page sheet: a page's title, colours and background image.
#pragma once

#include "htmltags/model/page_tags.h"
#include "platform/dialog.h"

// Only OK changes `values`.
class CHPagePS : public PropertySheet {
public:
    CHPagePS(PageValues& values, int& rememberedPage, FieldBytes bytes = FieldBytes::DocumentText);

private:
    PageValues edited_;
};
