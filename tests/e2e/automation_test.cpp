/*
 * Drives the running program over D-Bus by means of dbus-send, mixed with real keys, and judges it
 * by its replies and the file it saves. Call adds the program's interface name and hands over to
 * Send, which also serves the standard introspection method. Calls may start only once the service
 * name has an owner.
 */
#include "support/bytes.h"
#include "support/desktop/desktop.h"

namespace {

class AutomationJourney : public DesktopTest {
protected:
    // The reply's value, such as "int32 3".
    QString Send(const QString& method, const QStringList& arguments = {}) {
        const QStringList call{"--print-reply=literal", "--dest=VARNO.AUTOINT", "/AutoInt", method};
        return QString::fromStdString(Run("dbus-send", call + arguments)).trimmed();
    }
    QString Call(const QString& method, const QStringList& arguments = {}) {
        return Send("VARNO.AUTOINT." + method, arguments);
    }
};

TEST_F(AutomationJourney, AScriptOpensEditsPlaysSavesAndExits) {
    const std::string path = Home().Write("a b.txt", "one\ntwo\nthree\n");
    const std::string typed = Le32({272, 0, 2}) + "<>";
    // The header gives the size of the records, here 12 + 2 = 14 bytes, and their number, 1. In
    // the record itself the third number is the text's length.
    Home().Write("bin/mark.mac", Le32({17, std::ssize(typed), 1, 200}) + Nul("") + typed);
    Launch(Program::English);
    WaitUntil("the service", [&] {
        return Run("dbus-send", {"--print-reply", "--dest=org.freedesktop.DBus", "/",
                                 "org.freedesktop.DBus.NameHasOwner", "string:VARNO.AUTOINT"})
                   .find("true") != std::string::npos;
    });
    const QString methods = Send("org.freedesktop.DBus.Introspectable.Introspect");
    // Cutting at the first closing tag leaves the other interfaces out of the count.
    EXPECT_EQ(methods.section("</interface>", 0, 0).count("<method "), 38);

    EXPECT_EQ(Call("FileOpen", {"string:" + QString::fromStdString(path)}), "boolean true");
    Keys("ctrl+o");
    WaitForWindow("Open");
    // The open dialog makes the call fail, so the shell merges the error output and grep picks out
    // the error's name.
    EXPECT_EQ(Run("sh", {"-c",
                         "dbus-send --print-reply --dest=VARNO.AUTOINT /AutoInt "
                         "VARNO.AUTOINT.DeleteString 2>&1 | grep -o VARNO.AUTOINT.Busy"}),
              "VARNO.AUTOINT.Busy\n");
    Keys("Escape");
    WaitForWindow("Qiv Varno");
    Call("MoveCaret", {"int32:6"});
    Call("ToggleMarkedLine");
    Call("MoveCaret", {"int32:17"});
    // The count is in characters, not UTF-8 bytes: 4 keeps "café" and drops the "!".
    Call("InsertString", {"string:café!", "int32:4"});
    Call("PrevMarkedLine");
    // Lines count from 0, so this is "two", where the played "<>" then lands.
    EXPECT_EQ(Call("GetLinePos"), "int32 1");
    Call("PlayOperation", {"string:mark"});
    EXPECT_EQ(Call("FileSave"), "boolean true");
    Call("Exit");
    ExpectCleanExit();
    EXPECT_EQ(Home().Read("a b.txt"), "one\n<>two\nthree\ncaf\xE9");
}

}  // namespace
