// What the window tests of the searches and filters share.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "custom/model/operation_recorder.h"
#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/progress_dialog.h"
#include "text/ui/view.h"

class SearchTest : public EditorTest {
protected:
    static CQuenzEV& Window() { return *ActiveEditWindow(); }
    static std::string Text() { return std::string(Window().Text().View()); }
    static std::size_t DocumentCount() { return g_textTemplate->Documents().size(); }

    // Runs `act` the first time that a long run lets events through with its progress dialog up.
    void DuringProgress(std::function<void(QDialog&)> act) {
        auto* timer = new QTimer(&MainFrame());
        ::QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* progress = dynamic_cast<ProgressDialog*>(window)) {
                    timer->stop();
                    return act(*progress);
                }
            }
        });
        timer->start(0);
    }

    // The entries of every list of `window`, in the order of the lists.
    static QStringList ListedTexts(const QWidget& window) {
        QStringList texts;
        for (const QListWidget* list : window.findChildren<QListWidget*>()) {
            for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        }
        return texts;
    }

    static void Record(const std::function<void()>& act) {
        g_operationRecorder.StartRecording();
        act();
        g_operationRecorder.StopRecording();
    }
};
