/*
 * Opens message boxes through ExpectDialog, whose callback measures the box that the following
 * call shows and then closes it with accept or reject. The callback is handed over first, because
 * the Show call returns only once the box is answered.
 */
#include "platform/messages.h"

#include <QLabel>

#include "support/window/editor_test.h"

namespace {

using Messages = EditorTest;

TEST_F(Messages, AShortTextLeavesRoomForTheCaption) {
    const QString caption = "Find In Files, a caption longer than its text";
    ExpectDialog([&](QDialog& box) {
        // The caption is measured in bold; the text "3" alone would need far less width.
        QFont titleFont = box.font();
        titleFont.setBold(true);
        EXPECT_GT(box.width(), QFontMetrics(titleFont).horizontalAdvance(caption));
        box.accept();
    });
    ShowCaptionedMessage(caption, "3");
}

TEST_F(Messages, ALineThatTheScreenHoldsIsNotBrokenAndCancelHasAMnemonic) {
    // Forty full-width characters without a space, so only the label's width decides whether the
    // line breaks.
    const QString line = QString(40, QChar(0x3042));
    ExpectDialog([&](QDialog& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(line));
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).button(QMessageBox::Cancel)->text(), "&Cancel");
        box.reject();
    });
    EXPECT_EQ(ShowMessage(line + "\n" + line.left(3), Buttons::OkCancel), Answer::Cancel);
}

}  // namespace
