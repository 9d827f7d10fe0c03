/*
 * Supplies the search commands with a document for their results and with a way to record and
 * replay their settings. RecordWithBlock saves a block as the data of a command, and
 * LoadReplayedBlock reads one back during playback. BindSearchCommands connects the command ids to
 * the edit window or the main frame, whichever handles them.
 */
#include "text/ui/search_support.h"

#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "text/ui/edit_window.h"

void ShowMalformedPattern() {
    ShowCaptionedMessage("ASSERT", "ASSERT");
}

std::shared_ptr<CQuenzDoc> NewResultDocument() {
    Document* document = g_textTemplate->NewDocument();
    if (document != nullptr)
        return std::static_pointer_cast<CQuenzDoc>(document->shared_from_this());
    Beep();
    return nullptr;
}

bool LoadReplayedBlock(DataBlock& block) {
    ByteReader trial(g_operationRecorder.ReplayData());
    // Copied before the check, which uses up trial, so that loading begins at the start of the
    // data. The block is filled only after the whole check has passed.
    ByteReader reader = trial;
    block.Validate(trial, IntWidth::Bits32);
    if (trial.Ok()) {
        block.Load(reader, IntWidth::Bits32);
    } else {
        g_operationRecorder.RejectReplayedRecord();
    }
    return trial.Ok();
}

void RecordWithBlock(Cmd id, const DataBlock& block) {
    ByteWriter writer;
    block.Save(writer);
    g_operationRecorder.RecordFrameCommand(id, writer.Data());
}

void BindSearchCommands() {
    CommandMap<CQuenzEV>& window = CQuenzEV::Commands();
    window.Bind(Cmd::Find, &CQuenzEV::OnEditFind);
    window.Bind(Cmd::Replace, &CQuenzEV::OnEditReplace);
    window.Bind(Cmd::FindBoxFindNext, &CQuenzEV::OnFindBoxFindNext);
    window.Bind(Cmd::FindNext, [](CQuenzEV& self) { self.FindFromFindBox(SearchDirection::Down); });
    window.Bind(Cmd::FindPrevious,
                [](CQuenzEV& self) { self.FindFromFindBox(SearchDirection::Up); });

    CommandMap<CMainFrame>& frame = CMainFrame::Commands();
    frame.Bind(Cmd::FindInFiles, &CMainFrame::OnFindInFiles);
    frame.Bind(Cmd::ExtractLines, &CMainFrame::OnExtractLines);
    frame.Bind(Cmd::FreeConversion, &CMainFrame::OnFreeConversion);
    frame.Bind(Cmd::TagWindow, &CMainFrame::OnTagWindow, &CMainFrame::HasTagDocument);
    for (const Cmd id : {Cmd::CurrentTag, Cmd::NextTag, Cmd::PreviousTag}) {
        frame.Bind(
            id, [id](CMainFrame& self) { self.JumpToTag(id); }, &CMainFrame::HasTagDocument);
    }
}
