/*
 * Looks along the current route for the first target that binds a command id, then asks that
 * target for the state or runs its handler. The route function is called afresh for each query or
 * send, so the answer follows the targets it returns at that moment. Until a route is set,
 * commands count as disabled.
 */
#include "platform/commands.h"

#include <QScopedValueRollback>

#include "platform/messages.h"

namespace {

CommandRoute g_route;
bool g_commandRunning = false;

CommandTarget* FindTarget(Cmd id) {
    if (!g_route) return nullptr;
    for (CommandTarget* target : g_route()) {
        if (target->HasOwnCommand(id)) return target;
    }
    return nullptr;
}

}  // namespace

const CommandTable::Binding* CommandTable::Find(Cmd id) const {
    const auto found = bindings_.find(id);
    return found == bindings_.end() ? nullptr : &found->second;
}

CommandState CommandTarget::QueryOwnCommand(Cmd id) {
    const CommandTable::Binding* binding = Bindings().Find(id);
    if (binding == nullptr) return false;
    return binding->state ? binding->state(*this) : CommandState();
}

bool CommandTarget::RunOwnCommand(Cmd id) {
    // A missing binding reads as disabled, so past this line `Find` cannot return null.
    if (!QueryOwnCommand(id).enabled) return false;
    // A command sent from within a handler restores true, so the flag falls only when the
    // outermost handler returns.
    const QScopedValueRollback running(g_commandRunning, true);
    const OneCommand command;
    Bindings().Find(id)->run(*this);
    return true;
}

bool IsCommandRunning() {
    return g_commandRunning;
}

void SetCommandRoute(CommandRoute route) {
    g_route = std::move(route);
}

CommandState QueryCommand(Cmd id) {
    CommandTarget* target = FindTarget(id);
    return target != nullptr ? target->QueryOwnCommand(id) : CommandState(false);
}

bool SendCommand(Cmd id) {
    CommandTarget* target = FindTarget(id);
    return target != nullptr && target->RunOwnCommand(id);
}
