#include "platform/messages.h"

#include "support/window/editor_test.h"

namespace {

using Messages = EditorTest;

TEST_F(Messages, AShortTextLeavesRoomForTheCaption) {
    const QString caption = "Find In Files, a caption longer than its text";
    ExpectDialog([&](QDialog& box) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        EXPECT_GT(box.width(), QFontMetrics(titleFont).horizontalAdvance(caption));
        box.accept();
    });
    ShowCaptionedMessage(caption, "3");
}

}  // namespace
