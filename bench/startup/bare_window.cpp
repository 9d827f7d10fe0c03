/*
 * Shows an empty maximized main window and runs until the event loop ends.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
