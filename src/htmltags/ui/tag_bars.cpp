#include "htmltags/ui/tag_bars.h"

#include <QLayout>
#include <span>

#include "platform/command_widgets.h"
#include "platform/qt_text.h"
#include "platform/workspace.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/tab_bar.h"

namespace {

using enum Cmd;
constexpr Cmd kSeparator = None;

// clang-format off
constexpr Cmd kFirstBar[] = {
    HtmlPage, HtmlCharacter, HtmlHeadline, HtmlBlink, HtmlCenter, kSeparator,
    HtmlLink, HtmlAnchor, HtmlImage, kSeparator,
    HtmlTableWizard, HtmlTableArea, HtmlTableCaption, HtmlTableHeader, HtmlTableData, HtmlTableRow,
    kSeparator,
    HtmlParagraph, HtmlHorizontalLine, HtmlLineBreak, HtmlPreformat, HtmlNoBreak, HtmlClearBreak};

constexpr Cmd kSecondBar[] = {
    HtmlUnorderedList, HtmlOrderedList, HtmlDefinitionList, kSeparator,
    HtmlClearTags, kSeparator,
    HtmlRepeat, kSeparator,
    HtmlFormArea, HtmlFormText, HtmlRadioButton, HtmlCheckbox, HtmlSubmitButton, HtmlResetButton,
    HtmlSelectionBox, HtmlTextArea, kSeparator,
    HtmlFrameArea, HtmlFrame, HtmlNoFrame, HtmlFrameTarget};
// clang-format on

class CTagToolBar : public CommandToolBar {
public:
    CTagToolBar(const QString& title, std::span<const Cmd> layout, QWidget* parent)
        : CommandToolBar(title, parent) {
        for (const Cmd id : layout) {
            if (id == kSeparator) {
                addSeparator();
            } else {
                AddCommand(id);
            }
        }
    }
};

BarPlace PlaceOf(const QWidget& bar) {
    const QPoint corner = bar.mapToGlobal(QPoint());
    return {corner.x(), corner.y(), bar.width(), bar.height()};
}

bool ShowsHtml(const View* view) {
    const auto* textView = dynamic_cast<const TextView*>(view);
    return textView != nullptr && textView->GetTextDocument().IsHtml();
}

}  // namespace

TagBars::TagBars(CMainFrame& frame) : QObject(&frame), frame_(frame) {
    connect(&frame.GetWorkspace(), &Workspace::ActiveViewChanged, this, &TagBars::Follow);
    connect(&frame, &CMainFrame::Closing, this, &TagBars::RecordTagBarLayout);
}

void TagBars::Follow(const View* active) {
    const bool show = ShowsHtml(active);
    if (show == shown_) return;
    NoteLayout();
    shown_ = show;
    if (first_ == nullptr) DockTagBars();
    frame_.Menus().ShowTagMenu(show);
    first_->setVisible(show);
    second_->setVisible(show);
}

void TagBars::DockTagBars() {
    first_ = new CTagToolBar(Tr("Tag 1", "タグ 1"), kFirstBar, &frame_);
    second_ = new CTagToolBar(Tr("Tag 2", "タグ 2"), kSecondBar, &frame_);
    const Qt::ToolBarArea area = g_tagToolBarLeft != 0 ? Qt::LeftToolBarArea : Qt::TopToolBarArea;
    frame_.addToolBarBreak(area);
    frame_.addToolBar(area, g_tagToolBarSequence != 0 ? first_ : second_);
    if (g_tagToolBarParallel != 0) frame_.addToolBarBreak(area);
    frame_.addToolBar(area, g_tagToolBarSequence != 0 ? second_ : first_);

    // The tabs stay next to the documents.
    if (auto* tabs = frame_.findChild<CTabBar*>(); frame_.toolBarArea(tabs) == area) {
        frame_.addToolBarBreak(area);
        frame_.addToolBar(area, tabs);
    }
}

void TagBars::NoteLayout() {
    if (!shown_ || !frame_.isVisible()) return;
    frame_.layout()->activate();
    lastSeen_ = TagBarLayoutOf(PlaceOf(*first_), PlaceOf(*second_));
}

void TagBars::RecordTagBarLayout() {
    NoteLayout();
    if (g_saveTagToolBarLayout == 0 || !lastSeen_) return;
    g_tagToolBarLeft = lastSeen_->left;
    g_tagToolBarParallel = lastSeen_->parallel;
    g_tagToolBarSequence = lastSeen_->sequence;
}
