/*
 * Builds the text that `main` prints for a help or version request before it creates the
 * `QApplication`. `AskedText` picks the text by the parsed request, and for help fills the
 * command's name into the usage phrase of the built language. An empty result tells `main` to go
 * on and open the editor.
 */
#include "app/usage.h"

#include "base/language.h"

// A const pointer at namespace scope is local to its source file by default; the `extern`
// declaration in the header is what lets `SetUpQt` use this one too.
const char* const kProgramVersion = VARNO_VERSION;

namespace {

// Every switch is shown in a form that the command line takes as it stands.
constexpr Phrase kUsage{
    "Usage: %1 [/A=cabinet] [/L=line] [/C=column] [file]\n"
    "       %1 --desktop file...\n"
    "\n"
    "Opens the file, or the documents of the cabinet, in a new window of the editor.\n"
    "\n"
    "  /A=cabinet   take the settings and documents of this cabinet file\n"
    "               (else the last one used, or %1.cab beside the program)\n"
    "  /L=line      put the caret on this line of the file, counted from 1\n"
    "  /C=column    and in this column, counted from 1\n"
    "  file         the file to open; the words after it belong to its name,\n"
    "               so the switches come first\n"
    "  --desktop    open each file that follows, in the running editor if there is one\n"
    "  --help       show this text and end\n"
    "  --version    show the version and end\n"
    "\n"
    "A switch may start with \"-\" in place of \"/\". Its value follows without a blank; the\n"
    "\"=\" may be left out unless the value holds a \"/\": /L12 and -l=12 are the same.\n"
    "An argument that names an existing file is the file.\n",

    "使い方: %1 [/A=キャビネット] [/L=行] [/C=桁] [ファイル]\n"
    "        %1 --desktop ファイル...\n"
    "\n"
    "ファイル、またはキャビネットの文書を、エディタの新しいウィンドウで開きます。\n"
    "\n"
    "  /A=キャビネット  このキャビネットファイルの設定と文書を使います\n"
    "                   (省略すると前回のもの、またはプログラムと同じ場所の %1.cab)\n"
    "  /L=行            ファイルのこの行 (1 から数えます) にキャレットを置きます\n"
    "  /C=桁            キャレットを置く桁 (1 から数えます)\n"
    "  ファイル         開くファイル。後に続く語も名前の一部なので、スイッチは前に書きます\n"
    "  --desktop        続くファイルをすべて開きます。実行中のエディタがあればそこで開きます\n"
    "  --help           この説明を表示して終了します\n"
    "  --version        バージョンを表示して終了します\n"
    "\n"
    "スイッチは \"/\" の代わりに \"-\" でも始められます。値は空白を空けずに続けます。値に\n"
    "\"/\" を含まなければ \"=\" は省けます: /L12 と -l=12 は同じです。\n"
    "存在するファイルを指す引数はファイルとみなします。\n"};

// Replaces each `%1`, however many there are. The search resumes behind the inserted value, so a
// value that itself held `%1` would be neither expanded again nor loop forever. With "varno",
// "%1.cab" becomes "varno.cab".
std::string Replaced(std::string text, const std::string& value) {
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at)) {
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

}  // namespace

std::string AskedText(CommandLine::Asked asked) {
    switch (asked) {
        case CommandLine::Asked::Window:
            return {};
        case CommandLine::Asked::Usage:
            // The same two names serve as the desktop file name in `SetUpQt`; a renamed command
            // has to change in both places.
            return Replaced(kUsage.Text(), g_englishMode ? "varno" : "varno-ja");
        case CommandLine::Asked::Version:
            // The first operand must be a `std::string`, since two plain C strings cannot be
            // joined with `+`.
            return std::string("Qiv Varno ") + kProgramVersion + "\n";
    }
    // The switch has no default, so a compiler can warn of an enumerator without a case; this
    // return covers a value that matches none.
    return {};
}
