// The Find In Files command, which lists its hits in a new document while it runs.

#include <QLabel>

#include "base/paths.h"
#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_search.h"
#include "shell/model/settings.h"
#include "shell/ui/main_frame.h"
#include "text/model/file_search.h"
#include "text/model/file_walk.h"
#include "text/model/find_context.h"
#include "text/ui/find_in_files_dialog.h"
#include "text/ui/progress_dialog.h"
#include "text/ui/search_support.h"

namespace {

// It shows the progress, and passes the result lines on, by the clock and not for each of them.
class CFindProgressDlg : public ProgressDialog, public FileSearchObserver {
public:
    explicit CFindProgressDlg(CQuenzDoc& results)
        : ProgressDialog(Tr(Str::FindInFilesTitle), Tr("&Stop", "中止(&S)")), results_(results) {
        fileLabel_->setTextFormat(Qt::PlainText);
        fileLabel_->setFixedWidth(fontMetrics().horizontalAdvance('0') * 32);
        Fields().Add(Tr("Searching in:", "検索中のファイル:"), fileLabel_);
        Fields().Add(Tr("Found Count:", "見つかった数:"), countLabel_);
    }

    void OnFile(const std::string& path) override { path_ = path; }
    void OnResultLine(std::string_view line) override {
        pending_ += line;
        ++count_;
    }
    bool GoesOn() override {
        if (pending_.size() >= kLargestPiece && !Flush()) return false;
        if (!clock_.IsDue()) return true;
        fileLabel_->setText(FromPath(GetFileNameWithExt(path_)));
        countLabel_->setText(QString::number(count_));
        return Flush() && Pump() && results_.IsOpen();
    }

    // False when the document is closed or full.
    bool Flush() { return results_.IsOpen() && results_.AppendOutput(std::exchange(pending_, {})); }

private:
    static constexpr std::size_t kLargestPiece = 1 << 20;

    CQuenzDoc& results_;
    QLabel* fileLabel_ = new QLabel;
    QLabel* countLabel_ = new QLabel("0");
    RepaintClock clock_;
    std::string path_;
    std::string pending_;
    long count_ = 0;
};

std::optional<FindInFilesRequest> AskForRequest() {
    CFindInFilesDlg dialog;
    if (!dialog.Run()) return std::nullopt;
    FindInFilesRequest request = dialog.Request();
    const std::optional<std::string> pattern =
        ResolveFindPattern(request.pattern, dialog.Directory());
    if (!pattern) {
        Beep();
        return std::nullopt;
    }
    request.pattern = *pattern;
    g_findContext.AddPattern(*pattern);
    g_globalFindCodeDecision = dialog.CodeIndex();
    ChangeCurrentDirectory(dialog.Directory());
    return request;
}

std::optional<FindInFilesRequest> ReplayedRequest() {
    auto request =
        DecodeFindInFilesRequest(g_operationRecorder.ReplayData(), g_findContext.options);
    if (!request) g_operationRecorder.RejectReplayedRecord();
    return request;
}

FileSearchCounts SearchInto(CQuenzDoc& results, FileSearch& search) {
    if (search.Matcher().IsMalformed()) {
        ShowMalformedPattern();
        return {};
    }
    CFindProgressDlg progress(results);
    progress.show();
    const FileSearchCounts counts = search.Run(progress);
    progress.Flush();
    return counts;
}

}  // namespace

void CMainFrame::OnFindInFiles() {
    if (!CheckFreeMemory()) return;
    const auto request = g_operationRecorder.IsPlaying() ? ReplayedRequest() : AskForRequest();
    if (!request) return;
    g_findContext.AddFindString(request->find);
    g_findContext.options = request->options;
    g_findContext.subdirectories = request->subdirectories;
    g_operationRecorder.RecordFrameCommand(Cmd::FindInFiles, EncodeRequest(*request));
    FillFindBoxHistory();

    // The files are read while the windows of the search are made.
    FileSearch search(*request, TextCode{g_globalFindCodeDecision});
    if (!search.Matcher().IsMalformed()) search.Start();
    const std::shared_ptr<CQuenzDoc> results = NewResultDocument();
    if (results == nullptr) return;
    const FileSearchCounts counts = SearchInto(*results, search);
    if (counts.hits == 0 && results->IsOpen() && !results->IsModified()) results->OnCloseDocument();
    if (!PumpMessages()) return;
    ShowCaptionedMessage(Tr(Str::FindInFilesTitle),
                         Tr(Str::FindInFilesCounts).arg(counts.files).arg(counts.hits));
}
