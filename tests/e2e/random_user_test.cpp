// A person who does anything at all to the real program, with real keys and clicks, while a script
// calls its automation methods. The run fails when the program ends unasked or cannot end, when a
// sanitizer speaks, when the program leaves the bus unanswered for 20 s, or when its memory passes
// a bound; it then prints the seed and the last actions.
//
// VARNO_RANDOM_SECONDS is the length of the run (60 s); --gtest_random_seed=N plays another run, an
// even seed with the Japanese program and an odd one with the English. VARNO_RANDOM_KEEP names a
// folder that receives the home and a picture of the screen of a failed run; VARNO_RANDOM_TRACE
// prints every action as it is done.
//
// It runs in both builds: the sanitizers see what our code does to freed memory, but Qt's code is
// not theirs, and its use of freed memory corrupts the heap of the optimised build, where glibc
// ends the program. The stack of that end comes from the core, in the home.
//
// The program runs as nobody, in a session of its own: a file dialog that wanders off can then
// change nothing outside the home, and every tool that it starts ends with the run. The tools that
// it can find are a few harmless ones, and there is no printer.
#include <errno.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "support/bytes.h"
#include "support/desktop/desktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;
constexpr int kDefaultSeconds = 60;
constexpr long kMemoryLimitKb = 3L << 20;
constexpr int kHangMs = 20'000;
constexpr long long kBusyLimitMs = 120'000;
// A tool that runs longer is ended, so that one that writes without end does not hold a processor.
constexpr int kToolSeconds = 30;
constexpr auto kExitPatience = 90s;
constexpr std::size_t kActionsShown = 60;

int EnvironmentNumber(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

// What a person types; none of it names a program outside the tools' folder, nor a place outside
// the home.
// clang-format off
const QStringList kTexts = {
    "", "0", "1", "3", "12", "80", "250", "99999", "-1", "a", "e", "x y",
    "text.txt", "big.txt", "lf.txt", "euc.txt", "bytes", "tags.html", "page.html", "other.cab",
    "mark", "keys", "*.txt", "*.*", "漢字", "ｶﾞ", "[a-z]+", ".*", "$n", "/* (", "\\", "<B>x</B>",
    "echo hello", "cat big.txt", "ls -l", "sleep 2", "yes | head -c 3000000",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};
// clang-format on
// A tool that never ends on its own.
const QString kEndlessTool = "yes";

const QStringList kKeys = {
    "Left",   "Right",     "Up",  "Down",   "Home",   "End",   "Prior", "Next", "Insert",
    "Delete", "BackSpace", "Tab", "Return", "Escape", "space", "a",     "z",    "1",
    "F2",     "F3",        "F4",  "F5",     "F6",     "F7",    "F8",    "F9",   "F10",
    "F11",    "F12",       "c",   "v",      "x",      "f",     "g",     "n",    "o",
    "p",      "r",         "s",   "y",      "0",      "9",     "F1",    "Menu", "w"};
const QStringList kModifiers = {"", "", "", "ctrl+", "ctrl+", "shift+", "ctrl+shift+", "alt+"};
// The mnemonics of the menu bar, and of the items that the roads below aim at.
const QStringList kMenuLetters = {"f", "e", "v", "a", "t", "o", "p", "w", "h"};
const QStringList kFindBoxKeys = {
    "Return", "Escape", "ctrl+a",       "ctrl+x",      "ctrl+c",       "ctrl+v", "ctrl+z",
    "ctrl+r", "Delete", "shift+Insert", "ctrl+Insert", "shift+Delete", "Down",   "alt+Down"};

// The automation methods, with the types of their arguments: p is a path in the home.
// clang-format off
constexpr std::pair<const char*, const char*> kMethods[] = {
    {"MoveCaret", "i"}, {"IsInsertMode", ""}, {"SetInsertMode", "b"}, {"IsTabToSpaceMode", ""},
    {"SetTabToSpaceMode", "b"}, {"GetColumnPos", ""}, {"GetColumnBasePos", ""},
    {"GetLinePos", ""}, {"GetTabColumnCount", ""}, {"GetChar", ""}, {"HideCaret", ""},
    {"Undo", ""}, {"Redo", ""}, {"SetCaretPos", "ii"}, {"ReplaceTabWithSpace", ""},
    {"ShowCaret", ""}, {"SetThickCaretMode", "b"}, {"IsThickCaretMode", ""}, {"GetCharType", ""},
    {"InsertString", "si"}, {"SetColumnCount", "i"}, {"FileNew", ""}, {"FileOpen", "p"},
    {"FileSave", ""}, {"FileSaveAs", "p"}, {"FileClose", ""}, {"DeleteString", ""},
    {"ResetSelection", ""}, {"ToggleMarkedLine", ""}, {"NextMarkedLine", ""},
    {"PrevMarkedLine", ""}, {"ResetAllMarkedLine", ""}, {"ToggleMarkedWord", ""},
    {"NextMarkedWord", ""}, {"PrevMarkedWord", ""}, {"ResetAllMarkedWord", ""},
    {"PlayOperation", "s"}, {"Exit", ""}};
// clang-format on
// The methods that answer "Busy" while a dialog is open or a command runs.
const QStringList kRefusedWhenBusy = {
    "MoveCaret",      "SetInsertMode",      "SetTabToSpaceMode",   "Undo",
    "Redo",           "SetCaretPos",        "ReplaceTabWithSpace", "InsertString",
    "DeleteString",   "ResetSelection",     "ToggleMarkedLine",    "NextMarkedLine",
    "PrevMarkedLine", "ResetAllMarkedLine", "ToggleMarkedWord",    "NextMarkedWord",
    "PrevMarkedWord", "ResetAllMarkedWord", "PlayOperation"};
constexpr int kNumbers[] = {-2147483647 - 1, -1, 0, 1, 2, 4, 7, 10, 16, 17, 80, 250, 251, 100000};

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class List>
    const auto& AnyOf(const List& list) {
        return *(std::begin(list) + Below(static_cast<int>(std::ssize(list))));
    }

private:
    std::mt19937 engine_;
};

// The last things done, by the person and by the script, in the order in which they were done.
class ActionLog {
public:
    void Add(const std::string& who, const std::string& what) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        const std::scoped_lock lock(mutex_);
        lines_.push_back(QString::asprintf("%8.2f %-6s ", seconds, who.c_str()).toStdString() +
                         what);
        if (trace_) std::printf("%s\n", lines_.back().c_str());
        if (lines_.size() > kActionsShown) lines_.pop_front();
    }
    std::string Lines() const {
        const std::scoped_lock lock(mutex_);
        std::string all;
        for (const std::string& line : lines_) all += line + '\n';
        return all;
    }

private:
    const Clock::time_point start_ = Clock::now();
    const bool trace_ = qEnvironmentVariableIsSet("VARNO_RANDOM_TRACE");
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

// The X window with the focus, and its size.
struct Window {
    QString id;
    QString title;
    int width = 0;
    int height = 0;
};

class RandomDesktopUser : public DesktopTest {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as nobody";
        program_ = seed_ % 2 == 0 ? Program::Japanese : Program::English;
        WriteFixtures();
        busAddress_ = StartOpenBus();
        editorEnvironment_ = EditorEnvironment();
    }

    void TearDown() override {
        stop_ = true;
        if (editor_ != nullptr) {
            EndTools();
            editor_->waitForFinished();
        }
        JoinScript();
        editor_.reset();
    }

    // Nothing outside the home, and one fixture of each kind that the program opens.
    void WriteFixtures() {
        const std::string text = Repeat(
            Sjis("\tint a(漢字、) { /* ｶﾞ */ } // e\r\n" + Repeat("word ", 25) + "\r\n\r\n"), 20);
        const std::string page = Sjis(
            "<HTML><BODY>表 <B>bold</B> <A HREF=\"a\">link</A><BR>\r\n<UL><LI>x</UL>"
            "<TABLE><TR><TD>cell</TD></TR></TABLE></BODY></HTML>");
        Home().Write("text.txt", text);
        Home().Write("big.txt", Repeat(text, 12));
        Home().Write("lf.txt", "one\ntwo\n\tthree\n");
        Home().Write("euc.txt", Iconv("表示\n漢字\n", "UTF-8", "EUC-JP"));
        Home().Write("bytes", std::string("\0\1\2\xFF\x81\x40 binary\r\n\0\0", 16));
        Home().Write("tags.html", page);
        Home().Write("page.html", page);
        // Typed text, a Right with Shift, Cut, a search with the find box, and a command that
        // replays as Read Only.
        const std::string records = Le32({272, 0, 3}) + "abc" + Le32({20, 1, 0}) +
                                    Le32({256, 14, 0}) + Le32({305, 1, 2}) + Nul("a") +
                                    Le32({512, 99, 0});
        Home().Write("bin/keys.mac", Le32({17, std::ssize(records), 5, 200}) + Nul("") + records);
        const std::string typed = Le32({272, 0, 2}) + "<>";
        Home().Write("bin/mark.mac", Le32({17, std::ssize(typed), 1, 200}) + Nul("") + typed);

        // The tools that the program can find.
        const std::filesystem::path tools = Home().Path("tools");
        std::filesystem::create_directories(tools);
        for (const char* name : {"sh", "echo", "cat", "ls", "sleep", "head", "yes", "true", "wc"}) {
            std::filesystem::create_symlink(std::filesystem::path("/bin") / name, tools / name);
        }
        const QString supp = QString::fromLocal8Bit(qgetenv("LSAN_OPTIONS")).section('=', 1);
        if (!supp.isEmpty()) QFile::copy(supp, QString::fromStdString(Home().Path("leaks.supp")));
        Run("chown", {"-R", QString("%1:%1").arg(kNobody), QString::fromStdString(Home().Path())});
    }

    // The desktop's own bus lets in only root; this one lets in the program, which is nobody.
    QString StartOpenBus() {
        Home().Write("bus.conf", R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=)" + Home().Path() +
                                     R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        QProcess& bus =
            Spawn("dbus-daemon", {"--config-file=bus.conf", "--nofork", "--print-address"});
        WaitUntil("the bus", [&] { return bus.waitForReadyRead(20) || bus.canReadLine(); });
        return bus.readLine().trimmed();
    }

    QProcessEnvironment EditorEnvironment() {
        QProcessEnvironment environment = Environment();
        const QString home = QString::fromStdString(Home().Path());
        environment.insert("PATH", home + "/tools");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
        environment.insert("CUPS_SERVER", home + "/no-printer");
        environment.insert("ASAN_OPTIONS", "handle_abort=1:detect_stack_use_after_return=0");
        environment.insert("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
        environment.insert("LSAN_OPTIONS", "suppressions=" + home + "/leaks.supp");
        for (const char* symbolizer : {"/usr/bin/llvm-symbolizer-16", "/usr/bin/llvm-symbolizer"}) {
            if (QFileInfo::exists(symbolizer)) {
                environment.insert("ASAN_SYMBOLIZER_PATH", symbolizer);
                break;
            }
        }
        return environment;
    }

    void LaunchEditor() {
        pid_ = 0;
        const QString log =
            QString::fromStdString(Home().Path("")) + QString("editor-%1.log").arg(++launches_);
        logPath_ = log.toStdString();
        logRead_ = 0;
        editor_ = std::make_unique<QProcess>();
        editor_->setProcessEnvironment(editorEnvironment_);
        editor_->setWorkingDirectory(QString::fromStdString(Home().Path()));
        editor_->setStandardOutputFile(QProcess::nullDevice());
        editor_->setStandardErrorFile(log);
        editor_->setChildProcessModifier([] {
            setsid();
            // A crash leaves its core in the home, for its stack.
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &unlimited);
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
                _exit(127);
            }
        });
        programPath_ = Install(program_);
        editor_->start(programPath_, {});
        ASSERT_TRUE(editor_->waitForStarted());
        log_.Add("driver", "launch " + std::to_string(launches_));
        WaitForWindow("Qiv Varno : ");
        mainWindow_ =
            QString::fromStdString(Xdo({"search", "--onlyvisible", "--name", "^Qiv Varno : "}))
                .section('\n', 0, 0);
        pid_ = editor_->processId();
        session_ = pid_;
        freeAtMs_ = Milliseconds();
    }

    // Runs an X client to its end and returns what it printed; a failure prints nothing.
    std::string Xdo(const QStringList& arguments, const QString& program = "xdotool") {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        if (!process.waitForFinished(10'000)) {
            process.kill();
            process.waitForFinished();
            return "";
        }
        return process.readAllStandardOutput().toStdString();
    }

    Window Focus() {
        const QStringList lines =
            QString::fromStdString(
                Xdo({"-c",
                     "w=$(xdotool getwindowfocus) && echo $w && xdotool getwindowname $w "
                     "&& xwininfo -id $w | sed -n 's/^  \\(Width\\|Height\\): //p'"},
                    "sh"))
                .split('\n');
        if (lines.size() < 4) return {};
        return {lines[0], lines[1], lines[2].toInt(), lines[3].toInt()};
    }

    // X key names, such as "alt+f x".
    void Keys(const QString& keys) {
        log_.Add("keys", keys.toStdString());
        Xdo(QStringList{"key", "--delay", "30"} + keys.split(' ', Qt::SkipEmptyParts));
    }
    void Type(const QString& text) {
        log_.Add("type", text.left(40).toStdString());
        Xdo({"type", "--delay", "12", "--", text});
    }
    // At a point of the window, with a button: 1 left, 3 right, 4 and 5 the wheel.
    void Click(const Window& window, int x, int y, int button = 1, int times = 1) {
        log_.Add("click", QString("%1 at %2,%3 button %4 x%5")
                              .arg(window.title.left(30))
                              .arg(x)
                              .arg(y)
                              .arg(button)
                              .arg(times)
                              .toStdString());
        Xdo({"mousemove", "--window", window.id, QString::number(x), QString::number(y), "click",
             "--repeat", QString::number(times), "--delay", "60", QString::number(button)});
    }
    void Drag(const Window& window, QPoint from, QPoint to, const QString& modifier) {
        log_.Add("drag", QString("%1,%2 to %3,%4 %5")
                             .arg(from.x())
                             .arg(from.y())
                             .arg(to.x())
                             .arg(to.y())
                             .arg(modifier)
                             .toStdString());
        QStringList arguments{"mousemove", "--window", window.id, QString::number(from.x()),
                              QString::number(from.y())};
        if (!modifier.isEmpty()) arguments += {"keydown", modifier};
        arguments += {"mousedown",
                      "1",
                      "mousemove",
                      "--window",
                      window.id,
                      QString::number(to.x()),
                      QString::number(to.y()),
                      "mouseup",
                      "1"};
        if (!modifier.isEmpty()) arguments += {"keyup", modifier};
        Xdo(arguments);
    }

    QString AnyText() {
        if (dice_.Chance(2)) return kEndlessTool;
        return dice_.AnyOf(kTexts);
    }
    QString AnyKey() { return dice_.AnyOf(kModifiers) + dice_.AnyOf(kKeys); }

    // Down some rows of an open menu, into a submenu at times, and choose or leave.
    QString MenuWalk(bool choose) {
        QString keys;
        for (int i = dice_.Below(10); i > 0; --i) keys += "Down ";
        if (dice_.Chance(25)) {
            keys += "Right ";
            for (int i = dice_.Below(6); i > 0; --i) keys += "Down ";
        }
        return keys + (choose ? "Return" : "Escape");
    }

    void ActOnMainWindow(const Window& window) {
        const int w = std::max(window.width, 200);
        const int h = std::max(window.height, 200);
        const QPoint inText(dice_.Below(w), 60 + dice_.Below(std::max(h - 120, 1)));
        const int road = dice_.Below(100);
        if (road < 22) {
            Keys(AnyKey());
        } else if (road < 32) {
            Type(AnyText());
        } else if (road < 42) {
            Keys("alt+" + dice_.AnyOf(kMenuLetters) + ' ' + MenuWalk(dice_.Chance(85)));
        } else if (road < 47) {
            Click(window, dice_.Below(std::min(w, 560)), 8);
            if (dice_.Chance(80)) {
                Click(window, dice_.Below(std::min(w, 700)), 20 + dice_.Below(400));
            } else {
                Keys("Escape");
            }
        } else if (road < 53) {
            Click(window, dice_.Below(std::min(w, 560)), 34);
        } else if (road < 61) {
            Click(window, inText.x(), inText.y(), 3);
            if (dice_.Chance(15)) {
                Keys("Escape");
            } else if (dice_.Chance(50)) {
                Keys(MenuWalk(true));
            } else {
                Click(window, inText.x() + 10 + dice_.Below(100), inText.y() + dice_.Below(160));
            }
        } else if (road < 69) {
            if (dice_.Chance(50)) {
                Click(window, 215 + dice_.Below(130), 34);
            } else {
                Keys("ctrl+f");
            }
            if (dice_.Chance(70)) Type(AnyText());
            QString keys;
            for (int i = 1 + dice_.Below(3); i > 0; --i) keys += dice_.AnyOf(kFindBoxKeys) + ' ';
            Keys(keys);
        } else if (road < 79) {
            const int kind = dice_.Below(6);
            if (kind == 0) {
                Drag(window, inText, {dice_.Below(w), 60 + dice_.Below(std::max(h - 120, 1))},
                     dice_.AnyOf(QStringList{"", "", "shift", "ctrl"}));
            } else if (kind == 1) {
                Click(window, inText.x(), inText.y(), 4 + dice_.Below(2), 1 + dice_.Below(5));
            } else {
                Click(window, inText.x(), inText.y(), 1, 1 + dice_.Below(3) / 2 + kind / 5);
            }
        } else if (road < 83) {
            if (dice_.Chance(60)) {
                Click(window, dice_.Below(w), h - 30);
            } else {
                Keys(dice_.AnyOf(QStringList{"ctrl+Tab", "ctrl+F6", "F6", "ctrl+shift+Tab"}));
            }
        } else if (road < 85) {
            Keys("alt+p " + dice_.AnyOf(QStringList{"r", "r", "p", "s", "l"}));
        } else if (road < 90) {
            Habit();
        } else if (road < 93) {
            Keys(dice_.AnyOf(QStringList{"ctrl+o", "ctrl+o", "alt+f n", "alt+f a"}));
        } else if (road < 97) {
            Keys(dice_.AnyOf(QStringList{"alt+f c", "ctrl+F4", "alt+f e", "alt+f l"}));
        } else if (road < 99) {
            Keys("alt+t " + dice_.AnyOf(QStringList{"r", "r", "e", "Down Down Down Return"}));
        } else if (dice_.Chance(20)) {
            Keys("alt+f x");
        }
    }

    // What a person does often, some of it through a dialog, which needs a moment to come up.
    void Habit() {
        const int habit = dice_.Below(program_ == Program::Japanese ? 9 : 7);
        const auto inDialog = [&](const QString& opening, const QString& then) {
            Keys(opening);
            std::this_thread::sleep_for(700ms);
            Type(dice_.AnyOf(
                QStringList{"big.txt", "text.txt", "tags.html", "page.html", "bytes", "euc.txt"}));
            Keys(then);
        };
        if (habit == 0) {
            Keys("ctrl+Home ctrl+shift+End");
        } else if (habit == 1) {
            Keys("shift+Down shift+Down shift+Down shift+End");
        } else if (habit == 2) {
            Keys("ctrl+c ctrl+End ctrl+v ctrl+v");
        } else if (habit == 3) {
            inDialog("ctrl+o", "Return");
        } else if (habit == 4) {
            Keys("alt+p r");
            for (int i = dice_.Below(6); i > 0; --i) Keys(AnyKey());
            Keys("alt+p r alt+p p");
        } else if (habit == 5) {
            Keys("alt+e " + dice_.AnyOf(QStringList{"t", "c", "p", "l", "u", "r"}));
        } else if (habit == 6) {
            Keys("alt+o " + dice_.AnyOf(QStringList{"c", "u", "f", "Return"}));
        } else if (habit == 7) {
            Keys("alt+f n");
            std::this_thread::sleep_for(700ms);
            Keys("Down Down Down Return");
        } else {
            inDialog("alt+f o", "alt+u End Up alt+n Return");
        }
    }

    void ActOnDialog(const Window& window) {
        const int road = dice_.Below(100);
        if (stuck_ > 40 && dice_.Chance(50)) {
            Keys(dice_.AnyOf(QStringList{"Escape", "alt+F4", "Return"}));
        } else if (road < 24) {
            Keys(dice_.AnyOf(QStringList{"Tab", "Tab", "shift+Tab", "Up", "Down", "Left", "Right",
                                         "space", "Home", "End", "Prior", "Next"}));
        } else if (road < 40) {
            Type(AnyText());
        } else if (road < 48) {
            Keys("alt+" + QString(QChar('a' + dice_.Below(26))));
        } else if (road < 68) {
            const int button = dice_.Chance(90) ? 1 : 3;
            Click(window, dice_.Below(std::max(window.width, 1)),
                  dice_.Below(std::max(window.height, 1)), button, dice_.Chance(10) ? 2 : 1);
            if (button == 3) Keys(dice_.Chance(50) ? "Escape" : "Down Return");
        } else if (road < 82) {
            Keys("Return");
        } else if (road < 94) {
            Keys("Escape");
        } else {
            Keys(AnyKey());
        }
    }

    void Step() {
        const Window window = Focus();
        if (window.id.isEmpty() || window.title.isEmpty()) {
            log_.Add("driver", "no focus");
            Xdo({"windowactivate", mainWindow_});
            return;
        }
        stuck_ = window.id == lastWindow_ ? stuck_ + 1 : 0;
        lastWindow_ = window.id;
        if (window.id == mainWindow_) {
            ActOnMainWindow(window);
        } else {
            ActOnDialog(window);
        }
    }

    // The script: random calls at random moments, each waited for.
    void Script(unsigned seed) {
        Dice dice(seed);
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, "script");
        const QString home = QString::fromStdString(Home().Path());
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + dice.Below(400)));
            if (pid_ == 0) continue;
            const auto& [name, types] = dice.AnyOf(kMethods);
            if (std::string_view(name) == "Exit" && !dice.Chance(3)) continue;
            QDBusMessage call =
                QDBusMessage::createMethodCall("VARNO.AUTOINT", "/AutoInt", "VARNO.AUTOINT", name);
            QVariantList arguments;
            for (const char* type = types; *type != '\0'; ++type) {
                if (*type == 'i') arguments << dice.AnyOf(kNumbers);
                if (*type == 'b') arguments << dice.Chance(50);
                if (*type == 's') arguments << dice.AnyOf(kTexts);
                if (*type == 'p') {
                    arguments << (dice.Chance(10) ? "" : home + '/' + dice.AnyOf(kTexts));
                }
            }
            call.setArguments(arguments);
            QStringList shown;
            for (const QVariant& argument : arguments) shown << argument.toString().left(30);
            log_.Add("script", QString("%1(%2)").arg(name, shown.join(", ")).toStdString());
            const Clock::time_point asked = Clock::now();
            const QDBusMessage reply = bus.call(call, QDBus::Block, 120'000);
            ++calls_;
            if (reply.errorName() == "VARNO.AUTOINT.Busy") {
                ++refused_;
            } else if (kRefusedWhenBusy.contains(name)) {
                const long long now = Milliseconds();
                longestBusyMs_ = std::max(longestBusyMs_.load(), now - freeAtMs_.exchange(now));
            }
            if (reply.type() == QDBusMessage::ErrorMessage && Clock::now() - asked >= 120s) {
                log_.Add("script", std::string(name) + " has had no answer for 2 minutes");
            }
        }
        QDBusConnection::disconnectFromBus("script");
    }

    // Asks the program a question every second, and weighs it. A program that answers, but refuses
    // every call for minutes, hangs in a loop of its own.
    void Watch() {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, "watch");
        while (!stop_) {
            std::this_thread::sleep_for(1s);
            const qint64 pid = pid_;
            if (pid == 0) continue;
            const Clock::time_point asked = Clock::now();
            const QDBusMessage reply =
                bus.call(QDBusMessage::createMethodCall("VARNO.AUTOINT", "/AutoInt",
                                                        "VARNO.AUTOINT", "IsInsertMode"),
                         QDBus::Block, kHangMs);
            // A program that ends as it is asked also leaves the question without an answer.
            if (reply.type() == QDBusMessage::ErrorMessage &&
                Clock::now() - asked >= std::chrono::milliseconds(kHangMs) && pid == pid_) {
                SetFault("a hang: no answer on the bus for 20 s");
            }
            if (Milliseconds() - freeAtMs_ > kBusyLimitMs && pid == pid_) {
                SetFault("a hang: every call refused as busy for 2 minutes");
            }
            QFile status(QString("/proc/%1/status").arg(pid));
            if (status.open(QIODevice::ReadOnly)) {
                const QByteArray text = status.readAll();
                const qsizetype at = text.indexOf("VmRSS:");
                const long kb = at < 0 ? 0 : text.mid(at + 6, 16).trimmed().split(' ')[0].toLong();
                peakKb_ = std::max(peakKb_.load(), kb);
                if (kb > kMemoryLimitKb) SetFault("runaway memory: " + std::to_string(kb) + " kB");
            }
            EndOldTools();
        }
        QDBusConnection::disconnectFromBus("watch");
    }

    long long Milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

    // The processes that the program started, with their age in seconds. A tool may run in a
    // session of its own, but it runs as nobody and keeps the home.
    std::vector<std::pair<pid_t, int>> Tools() const {
        std::vector<std::pair<pid_t, int>> tools;
        QProcess ps;
        ps.start("ps", {"-u", QString::number(kNobody), "-o", "pid=,etimes="});
        if (!ps.waitForFinished(5000)) return tools;
        const QByteArray home = "HOME=" + QByteArray::fromStdString(Home().Path()) + '\0';
        for (const QByteArray& line : ps.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() != 2) continue;
            const auto pid = static_cast<pid_t>(fields[0].toInt());
            QFile environment(QString("/proc/%1/environ").arg(pid));
            if (pid == pid_ || !environment.open(QIODevice::ReadOnly)) continue;
            if (('\0' + environment.readAll()).contains('\0' + home)) {
                tools.emplace_back(pid, fields[1].toInt());
            }
        }
        return tools;
    }

    void EndOldTools() {
        for (const auto& [pid, seconds] : Tools()) {
            if (seconds < kToolSeconds) continue;
            ::kill(pid, SIGKILL);
            log_.Add("driver", "ended tool " + std::to_string(pid));
        }
    }

    void SetFault(const std::string& fault) {
        const std::scoped_lock lock(faultMutex_);
        if (fault_.empty()) fault_ = fault;
    }
    std::string Fault() {
        const std::scoped_lock lock(faultMutex_);
        return fault_;
    }

    void StartScript() {
        stop_ = false;
        script_ = std::thread([this] { Script(seed_ * 7919U + 1); });
        watch_ = std::thread([this] { Watch(); });
    }
    void JoinScript() {
        if (script_.joinable()) script_.join();
        if (watch_.joinable()) watch_.join();
    }

    // What the sanitizers or Qt printed since the last look.
    std::string NewReports() {
        QFile log(QString::fromStdString(logPath_));
        if (!log.open(QIODevice::ReadOnly) || !log.seek(logRead_)) return "";
        const QByteArray added = log.readAll();
        logRead_ += added.size();
        for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                 "runtime error:", "ERROR: UndefinedBehaviorSanitizer"}) {
            if (added.contains(sign)) return sign;
        }
        return "";
    }

    bool Ended() { return editor_->state() == QProcess::NotRunning || editor_->waitForFinished(0); }
    // The fault in the way the program ended; empty when it ended cleanly.
    std::string HowItEnded() const {
        if (editor_->exitStatus() == QProcess::CrashExit) {
            return "a crash: signal " + std::to_string(editor_->exitCode());
        }
        if (editor_->exitCode() != 0)
            return "an exit with code " + std::to_string(editor_->exitCode());
        return "";
    }
    void EndTools() {
        ::kill(-static_cast<pid_t>(session_), SIGKILL);
        for (const auto& [pid, seconds] : Tools()) ::kill(pid, SIGKILL);
    }

    // Relaunches a program that ended cleanly; anything else is a fault.
    void Check() {
        const bool ended = Ended();
        if (std::string report = NewReports(); !report.empty()) SetFault(report);
        if (!Fault().empty() || !ended) return;
        if (std::string how = HowItEnded(); !how.empty()) return SetFault(how);
        log_.Add("driver", "the program ended cleanly");
        EndTools();
        LaunchEditor();
    }

    // The window manager's own keys may have iconified a window of the program, which then takes
    // no key: as a person would, the user brings it back before closing it.
    void BringBackIconifiedWindows() {
        const QStringList windows =
            QString::fromStdString(Xdo({"search", "--pid", QString::number(pid_)}))
                .split('\n', Qt::SkipEmptyParts);
        for (const QString& id : windows) {
            if (Xdo({"-id", id, "WM_STATE"}, "xprop").find("Iconic") == std::string::npos) continue;
            log_.Add("driver", "bring back the iconified window " + id.toStdString());
            Xdo({"windowmap", "--sync", id, "windowactivate", id});
        }
    }

    // Answers No to every question of saving, and closes all else, until the program ends. A
    // message box that holds its ground gets another key each time: its buttons may have no
    // mnemonics in the language of the program.
    bool Quit() {
        int tries = 0;
        QString last;
        for (const auto deadline = Clock::now() + kExitPatience; Clock::now() < deadline;) {
            if (editor_->waitForFinished(300)) return true;
            if (tries % 4 == 0) BringBackIconifiedWindows();
            const Window window = Focus();
            tries = window.id == last ? tries + 1 : 0;
            last = window.id;
            if (window.id == mainWindow_) {
                Keys("Escape Escape alt+f x");
            } else if (window.title == "Qiv Varno") {
                Keys(QStringList{"n", "Tab space", "Tab Tab space", "Escape"}[tries % 4]);
            } else if (!window.id.isEmpty()) {
                Keys(tries % 2 == 0 ? "Escape" : "alt+F4");
            } else {
                Xdo({"windowactivate", mainWindow_});
            }
        }
        return false;
    }

    std::string Tail(std::size_t bytes) const {
        const std::string all = Home().Read(logPath_.substr(Home().Path().size() + 1));
        return all.size() > bytes ? all.substr(all.size() - bytes) : all;
    }

    // The frames of what gdb prints.
    static std::string Frames(const std::string& gdb) {
        std::string frames;
        for (const QString& line : QString::fromStdString(gdb).split('\n')) {
            if (line.startsWith('#') || line.contains("terminated with")) {
                frames += line.toStdString() + '\n';
            }
        }
        return frames;
    }
    std::string StackOfHang() {
        return Frames(
            Xdo({"-p", QString::number(pid_), "-batch", "-ex", "thread apply 1 bt 40"}, "gdb"));
    }
    std::string StackOfCrash() {
        for (const QString& core : {QString("core"), QString("core.%1").arg(session_)}) {
            const QString path = QString::fromStdString(Home().Path(core.toStdString()));
            if (QFileInfo::exists(path)) {
                std::string stack =
                    Frames(Xdo({"-batch", "-ex", "bt 40", programPath_, path}, "gdb"));
                QFile::remove(path);
                return stack;
            }
        }
        return "";
    }

    void Keep() {
        const QByteArray folder = qgetenv("VARNO_RANDOM_KEEP");
        if (folder.isEmpty()) return;
        const std::filesystem::path to =
            std::filesystem::path(folder.toStdString()) / ("seed-" + std::to_string(seed_));
        std::filesystem::create_directories(to);
        Xdo({"-window", "root", QString::fromStdString(to / "screen.png")}, "import");
        std::error_code ignored;
        std::filesystem::copy(
            Home().Path(), to / "home",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_symlinks,
            ignored);
    }

    void Report(const std::string& fault, int step) {
        const bool hang = fault.starts_with("a hang") || fault.ends_with("would not end");
        std::this_thread::sleep_for(2s);
        const std::string stack = hang ? StackOfHang() : StackOfCrash();
        Keep();
        ADD_FAILURE() << fault << "\nseed " << seed_ << ", step " << step << ", launch "
                      << launches_ << ", program "
                      << (program_ == Program::Japanese ? "Japanese" : "English")
                      << "\nreplay: VARNO_RANDOM_SECONDS=" << seconds_ << ' '
                      << program_invocation_name
                      << " --gtest_filter=RandomDesktopUser.* --gtest_random_seed=" << seed_
                      << "\nthe last actions:\n"
                      << log_.Lines() << "the program's log:\n"
                      << Tail(12'000) << (stack.empty() ? "" : "\nits stack:\n" + stack);
    }

    const Clock::time_point start_ = Clock::now();
    const int seconds_ = EnvironmentNumber("VARNO_RANDOM_SECONDS", kDefaultSeconds);
    const unsigned seed_ = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    Program program_ = Program::Japanese;
    Dice dice_{seed_};
    ActionLog log_;
    QString busAddress_;
    QProcessEnvironment editorEnvironment_;
    std::unique_ptr<QProcess> editor_;
    std::atomic<qint64> pid_ = 0;
    qint64 session_ = 0;
    int launches_ = 0;
    std::string logPath_;
    qint64 logRead_ = 0;
    QString programPath_;
    QString mainWindow_;
    QString lastWindow_;
    int stuck_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread script_;
    std::thread watch_;
    std::atomic<long> peakKb_ = 0;
    std::atomic<int> calls_ = 0;
    std::atomic<long long> freeAtMs_ = 0;
    std::atomic<long long> longestBusyMs_ = 0;
    std::atomic<int> refused_ = 0;
    std::mutex faultMutex_;
    std::string fault_;
};

TEST_F(RandomDesktopUser, CannotBringTheProgramDown) {
    int argc = 1;
    char name[] = "random-user";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    LaunchEditor();
    StartScript();
    int step = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(seconds_);
         Clock::now() < end && Fault().empty(); ++step) {
        Step();
        Check();
    }
    stop_ = true;
    if (Fault().empty()) {
        log_.Add("driver", "quit");
        if (!Quit()) SetFault("the program would not end");
        if (std::string report = NewReports(); !report.empty()) SetFault(report);
        if (Fault().empty()) SetFault(HowItEnded());
    }
    if (!Fault().empty()) Report(Fault(), step);
    std::printf(
        "%d steps and %d calls (%d refused as busy, for %lld s at most) in %d launches; at most "
        "%ld kB\n",
        step, calls_.load(), refused_.load(), longestBusyMs_.load() / 1000, launches_,
        peakKb_.load());
}

}  // namespace
