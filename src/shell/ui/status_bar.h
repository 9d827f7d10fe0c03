// The status bar: prompts and progress at the left, then the caret's place and the modes.
#pragma once

#include <QStatusBar>
#include <array>

class StatusPane;

enum class Pane { Message, Line, Column, ColumnLow, Code, LineEnd, Overwrite, ReadOnly, Recorder };

class CMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CMainStatusBar(QWidget* parent);

    // Repaints the pane only when its text changes.
    void SetPaneTextCached(Pane pane, const QString& text);
    QString PaneText(Pane pane) const;
    // Fills the three position panes. Both numbers count from 1.
    void ShowPosition(int line, int column);

    // A label, then blocks 0..n after it, drawn at once in the message pane.
    void ShowProgressLabel(const QString& label);
    void ShowProgressBlock(int n);
    void ClearProgress();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusPane& PaneAt(Pane pane) const;

    std::array<StatusPane*, 8> panes_{};  // all but the message
    QString progressLabel_;
    int progressBlocks_ = 0;
};
