// The methods by which other programs drive the active text window.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include "base/command_ids.h"

class CQuenzEV;

// Whether the program is in the middle of something that a call from outside must not disturb: a
// command, a playback, a long run, a dialog or a menu.
bool IsProgramBusy();

// Without a text window, and while the program is busy, a method that would change a document or a
// window does nothing and returns false. One without a result answers "VARNO.AUTOINT.Busy" in the
// second case, so that its caller can try again. Columns and rows count from 0.
class CAutoInt : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "VARNO.AUTOINT")

public:
    using QObject::QObject;

public slots:
    // 0 Home, 1 End, 2 Page Up, 3 Page Down, 4 Right, 5 Left, 6 Down, 7 Up, 16 and 17 the start and
    // the end of the text; anything else is Home.
    void MoveCaret(int how);
    bool IsInsertMode();
    void SetInsertMode(bool insert);
    bool IsTabToSpaceMode();
    void SetTabToSpaceMode(bool spaces);
    int GetColumnPos();
    int GetColumnBasePos();
    int GetLinePos();
    int GetTabColumnCount();
    // The first byte times 65,536, plus the second byte of a pair.
    int GetChar();
    void HideCaret();
    void Undo();
    void Redo();
    void SetCaretPos(int column, int row);
    void ReplaceTabWithSpace();
    void ShowCaret();
    void SetThickCaretMode(bool thick);
    bool IsThickCaretMode();
    // The bytes in the character at the caret; 0 without one.
    int GetCharType();
    // `length` counts bytes in the document's code page.
    void InsertString(const QString& text, int length);
    bool SetColumnCount(int columns);
    bool FileNew();
    bool FileOpen(const QString& path);
    bool FileSave();
    bool FileSaveAs(const QString& path);
    bool FileClose();
    void Exit();
    void DeleteString();
    void ResetSelection();
    void ToggleMarkedLine();
    void NextMarkedLine();
    void PrevMarkedLine();
    void ResetAllMarkedLine();
    void ToggleMarkedWord();
    void NextMarkedWord();
    void PrevMarkedWord();
    void ResetAllMarkedWord();
    void PlayOperation(const QString& name);

private:
    // For the methods without a result. Each sends the error when the program is busy.
    bool Admit();
    CQuenzEV* FreeWindow();
    void SendToWindow(Cmd id);
};
