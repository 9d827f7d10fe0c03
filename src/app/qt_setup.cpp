#include "app/qt_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>
#include <clocale>

#include "app/usage.h"
#include "platform/command_widgets.h"
#include "platform/fonts.h"

void SetUpQt() {
    // Qt has just taken the user's locale; dates in templates and numbers in files do not follow
    // it.
    std::setlocale(LC_TIME, "C");
    std::setlocale(LC_NUMERIC, "C");

    QApplication::setApplicationVersion(kProgramVersion);
    QApplication::setDesktopFileName(g_englishMode ? "varno" : "varno-ja");
    QApplication::setWindowIcon(NamedIcon("varno"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt spreads a tall fill or a long line over the threads of its pool, a few rows to each, and
    // wakes a thread for each part. For fills no larger than a window the waking costs the
    // window's thread more than the spreading saves, so one thread takes the parts in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (g_englishMode) return;

    // Qt's own texts that are no translations, such as the kinds of files, follow the locale.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

QString ProgramFamily() {
    return g_englishMode ? QString() : DisplayFamily(TableLogFont(TableFace::PGothic, 0));
}

void UseProgramFont() {
    const QString family = ProgramFamily();
    if (family.isEmpty() || QApplication::font().family() == family) return;
    QFont font = QApplication::font();
    font.setFamily(family);
    UseFaceHints(font);
    QApplication::setFont(font);
}
