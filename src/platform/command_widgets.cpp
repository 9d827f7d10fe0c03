/*
 * Builds menus and toolbars from command ids and keeps their items in step with the state of the
 * commands. A click on an item either sends its command or, in context help, shows its help;
 * meanwhile a Run holds off the deletion of the item and of the menus above it. Menus keep their
 * table entry in pending_ until something needs the items, then Build() makes them once. Menus
 * refresh their items on opening, toolbars just before the event loop goes to sleep.
 */
#include "platform/command_widgets.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <algorithm>
#include <utility>

#include "platform/commands.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/svg_pictures.h"
#include "res/commands.h"

namespace {

// Reads its picture only when it is first drawn, so that icons in closed menus cost nothing.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : resource_(std::move(resource)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(resource_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The picture is asked for in device pixels: a 16 x 16 rectangle at a ratio of 2 needs one
        // of 32 x 32, or it would be scaled up and blurred.
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        const int side = std::min(size.width(), size.height());
        if (mode != QIcon::Disabled) return SvgPicture(resource_, side);
        const QString key = QString("%1/%2/disabled").arg(resource_).arg(side);
        QPixmap picture;
        // An empty size gives a null pixmap and never reaches the cache; otherwise a disabled
        // picture is generated once for each resource and side.
        if (side <= 0 || QPixmapCache::find(key, &picture)) return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        picture =
            QApplication::style()->generatedIconPixmap(mode, SvgPicture(resource_, side), &option);
        QPixmapCache::insert(key, picture);
        return picture;
    }

    // What a window manager is offered for a window's icon.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int side : kWindowIconSides) sizes.push_back({side, side});
        return sizes;
    }

private:
    QString resource_;
};

void RefreshCommands(const QWidget& widget) {
    for (QAction* action : widget.actions()) {
        if (auto* command = qobject_cast<CommandAction*>(action)) command->Refresh();
    }
}

bool IsInRange(QAction* action, CommandRange range) {
    const auto* command = qobject_cast<CommandAction*>(action);
    return command != nullptr && range.IndexOf(command->Id());
}

}  // namespace

QString IconResource(const char* name) {
    return QString(":/icons/%1.svg").arg(name);
}

QIcon NamedIcon(const char* name) {
    return QIcon(new SvgIconEngine(IconResource(name)));
}

const char* CommandIconName(Cmd id) {
    const CommandInfo* info = FindCommandInfo(id);
    return info != nullptr ? info->icon : nullptr;
}

QIcon CommandIcon(Cmd id) {
    const char* name = CommandIconName(id);
    return name != nullptr ? NamedIcon(name) : QIcon();
}

QString CommandToolTip(Cmd id) {
    const CommandInfo* info = FindCommandInfo(id);
    return info != nullptr ? Tr(info->prompt).section('\n', 1) : QString();
}

CommandAction::CommandAction(Cmd id, QObject* parent) : QAction(parent), id_(id) {
    // A command without a row gets no text or icon but still sends its id. In a prompt, the part
    // up to the first line break is the status tip and the rest the tool tip.
    if (const CommandInfo* info = FindCommandInfo(id)) {
        const QString prompt = Tr(info->prompt);
        SetLabel(Tr(info->text));
        setStatusTip(prompt.section('\n', 0, 0));
        setToolTip(prompt.section('\n', 1));
        setIcon(CommandIcon(id));
    }
    connect(this, &QAction::triggered, this, [this, id] {
        // Must live until the handler ends, since the command may open a dialog whose event loop
        // would otherwise carry out pending deletions.
        const Run run(*this);
        if (EndContextHelp()) {
            ShowHelp(HelpContext(id));
        } else {
            SendCommand(id);
        }
    });
}

bool CommandAction::event(QEvent* event) {
    // Returning true marks the deletion event as handled, so QObject never sees it and the item
    // lives on.
    return deletionHold_.Defers(*event) || QAction::event(event);
}

CommandAction::Run::Run(CommandAction& item) {
    holders_.emplace_back(&item, &item.deletionHold_);
    // Climbs from the item through its submenus to the outermost one and stops at the first parent
    // that is not a CommandMenu, such as a toolbar.
    for (QObject* owner = item.parent(); auto* menu = qobject_cast<CommandMenu*>(owner);
         owner = owner->parent()) {
        holders_.emplace_back(menu, &menu->deletionHold_);
    }
    for (const auto& [holder, hold] : holders_) hold->Take();
}

CommandAction::Run::~Run() {
    for (const auto& [holder, hold] : holders_) {
        // A holder can still be destroyed directly, for instance along with its parent. Its hold
        // is a member of it and gone too, so the QPointer has to be checked before the hold is
        // touched.
        if (holder != nullptr) hold->Release(*holder);
    }
}

void DeletionHold::Release(QObject& holder) {
    // With two commands running from one menu, the first release only lowers the count to 1; the
    // second asks for the deletion again if one was put off. By then the count is 0, so Defers()
    // lets it through.
    if (--count_ == 0 && std::exchange(pending_, false)) holder.deleteLater();
}

bool DeletionHold::Defers(const QEvent& event) {
    if (event.type() != QEvent::DeferredDelete || count_ == 0) return false;
    pending_ = true;
    return true;
}

void CommandAction::SetLabel(const QString& label) {
    label_ = label;
    ShowText(label_);
}

void CommandAction::SetKeyText(const QString& keyText) {
    keyText_ = keyText;
    ShowText(label_);
}

void CommandAction::Refresh() {
    const CommandState state = QueryCommand(id_);
    // Help can be asked about a command that cannot run just now.
    setEnabled(state.enabled || InContextHelp());
    setCheckable(state.checked.has_value());
    setChecked(state.checked.value_or(false));
    // Changes the shown text only. label_ keeps its value, and SetKeyText() goes back to it until
    // the next refresh.
    if (state.text) ShowText(*state.text);
}

void CommandAction::ShowText(const QString& label) {
    // QMenu shows what follows a tab in its shortcut column.
    setText(keyText_.isEmpty() ? label : label + '\t' + keyText_);
}

CommandMenu::CommandMenu(QWidget* parent) : QMenu(parent) {
    connect(this, &QMenu::aboutToShow, this, [this] {
        // Building comes first, so that items made just now also get their state before the menu
        // is seen.
        Build();
        RefreshCommands(*this);
    });
}

CommandMenu::CommandMenu(const MenuItem& popup, QWidget* parent) : CommandMenu(parent) {
    setTitle(Tr(popup.title));
    pending_ = popup;
}

void CommandMenu::Build() {
    if (!pending_) return;
    // pending_ is emptied before any item is made, so a call to Build() from further down, such as
    // FindCommand() inside built_, returns at once instead of adding everything twice.
    const MenuItem popup = *std::exchange(pending_, std::nullopt);
    for (const MenuItem& item : popup.items) {
        if (item.IsPopup()) {
            addMenu(new CommandMenu(item, this));
        } else if (item.IsSeparator()) {
            // Submenus are added unbuilt, with their own pending entry. An item with an empty
            // title keeps the text of its command's row.
            addSeparator();
        } else if (CommandAction* action = AddCommand(item.id); *item.title.Text() != '\0') {
            action->SetLabel(Tr(item.title));
        }
    }
    if (built_) built_(*this);
}

bool CommandMenu::Holds(Cmd id) const {
    // The lambda takes itself as an argument, as it has no name to call itself by when it goes
    // down into nested popups.
    const auto holds = [id](const auto& self, const MenuItem& popup) -> bool {
        return std::ranges::any_of(popup.items, [&](const MenuItem& item) {
            return item.id == id || (item.IsPopup() && self(self, item));
        });
    };
    return pending_ ? holds(holds, *pending_) : FindCommand(id) != nullptr;
}

void CommandMenu::WhenBuilt(std::function<void(CommandMenu&)> then) {
    // There is room for one callback: a later call replaces the earlier one.
    built_ = std::move(then);
    if (!pending_ && built_) built_(*this);
}

QSize CommandMenu::sizeHint() const {
    // A menu is measured as it is about to open, also by the menu bar that opens it.
    const_cast<CommandMenu*>(this)->Build();
    return QMenu::sizeHint();
}

CommandAction* CommandMenu::AddCommand(Cmd id) {
    auto* action = new CommandAction(id, this);
    addAction(action);
    return action;
}

CommandAction* CommandMenu::FindCommand(Cmd id) const {
    const_cast<CommandMenu*>(this)->Build();
    for (QAction* action : actions()) {
        auto* command = qobject_cast<CommandAction*>(action);
        // The action that stands for a submenu has that submenu as its parent, while this menu's
        // own items have this menu. That tells the two apart, and the search goes on inside the
        // submenu.
        if (const auto* submenu = qobject_cast<CommandMenu*>(action->parent());
            submenu != nullptr && submenu != this) {
            command = submenu->FindCommand(id);
        }
        if (command != nullptr && command->Id() == id) return command;
    }
    return nullptr;
}

void CommandMenu::FillRange(CommandRange range, const QStringList& labels) {
    // Asking Holds() first spares a menu that is still pending and lacks the range from being
    // built for nothing.
    if (!Holds(range.first)) return;
    CommandAction* first = FindCommand(range.first);
    if (first == nullptr) return;
    auto* menu = static_cast<CommandMenu*>(first->parent());

    // The separators of a range carry its first id, so that the next filling finds them.
    const QVariant mark = static_cast<int>(range.first);
    QList<QAction*> old = menu->actions();
    // What remains are the items of the range and its marked separators. The list cannot be empty,
    // as it has at least the command found above, so old.first() is a sound anchor.
    old.removeIf(
        [&](QAction* action) { return !IsInRange(action, range) && action->data() != mark; });

    int count = 0;
    for (const QString& label : labels) {
        if (label.isEmpty()) {
            // Everything new goes in before the first old item, which keeps the order of the
            // labels. "A", "", "B" become the first command, a separator and the second command;
            // labels beyond range.count are dropped.
            menu->insertSeparator(old.first())->setData(mark);
        } else if (count < range.count) {
            auto* action = new CommandAction(range[count++], menu);
            action->SetLabel(label);
            menu->insertAction(old.first(), action);
        }
    }
    // One item of the range has to stay, or the next filling would not find its place.
    if (count == 0) menu->insertAction(old.first(), new CommandAction(range.first, menu));

    // One of the old items may be the very command that is running.
    for (QAction* action : old) {
        menu->removeAction(action);
        action->deleteLater();
    }
}

bool CommandMenu::event(QEvent* event) {
    return deletionHold_.Defers(*event) || QMenu::event(event);
}

void CommandMenu::keyPressEvent(QKeyEvent* event) {
    const auto* command = qobject_cast<CommandAction*>(activeAction());
    // F1 closes the whole chain of open popups, not just this menu, before the help is shown.
    if (event->key() == Qt::Key_F1 && command != nullptr) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ShowHelp(HelpContext(command->Id()));
        return;
    }
    if (!PressMnemonic(*event)) QMenu::keyPressEvent(event);
}

// Of the items whose mnemonic is the key, only the enabled ones count: one is chosen at once,
// several take turns. Left to the menu, a disabled item that comes first would hold the key.
bool CommandMenu::PressMnemonic(const QKeyEvent& event) {
    // Shift and the keypad may go with the key; with Ctrl or Alt it is left to QMenu.
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0 ||
        event.text().size() != 1 || !event.text()[0].isLetterOrNumber()) {
        return false;
    }
    // Both sides go through mnemonic(), so typing s gives Alt+S, the same as an item text of
    // "&Save".
    const QKeySequence key = QKeySequence::mnemonic(QString('&') + event.text());
    QList<QAction*> matches;
    for (QAction* action : actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
            QKeySequence::mnemonic(action->text()) == key) {
            matches.append(action);
        }
    }
    if (matches.isEmpty()) return false;

    const auto current = matches.indexOf(activeAction());
    // Without an active match indexOf() gives -1, so the first match is chosen; after the last of
    // three, (2 + 1) % 3 leads back to the first.
    setActiveAction(matches[(current + 1) % matches.size()]);
    if (matches.size() == 1) {
        // Return makes QMenu trigger the item just made active, or open it if it is a submenu.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenu::keyPressEvent(&enter);
    }
    return true;
}

CommandToolBar::CommandToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {
    setIconSize({kToolbarIconSide, kToolbarIconSide});
    // aboutToBlock comes each time the event loop is about to wait, so a hidden toolbar skips the
    // queries.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                if (isVisible()) Refresh();
            });
}

CommandAction* CommandToolBar::AddCommand(Cmd id) {
    auto* action = new CommandAction(id, this);
    addAction(action);
    return action;
}

void CommandToolBar::Refresh() {
    RefreshCommands(*this);
}
