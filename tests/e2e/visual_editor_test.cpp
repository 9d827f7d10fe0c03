/*
 * Drives the Japanese program through one long session: type a page, format it, replace a word,
 * save it, open it again and change it. The steps build on each other, as each selection relies on
 * where the cursor was left. Each dialog is awaited before keys go to it, and the main window
 * before typing goes on.
 */
#include "support/bytes.h"
#include "support/desktop/desktop.h"

namespace {

// Builds the key name from the code in hexadecimal, so 日 becomes "U65e5".
QString KeyName(QChar character) {
    return 'U' + QString::number(character.unicode(), 16);
}

class VisualEditorJourney : public DesktopTest {
protected:
    // A character without a key is typed through a key that is bound only for a moment, which a
    // busy program misses. So these get the keys from F13 on.
    void GiveKeysTo(const QString& characters) {
        QString keys;
        int number = 13;
        for (const QChar character : characters) {
            keys += QString("key <FK%1> {[%2]};").arg(number++).arg(KeyName(character));
        }
        const QString keymap = R"(xkb_keymap {
            xkb_keycodes { include "evdev" };
            xkb_types { include "complete" };
            xkb_compat { include "complete" };
            xkb_symbols { include "pc+us" %1 };
        };)";
        Home().Write("keymap", keymap.arg(keys).toStdString());
        // The shell is needed to expand $DISPLAY.
        Run("sh", {"-c", "xkbcomp -w 0 keymap $DISPLAY"});
    }
    void TypeJapanese(const QString& text) {
        for (const QChar character : text) Keys(KeyName(character));
    }

    // Opens a dialog with `keys`, and waits for it to have the focus.
    void OpenDialog(const QString& keys, const QString& title) {
        Keys(keys);
        WaitForWindow(title);
    }
    void BackToPage(const QString& keys) { OpenDialog(keys, "Qiv Varno"); }
};

TEST_F(VisualEditorJourney, APageIsWrittenSavedAsEucAndOpenedAgain) {
    GiveKeysTo("日本語と二再");
    Launch(Program::Japanese);
    OpenDialog("alt+f n", "新規作成");
    BackToPage("Down Down Down Return");
    TypeJapanese("日本語と");
    Keys("space t e x t Return o n e Return t w o");

    // Selects the first three characters, 日本語, which end up in bold.
    OpenDialog("ctrl+Home shift+Right shift+Right shift+Right alt+a c", "文字");
    BackToPage("Tab Tab Tab space Return");
    // Four steps back from the line end select "text", the words of the link.
    OpenDialog("End shift+Left shift+Left shift+Left shift+Left alt+a l", "リンク");
    Keys("alt+t");
    Type("a b.html");
    BackToPage("Return");
    // Selects from "one" to the end, so that both lines become list items.
    Keys("Down Home ctrl+shift+End alt+a b u");

    OpenDialog("alt+e e", "置換");
    Keys("t w o Tab");
    TypeJapanese("二");
    BackToPage("Tab Tab Tab Tab space Escape");

    OpenDialog("alt+f a", "名前を付けて保存");
    Type("page");
    BackToPage("alt+c End alt+n Return");
    // The expected page is written in UTF-8 and converted; `added` is what stands before the bold
    // text.
    const auto file = [](const std::string& added) {
        return Iconv("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>\r\n" + added +
                         "<B>日本語</B>と <A HREF=\"a b.html\">text</A><BR>"
                         "<UL><LI>one<BR><LI>二</UL></BODY></HTML>",
                     "UTF-8", "EUC-JP");
    };
    WaitForFile("page.html", file(""));

    OpenDialog("alt+f c alt+f o", "開く");
    Type("page.html");
    BackToPage("alt+u End Up alt+n Return");
    // The page has to be loaded before typing, or the character would miss it.
    WaitForWindow("page.html");
    // The cursor is at the start of the opened page, so 再 and its line break come first.
    TypeJapanese("再");
    Keys("Return alt+f s");
    WaitForFile("page.html", file("再<BR>"));
    Keys("alt+f x");
    ExpectCleanExit();
}

}  // namespace
