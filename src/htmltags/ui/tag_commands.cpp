#include "htmltags/ui/tag_commands.h"

#include <QPointer>

#include "htmltags/model/tag_edits.h"
#include "htmltags/ui/character_dialog.h"
#include "htmltags/ui/element_dialogs.h"
#include "htmltags/ui/frame_dialogs.h"
#include "htmltags/ui/link_dialog.h"
#include "htmltags/ui/page_sheet.h"
#include "htmltags/ui/table_dialogs.h"
#include "htmltags/ui/table_wizard.h"
#include "text/ui/edit_window.h"

namespace {

int g_lastPageSheetPage = 0;
int g_lastWizardPage = 0;

bool AskCharacter() {
    CharacterValues values = g_charTag.GetCharacter();
    if (!CCharacterDlg(values).Run()) return false;
    g_charTag.SetCharacter(values);
    return true;
}

// A command's dialog works on the remembered values, from which its tags are then built.
struct TagCommand {
    Cmd id;
    bool (*ask)();  // null without a dialog
    TagPair (*build)();
    std::optional<ItemTags> items = std::nullopt;  // of a list
};

template <FormField field>
constexpr TagCommand FormCommand(Cmd id, std::optional<ItemTags> items = std::nullopt) {
    return {id, [] { return CFormFieldDlg(field, g_htmlTag.form).Run(); },
            [] { return g_htmlTag.BuildFormFieldTags(field); }, items};
}

TagPair ListTags(std::string_view name) {
    return {MakeStartTag(name, Breaks::After), MakeEndTag(name)};
}

constexpr TagCommand kTagCommands[] = {
    {Cmd::HtmlBlink, nullptr, [] { return Tag("BLINK").Pair(); }},
    {Cmd::HtmlCenter, nullptr, [] { return Tag("CENTER").Pair(); }},
    {Cmd::HtmlParagraph, nullptr, [] { return Tag("P").Pair(); }},
    {Cmd::HtmlPreformat, nullptr, [] { return Tag("PRE").Pair(); }},
    {Cmd::HtmlNoBreak, nullptr, [] { return Tag("NOBR").Pair(); }},
    {Cmd::HtmlClearBreak, nullptr, [] { return Tag("BR").Flag("CLEAR").Alone(); }},
    {Cmd::HtmlHorizontalLine, nullptr, [] { return Tag("HR").Alone(); }},
    {Cmd::HtmlLineBreak, nullptr, [] { return Tag("BR").Alone(); }},

    {Cmd::HtmlUnorderedList, nullptr, [] { return ListTags("UL"); }, ItemTags{"<LI>"}},
    {Cmd::HtmlOrderedList, nullptr, [] { return ListTags("OL"); }, ItemTags{"<LI>"}},
    {Cmd::HtmlDefinitionList, nullptr, [] { return ListTags("DL"); }, ItemTags{"<DT>", "<DD>"}},

    {Cmd::HtmlPage, [] { return CHPagePS(g_pageTag.page, g_lastPageSheetPage).Run(); },
     [] { return g_pageTag.BuildTags(); }},
    {Cmd::HtmlCharacter, AskCharacter, [] { return g_charTag.BuildTags(); }},
    {Cmd::HtmlImage, [] { return CImageDlg(g_htmlTag.image).Run(); },
     [] { return g_htmlTag.BuildImageTag(); }},
    {Cmd::HtmlAnchor, [] { return CAnchorDlg(g_htmlTag.anchorName).Run(); },
     [] { return g_htmlTag.BuildAnchorTags(); }},
    {Cmd::HtmlHeadline, [] { return CHeadlineDlg(g_htmlTag.headlineLevel).Run(); },
     [] { return g_htmlTag.BuildHeadlineTags(); }},

    FormCommand<FormField::Area>(Cmd::HtmlFormArea),
    FormCommand<FormField::Text>(Cmd::HtmlFormText),
    FormCommand<FormField::RadioButton>(Cmd::HtmlRadioButton),
    FormCommand<FormField::Checkbox>(Cmd::HtmlCheckbox),
    FormCommand<FormField::SubmitButton>(Cmd::HtmlSubmitButton),
    FormCommand<FormField::ResetButton>(Cmd::HtmlResetButton),
    FormCommand<FormField::SelectionBox>(Cmd::HtmlSelectionBox, ItemTags{"<OPTION>"}),
    FormCommand<FormField::TextArea>(Cmd::HtmlTextArea),

    {Cmd::HtmlTableWizard, [] { return CTablePS(g_tableTag.wizard, g_lastWizardPage).Run(); },
     [] { return g_tableTag.BuildWizardTable(); }},
    {Cmd::HtmlTableArea, [] { return CTableAreaDlg(g_tableTag.area).Run(); },
     [] { return g_tableTag.BuildTableTags(); }},
    {Cmd::HtmlTableCaption, [] { return CTableCaptionDlg(g_tableTag.captionPosition).Run(); },
     [] { return g_tableTag.BuildCaptionTags(); }},
    {Cmd::HtmlTableHeader,
     [] { return CTableCellDlg(CellKind::Header, g_tableTag.headerCell).Run(); },
     [] { return g_tableTag.BuildHeaderCellTags(); }},
    {Cmd::HtmlTableData, [] { return CTableCellDlg(CellKind::Data, g_tableTag.dataCell).Run(); },
     [] { return g_tableTag.BuildDataCellTags(); }},
    {Cmd::HtmlTableRow, [] { return CTableRowDlg(g_tableTag.row).Run(); },
     [] { return g_tableTag.BuildRowTags(); }},

    {Cmd::HtmlFrameArea, [] { return CFrameAreaDlg(g_frameTag.area).Run(); },
     [] { return g_frameTag.BuildFramesetTags(); }},
    {Cmd::HtmlFrame, [] { return CFrameDlg(g_frameTag.frame).Run(); },
     [] { return g_frameTag.BuildFrameTag(); }},
    {Cmd::HtmlNoFrame, nullptr, CFrameTagBuilder::BuildNoframeTags},
    {Cmd::HtmlFrameTarget, [] { return CFrameTargetDlg(g_frameTag.baseTarget).Run(); },
     [] { return g_frameTag.BuildTargetTag(); }},
};

// Another program can close the window while a dialog is open.
void RunTagCommand(const TagCommand& command, const QPointer<CQuenzEV>& window) {
    if ((command.ask != nullptr && !command.ask()) || window.isNull()) return;
    if (command.items) {
        window->InsertList(command.build(), *command.items);
    } else {
        window->InsertTagPair(command.build());
    }
}

bool IsHtml(const CQuenzEV& window) {
    return window.Doc().IsHtml();
}

}  // namespace

void CQuenzEV::OnHtmlLink() {
    const std::optional<TextRange> selection = StreamSelection();
    const bool fits = selection && selection->Length() <= kMaxLinkedText;
    const QPointer<CQuenzEV> alive(this);
    if (CLinkDlg(g_htmlTag.linkTarget, fits ? Text().CopyOut(*selection) : "").Run() && alive) {
        InsertTagPair(g_htmlTag.BuildLinkTags());
    }
}

void BindTagCommands() {
    CommandMap<CQuenzEV>& commands = CQuenzEV::Commands();
    for (const TagCommand& command : kTagCommands) {
        commands.Bind(
            command.id, [&command](CQuenzEV& window) { RunTagCommand(command, &window); }, IsHtml);
    }
    commands.Bind(Cmd::HtmlLink, &CQuenzEV::OnHtmlLink, IsHtml);
    commands.Bind(Cmd::HtmlClearTags, &CQuenzEV::OnHtmlClearTags, [](const CQuenzEV& window) {
        return IsHtml(window) && window.HasStreamSelection();
    });
    commands.Bind(Cmd::HtmlRepeat, &CQuenzEV::OnHtmlRepeat, [](const CQuenzEV& window) {
        return IsHtml(window) && !(g_lastOpenTag.empty() && g_lastCloseTag.empty());
    });
}
