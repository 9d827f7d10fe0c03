#include "platform/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/qt_text.h"
#include "res/strings.h"

namespace {

int g_beepCount = 0;
OneCommand* g_command = nullptr;
QPointer<QWidget> g_mainWindow;

QMessageBox::StandardButtons StandardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// A short text makes a narrow box, whose window manager would cut its caption short.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // The window's icon and its three buttons share the title bar.
    const int titleBarRoom = 10 * QFontMetrics(titleFont).height();
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Qt wraps a wide text at half the screen, and Japanese, which has no blanks, anywhere in a word.
// A line that the screen can hold keeps to one line.
void KeepLinesWhole(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QScreen* screen = box.screen();
    if (label == nullptr || screen == nullptr) return;
    // Qt's own limit for a box, less the room of the icon and the margins.
    const int screenWidth = screen->availableGeometry().width();
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int labelLimit = boxLimit - 12 * label->fontMetrics().averageCharWidth();
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // One pixel more, or the measure of a line may round below what wrapping takes.
    if (widest < labelLimit) label->setMinimumWidth(widest + 1);
}

Answer ShowBox(QMessageBox::Icon icon, const QString& text, Buttons buttons,
               const QString& caption = Tr(Str::AppTitle)) {
    QMessageBox box(icon, caption, text, StandardButtons(buttons), DialogOwner());
    // The text may hold a file's name, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(Tr("&Cancel", "キャンセル(&C)"));
    MakeRoomForCaption(box, caption);
    KeepLinesWhole(box, text);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    QGuiApplication::restoreOverrideCursor();
    switch (pressed) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace

Answer ShowMessage(const Message& message, Buttons buttons) {
    if (message == Str::MemoryInsufficient) {
        return ShowBox(QMessageBox::Critical, Tr(message), Buttons::Ok);
    }
    return ShowMessage(Tr(message), buttons);
}

Answer ShowMessage(const QString& text, Buttons buttons) {
    return ShowBox(buttons == Buttons::Ok ? QMessageBox::Warning : QMessageBox::Question, text,
                   buttons);
}

Answer ShowFileMessage(const Message& message, const std::string& path) {
    const QString text = Tr(message);
    return ShowMessage(text.contains("%1") ? text.arg(FromPath(path)) : text);
}

OneCommand::OneCommand() : outer_(std::exchange(g_command, this)) {}

OneCommand::~OneCommand() {
    g_command = outer_;
}

Answer ShowOncePerCommand(const Message& message) {
    if (g_command != nullptr) {
        if (std::ranges::find(g_command->shown_, message.id) != g_command->shown_.end())
            return Answer::Ok;
        g_command->shown_.push_back(message.id);
    }
    return ShowMessage(message);
}

Answer ShowCaptionedMessage(const QString& caption, const QString& text, Buttons buttons) {
    return ShowBox(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, text,
                   buttons, caption);
}

void Beep() {
    ++g_beepCount;
    QApplication::beep();
}

int BeepCount() {
    return g_beepCount;
}

bool CheckFreeMemory(std::size_t bytes) {
    // Volatile, or the compiler drops an allocation that is never used.
    void* volatile block = std::malloc(bytes);
    const bool available = block != nullptr;
    std::free(block);
    if (!available) ShowMessage(Str::MemoryInsufficient);
    return available;
}

bool PumpMessages() {
    QCoreApplication::processEvents();
    return g_mainWindow != nullptr;
}

QWidget* DialogOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : g_mainWindow.data();
}

void SetMainWindow(QWidget* window) {
    g_mainWindow = window;
}

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}
