// Extract Lines and Free Conversion: the commands that make a new text out of the active one.

#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_search.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/program_data.h"
#include "text/model/rule_converter.h"
#include "text/ui/edit_window.h"
#include "text/ui/extract_sheet.h"
#include "text/ui/free_conversion_dialog.h"
#include "text/ui/progress_dialog.h"
#include "text/ui/search_support.h"
#include "text/ui/view.h"

namespace {

// The sheet edits a copy, and the globals change only on Apply or on a successful end. Cancel
// after Apply keeps what was applied.
bool AskForExtractSettings() {
    ExtractChoices choices{g_extractSettings, g_recordExtractOperation};
    const auto takeChoices = [&choices] {
        g_extractSettings = choices.settings;
        g_recordExtractOperation = choices.recordOperation;
    };
    CExtPS sheet(choices, [&] {
        takeChoices();
        // Apply saves at once, because the sheet may still be cancelled; after a successful end
        // OnExtractLines does the saving.
        SaveProgramData();
    });
    if (!sheet.Run()) return false;
    takeChoices();
    return true;
}

void RecordExtraction() {
    // The option makes a recording of just this command. It is passed over during playback, and
    // also during a recording, which takes the command in anyway and must not be started or
    // stopped here.
    const bool alone = g_recordExtractOperation != 0 && !g_operationRecorder.IsPlaying() &&
                       !g_operationRecorder.IsRecording();
    if (alone) g_operationRecorder.StartRecording();
    RecordWithBlock(Cmd::ExtractLines, g_extractSettings);
    if (alone) g_operationRecorder.StopRecording();
}

// False when the user stopped it, or closed either document.
bool AppendWithProgress(CQuenzDoc& result, std::string_view output, const Document& source) {
    constexpr std::size_t kPieceSize = 16'384;
    ProgressDialog progress(Tr(Str::ExtractLinesTitle), Tr("Stop", "中止"));
    progress.Fields().Note(Tr("Extracting", "抽出しています"));
    progress.show();
    for (RepaintClock clock; !output.empty();) {
        // Searching from the piece size on makes each piece end with a whole line: a line break at
        // 16,390 gives a piece of 16,392 bytes.
        const std::size_t end = output.find(kCrLf, kPieceSize);
        // Without a further line break the rest goes in one piece. npos is passed on unchanged,
        // since adding 2 to it would wrap round to 1.
        const std::string_view piece =
            output.substr(0, end == output.npos ? end : end + kCrLf.size());
        output.remove_prefix(piece.size());
        if (!result.AppendOutput(piece)) return false;
        // Pumping handles events that may close either document, so both are checked after it and
        // not before.
        if (clock.IsDue() && !(progress.Pump() && result.IsOpen() && source.IsOpen())) return false;
    }
    return true;
}

// Nothing, after a beep, when there is no line to extract.
std::optional<Extraction> Extract(const CQuenzEV& window, const CExtractSettings& settings) {
    const WaitCursor wait;
    Extraction extraction = ExtractLines(window.Text().View(), settings);
    // A malformed pattern is reported, but any output that was still produced is returned and
    // used.
    if (extraction.malformedPattern) ShowMalformedPattern();
    if (!extraction.output.empty()) return extraction;
    Beep();
    return std::nullopt;
}

bool AskForConversionRules() {
    CFreeConversion edited = g_freeConversion;
    if (!CFreeConversionDlg(edited).Run()) return false;
    g_freeConversion = edited;
    return true;
}

// Nothing when the source is empty or too large. It says so when the output is not complete.
std::optional<RuleOutput> Convert(const CQuenzEV& window, TextRange source) {
    std::optional<RuleOutput> output;
    // An empty source ends quietly, without the message below.
    if (source.IsEmpty()) return output;
    if (source.Length() <= kMaxConversionSource) {
        const WaitCursor wait;
        output = ConvertByRules(window.Text().View(source), g_freeConversion.rules);
    }
    // Incomplete output is returned along with the message, and the caller decides what to do with
    // it.
    if (!output || !output->complete) ShowMessage(Str::SourceTooLarge);
    return output;
}

}  // namespace

// Without a stream selection, and so with a box too, the whole text is replaced. Caret and top row
// are noted first, so that the view can go back to the same place afterwards.
void CQuenzEV::ReplaceSelection(std::string_view bytes) {
    const std::optional<TextRange> selection = StreamSelection();
    const Cell caret = Caret();
    const int topRow = TopRow();
    if (!document_.Replace(selection.value_or(TextRange{0, Text().Length()}), bytes)) return;
    if (selection)
        return SelectRange(selection->begin, selection->begin + static_cast<int>(bytes.size()));
    ClearSelection();
    SetCaret(caret);
    ScrollToRow(topRow);
}

void CMainFrame::OnExtractLines() {
    const bool playing = g_operationRecorder.IsPlaying();
    if (!(playing ? LoadReplayedBlock(g_extractSettings) : AskForExtractSettings())) return;
    // Recording and saving come before the window is looked for, so the chosen settings are kept
    // even when there is no text to work on.
    RecordExtraction();
    SaveProgramData();

    const CQuenzEV* window = ActiveEditWindow();
    if (window == nullptr) return Beep();
    // Events go on during the output, so it works on copies and holds on to both documents.
    const CExtractSettings settings = g_extractSettings;
    const std::shared_ptr<Document> source = window->Doc().shared_from_this();
    const std::optional<Extraction> extraction = Extract(*window, settings);
    // The new document is made only once there is output, so an extraction that finds nothing
    // leaves no empty window behind.
    const std::shared_ptr<CQuenzDoc> result = extraction ? NewResultDocument() : nullptr;
    if (result == nullptr) return;
    // Only the way with progress can be stopped by the user. If either way fails, no counts are
    // shown, as they would not match the text.
    const bool whole = settings.showProgress
                           ? AppendWithProgress(*result, extraction->output, *source)
                           : result->AppendOutput(extraction->output, CQuenzDoc::Caret::Stay);
    if (whole && settings.showResult) CExtractLinesResultDlg(*extraction, settings).Run();
}

void CMainFrame::OnFreeConversion() {
    const bool playing = g_operationRecorder.IsPlaying();
    if (!(playing ? LoadReplayedBlock(g_freeConversion) : AskForConversionRules())) return;
    RecordWithBlock(Cmd::FreeConversion, g_freeConversion);
    SaveProgramData();

    CQuenzEV* window = ActiveEditWindow();
    if (window == nullptr) return Beep();
    // Matters only when the result goes back into the window; a new document leaves the source as
    // it is.
    if (!g_freeConversion.toNewDocument && window->Doc().IsReadOnlyBeep()) return;
    // Must be the same choice of range as in ReplaceSelection, or the converted text would replace
    // a different part.
    const TextRange source =
        window->StreamSelection().value_or(TextRange{0, window->Text().Length()});
    const std::optional<RuleOutput> output = Convert(*window, source);
    if (!output) return;
    if (!g_freeConversion.toNewDocument) {
        // Incomplete output never replaces the source, since the part not converted would be lost.
        // A new document does take it.
        if (output->complete) window->ReplaceSelection(output->text);
    } else if (const std::shared_ptr<CQuenzDoc> result = NewResultDocument()) {
        result->AppendOutput(output->text, CQuenzDoc::Caret::Stay);
    }
}
