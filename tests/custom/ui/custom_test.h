// What the tests of the recorder and the sheets share.
#pragma once

#include <QListWidget>

#include "custom/model/operation_recorder.h"
#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

inline std::string ActiveText() {
    return std::string(ActiveEditWindow()->Text().View());
}

inline QStringList Items(const QWidget& window, const QString& label) {
    QStringList items;
    const auto& list = Field<QListWidget>(window, label);
    for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
    return items;
}

inline void Pick(const QWidget& window, const QString& label, const QString& item) {
    Field<QListWidget>(window, label)
        .setCurrentRow(static_cast<int>(Items(window, label).indexOf(item)));
}

// Plays that frame command, and then the typing of "!".
inline void PlayFrameCommand(Cmd id, std::string_view block) {
    g_operationRecorder.StartRecording();
    g_operationRecorder.RecordFrameCommand(id, block);
    g_operationRecorder.RecordOperation(OperationKind::TypedText, 0, "!");
    g_operationRecorder.StopRecording();
    SendCommand(Cmd::PlayOperations);
}

class CustomTest : public EditorTest {
protected:
    // Runs the command, lets `use` work on its dialog, and presses `button`.
    void Through(Cmd id, const std::function<void(QDialog&)>& use, const QString& button = "OK") {
        ExpectDialog([&](QDialog& dialog) {
            use(dialog);
            Click(dialog, button);
            EXPECT_FALSE(dialog.isVisible()) << "refused";
        });
        EXPECT_TRUE(SendCommand(id));
        Settle();
    }

    // Presses a button that is to be refused with a beep and the focus on `field`.
    void ExpectRefusal(QDialog& dialog, const QString& button, const QString& field) {
        Beeps();
        Click(dialog, button);
        Settle();
        EXPECT_EQ(Beeps(), 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(FindWidget(dialog, field).isAncestorOf(dialog.focusWidget()))
            << field.toStdString();
    }
};
