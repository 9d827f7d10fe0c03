// The editing commands. The text model plans each; here the plan is carried out.

#include <new>

#include "platform/clipboard.h"
#include "platform/messages.h"
#include "shell/model/settings.h"
#include "text/model/bracket_match.h"
#include "text/model/line_commands.h"
#include "text/model/range_conversions.h"
#include "text/ui/edit_window.h"

namespace {

enum class Offered { WithStreamSelection, Always };
// Where the caret stands in the selection afterwards.
enum class CaretSide { AsBefore, End };

struct SelectionCommandRow {
    Cmd id;
    SelectionCommand plan;
    CaretSide caret = CaretSide::AsBefore;
    Offered offered = Offered::WithStreamSelection;
};

constexpr SelectionCommandRow kSelectionCommands[] = {
    {Cmd::TabToSpace, TabsToSpaces},
    {Cmd::SpaceToTab, SpacesToTabs},
    {Cmd::InvertCase, InvertCase},
    {Cmd::UpperCase, MakeUpperCase},
    {Cmd::LowerCase, MakeLowerCase},
    {Cmd::Capitalize, Capitalize},
    {Cmd::ToFullWidth, ToFullWidth},
    {Cmd::ToHalfWidth, ToHalfWidth},
    {Cmd::ToKatakana, ToKatakana},
    {Cmd::ToHiragana, ToHiragana},
    {Cmd::AnsiToDos, ConvertAnsiToOem},
    {Cmd::DosToAnsi, ConvertOemToAnsi},
    {Cmd::SplitLines, SplitLines, CaretSide::End},
    {Cmd::JoinLines, JoinLines, CaretSide::End},
    {Cmd::Indent, IndentLines, CaretSide::End, Offered::Always},
    {Cmd::Unindent, UnindentLines, CaretSide::End, Offered::Always},
};

constexpr std::pair<Cmd, Alignment> kMoveCommands[] = {
    {Cmd::MoveLeft, Alignment::Left},
    {Cmd::MoveCenter, Alignment::Center},
    {Cmd::MoveRight, Alignment::Right},
};

void RunSelectionCommand(CQuenzEV& window, const SelectionCommandRow& command) {
    g_operationRecorder.RecordTextCommand(command.id);
    const std::optional<TextRange> selection = window.StreamSelection();
    if (!selection || window.Doc().IsReadOnlyBeep()) return;

    const bool keepsView = command.caret == CaretSide::AsBefore;
    const bool backwards = keepsView && window.CaretOffset() == selection->begin;
    const int topRow = window.TopRow();
    auto range = window.RunPlan([&] { return command.plan(window.Rows(), *selection); });
    if (!range) return;
    if (backwards) std::swap(range->begin, range->end);
    window.SelectRange(range->begin, range->end);
    if (keepsView) window.ScrollToRow(topRow);
}

void RunMoveCommand(CQuenzEV& window, Cmd id, Alignment alignment) {
    g_operationRecorder.RecordTextCommand(id);
    if (window.Doc().IsReadOnlyBeep()) return;
    if (window.BoxSelection()) return Beep();

    const RowIndex& rows = window.Rows();
    if (const std::optional<TextRange> selection = window.StreamSelection()) {
        const auto range = window.RunPlan([&] { return AlignLines(rows, *selection, alignment); });
        if (range) window.SelectRange(range->begin, range->end);
        return;
    }
    const std::optional<EditPlan> plan = AlignAtCaret(rows, window.Caret(), alignment);
    if (!plan) return Beep();
    if (!plan->edits.empty() && window.Doc().Apply(plan->edits)) {
        window.MoveCaretTo(plan->CoveredAfterwards().end);
    }
}

}  // namespace

void BindEditingCommands() {
    CommandMap<CQuenzEV>& commands = CQuenzEV::Commands();
    for (const SelectionCommandRow& row : kSelectionCommands) {
        commands.Bind(
            row.id, [&row](CQuenzEV& window) { RunSelectionCommand(window, row); },
            [&row](const CQuenzEV& window) {
                return row.offered == Offered::Always || window.HasStreamSelection();
            });
    }
    for (const auto& row : kMoveCommands) {
        commands.Bind(row.first,
                      [row](CQuenzEV& window) { RunMoveCommand(window, row.first, row.second); });
    }
    commands.Bind(Cmd::SelectAll, &CQuenzEV::OnSelectAll);
    commands.Bind(Cmd::AddCopy, &CQuenzEV::OnAddCopy, &CQuenzEV::HasSelection);
    commands.Bind(Cmd::AddCut, &CQuenzEV::OnAddCut, &CQuenzEV::HasSelection);
    commands.Bind(Cmd::MatchBracket, &CQuenzEV::OnMatchBracket);
    commands.Bind(Cmd::Jump, &CQuenzEV::OnJump);
    commands.Bind(Cmd::InsertDate, &CQuenzEV::OnInsertDate);
    commands.Bind(Cmd::InsertTime, &CQuenzEV::OnInsertTime);
    commands.Bind(Cmd::InsertString, &CQuenzEV::OnInsertString);
}

std::optional<TextRange> CQuenzEV::RunPlan(const std::function<EditPlan()>& makePlan) {
    EditPlan plan;
    try {
        const WaitCursor wait;
        plan = makePlan();
    } catch (const std::bad_alloc&) {
        plan.refusal = Str::MemoryInsufficient;
    }
    if (plan.refusal) ShowMessage(*plan.refusal);
    // The window would follow its top row to the edge of the replaced text.
    const int topRow = TopRow();
    if (plan.refusal || !Doc().Apply(plan.edits)) return std::nullopt;
    ScrollToRow(topRow);
    return plan.CoveredAfterwards();
}

void CQuenzEV::OnSelectAll() {
    g_operationRecorder.RecordTextCommand(Cmd::SelectAll);
    if (!Text().IsEmpty()) Select({0, Text().Length()});
}

void CQuenzEV::OnAddCopy() {
    g_operationRecorder.RecordTextCommand(Cmd::AddCopy);
    if (!HasSelection()) return;
    const std::string earlier = ClipboardBytes().value_or("");
    SetClipboardBytes(earlier.substr(0, earlier.find('\0')) + SelectedBytes());
}

void CQuenzEV::OnAddCut() {
    g_operationRecorder.RecordTextCommand(Cmd::AddCut);
    if (Doc().IsReadOnlyBeep() || !HasSelection()) return;
    OnAddCopy();
    DeleteSelection();
}

void CQuenzEV::OnMatchBracket() {
    g_operationRecorder.RecordTextCommand(Cmd::MatchBracket);
    ClearSelection();
    const Offset bracket = CaretPosition().pos;
    const std::optional<Offset> partner = FindBracketPair(Rows(), bracket);
    if (!partner) {
        Beep();
    } else if (!g_invertBracketArea) {
        MoveCaretTo(*partner);
    } else if (*partner > bracket) {
        SelectRange(bracket, *partner + 1);
    } else {
        SelectRange(bracket + 1, *partner);
    }
}
