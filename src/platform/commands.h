// One road for a command: menus, toolbars, keys, playback and automation all send an id to the
// first target on the route that has a binding for it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/command_ids.h"

struct CommandState {
    // Implicit, so that a plain predicate serves as a command's state.
    CommandState(bool isEnabled = true)
        : enabled(isEnabled) {}  // NOLINT(google-explicit-constructor)

    static CommandState Checked(bool isChecked, bool isEnabled = true) {
        CommandState state(isEnabled);
        state.checked = isChecked;
        return state;
    }

    bool enabled;
    std::optional<bool> checked;
    std::optional<QString> text;  // in place of the menu text of the command's row
};

class CommandTarget;

class CommandTable {
public:
    struct Binding {
        std::function<void(CommandTarget&)> run;
        std::function<CommandState(CommandTarget&)> state;  // none: always enabled
    };

    const Binding* Find(Cmd id) const;

protected:
    void Add(Cmd id, Binding binding) { bindings_[id] = std::move(binding); }

private:
    std::unordered_map<Cmd, Binding> bindings_;
};

// The bindings of one class. Each feature adds its own at start-up, from its own folder. A handler
// or a state is a member function of `Target`, or anything callable with a `Target&`.
template <class Target>
class CommandMap : public CommandTable {
public:
    template <class Run>
    void Bind(Cmd id, Run run) {
        Add(id, {Adapt(run), nullptr});
    }
    template <class Run, class State>
    void Bind(Cmd id, Run run, State state) {
        Add(id, {Adapt(run), Adapt(state)});
    }
    // `run` and `state` also take the index of the command in the range.
    template <class Run, class State>
    void Bind(CommandRange range, Run run, State state) {
        for (int i = 0; i < range.count; ++i) {
            Bind(
                range[i], [=](Target& target) { std::invoke(run, target, i); },
                [=](Target& target) { return std::invoke(state, target, i); });
        }
    }

private:
    template <class Function>
    static auto Adapt(Function function) {
        return [=](CommandTarget& target) {
            return std::invoke(function, static_cast<Target&>(target));
        };
    }
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    bool HasOwnCommand(Cmd id) const { return Bindings().Find(id) != nullptr; }
    // Disabled when this target has no binding for the command.
    CommandState QueryOwnCommand(Cmd id);
    // Runs the command when it is bound here and enabled, and tells whether it did.
    bool RunOwnCommand(Cmd id);

protected:
    virtual const CommandTable& Bindings() const = 0;
};

// The targets in the order in which they are asked: edit window, view, document, frame,
// application.
using CommandRoute = std::function<std::vector<CommandTarget*>()>;
void SetCommandRoute(CommandRoute route);

// Disabled when no target on the route has the command.
CommandState QueryCommand(Cmd id);
// Runs an enabled command to completion, and tells whether it did.
bool SendCommand(Cmd id);
// Whether a handler has not yet returned; it may be letting events through.
bool IsCommandRunning();
