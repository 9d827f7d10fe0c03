/*
 * Keeps a row of tabs in step with the first documents of `g_textTemplate`, at most 100, where a
 * tab and its document have the same index. Signals of the workspace run `Sync`, which carries
 * documents, titles, marks and the active view to the tabs. A new current tab or a click goes the
 * other way, through `ActivateTabDocument`. `syncing_` keeps the first direction from setting off
 * the second, and `hasSelection_` tells whether the active document has a tab at all.
 */
#include "shell/ui/tab_bar.h"

#include <QLayout>
#include <QScopedValueRollback>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "platform/command_widgets.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"

namespace {

constexpr std::size_t kMaxTabs = 100;
constexpr int kImageSide = 10;  // large enough for the pictures to be told apart
constexpr int kHeightAroundText = 8;

// `Sync` and `ActivateTabDocument` both take their list from here, so an index means the same
// document to both. `min` keeps `resize` from lengthening a short list with null pointers.
std::vector<std::shared_ptr<Document>> TabDocuments() {
    auto documents = g_textTemplate->Documents();
    documents.resize(std::min(documents.size(), kMaxTabs));
    return documents;
}

// The mark of a modified document, of the set that "TabBarImageNo" chooses.
QIcon ModifiedImage() {
    constexpr std::array kImages = {"tab_modified_0", "tab_modified_1", "tab_modified_2"};
    // The setting must lie between 0 and 2, or `at` throws.
    return NamedIcon(kImages.at(static_cast<std::size_t>(g_tabBarImageNo)));
}

}  // namespace

CTabBarCtrl::CTabBarCtrl(Workspace& workspace, QWidget* parent)
    : QTabBar(parent), workspace_(workspace), buttonStyle_(g_buttonStyleTabBar != 0) {
    setFont(CreateTableFont(g_englishMode ? TableFace::Arial : TableFace::PGothic, 9));
    setShape(g_tabBarPosition == 0 && !buttonStyle_ ? RoundedSouth : RoundedNorth);
    setIconSize({kImageSide, kImageSide});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setDrawBase(false);

    connect(&workspace, &Workspace::DocumentsChanged, this, &CTabBarCtrl::Sync);
    connect(&workspace, &Workspace::ModifiedChanged, this, &CTabBarCtrl::Sync);
    connect(&workspace, &Workspace::ActiveViewChanged, this, &CTabBarCtrl::Sync);
    connect(this, &QTabBar::currentChanged, this, &CTabBarCtrl::ActivateTabDocument);
    // A click on the tab that is already current emits no `currentChanged`. While the active
    // window has no tab, that click must still bring up the document, so it is handled here.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!hasSelection_) ActivateTabDocument(index);
    });
}

QSize CTabBarCtrl::sizeHint() const {
    // It takes the width that there is, and keeps its height when it is empty.
    return {0, fontMetrics().height() + kHeightAroundText};
}

QSize CTabBarCtrl::tabSizeHint(int index) const {
    // The fixed height keeps a tab with an icon as tall as one without.
    return {QTabBar::tabSizeHint(index).width(), sizeHint().height()};
}

void CTabBarCtrl::initStyleOption(QStyleOptionTab* option, int index) const {
    QTabBar::initStyleOption(option, index);
    // Without a selection the current tab of `QTabBar` is drawn like the others, and no tab is
    // drawn as the neighbour of a selected one.
    if (hasSelection_) return;
    option->state &= ~QStyle::State_Selected;
    option->selectedPosition = QStyleOptionTab::NotAdjacent;
}

void CTabBarCtrl::paintEvent(QPaintEvent* event) {
    if (!buttonStyle_) return QTabBar::paintEvent(event);
    // The tabs are painted as push buttons, the selected one pressed. Their places still come from
    // `QTabBar`, so its handling of clicks fits the picture.
    QStylePainter painter(this);
    for (int index = 0; index < count(); ++index) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = tabRect(index).adjusted(1, 0, -1, 0);
        button.text = tabText(index);
        button.icon = tabIcon(index);
        button.iconSize = iconSize();
        button.state = QStyle::State_Enabled |
                       (index == SelectedTab() ? QStyle::State_On : QStyle::State_Raised);
        painter.drawControl(QStyle::CE_PushButton, button);
    }
}

// Each change lays all tabs out again, so only what differs is set.
void CTabBarCtrl::Sync() {
    // This must come before the first change: adding, removing or selecting a tab can emit
    // `currentChanged`, which would activate a window from here.
    const QScopedValueRollback syncing(syncing_, true);
    const auto documents = TabDocuments();
    const View* active = workspace_.ActiveView();
    // It stays false when the active view's document has no tab, for example because it is past
    // the limit.
    hasSelection_ = false;
    while (count() > std::ssize(documents)) removeTab(count() - 1);
    for (int index = 0; index < std::ssize(documents); ++index) {
        const Document& document = *documents[index];
        const QString text = EscapeMnemonics(document.Title());
        const bool marked = document.IsModified() && g_enableTabBarImage;
        // Surplus tabs are already gone, so the index equals the count only where a tab is
        // missing, and one new tab makes the index valid for the lines below.
        if (index == count()) addTab(text);
        if (tabText(index) != text) setTabText(index, text);
        // The two are equal when the icon is wrong: it is missing on a marked tab, or present on
        // an unmarked one.
        if (tabIcon(index).isNull() == marked)
            setTabIcon(index, marked ? ModifiedImage() : QIcon());
        if (active != nullptr && &active->GetDocument() == &document) {
            setCurrentIndex(index);
            hasSelection_ = true;
        }
    }
    // `hasSelection_` may be all that has changed, and `QTabBar` does not know of it.
    update();
}

void CTabBarCtrl::ActivateTabDocument(int index) {
    // A click beside the tabs gives -1, as does the removal of the last tab.
    if (syncing_ || index < 0) return;
    TabDocuments().at(index)->Views().front()->Activate();
}

CTabBar::CTabBar(Workspace& workspace, QWidget* parent)
    : QToolBar(Tr("Window Bar", "ウィンドウバー"), parent),
      tabs_(new CTabBarCtrl(workspace, this)) {
    setMovable(false);
    layout()->setContentsMargins(0, 0, 0, 0);
    setContentsMargins(0, g_tabBarHeightAdjust, 0, 0);
    addWidget(tabs_);
}
