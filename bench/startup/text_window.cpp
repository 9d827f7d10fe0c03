// The least that a Qt program must do to show a text to edit: menus, a toolbar with a field, a
// text with one line and a status bar, all of which read the font configuration and draw text.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Open...");
    file->addAction("E&xit", &window, &QWidget::close);
    window.menuBar()->addMenu("&Edit")->addAction("&Undo");
    QToolBar* bar = window.addToolBar("Standard");
    bar->addAction("Open");
    bar->addWidget(new QLineEdit);
    window.setCentralWidget(new QPlainTextEdit("The first line of a text."));
    window.statusBar()->showMessage("Ready");
    window.showMaximized();
    return QApplication::exec();
}
