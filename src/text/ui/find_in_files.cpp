// The Find In Files command, which lists its hits in a new document while it runs.

#include <QLabel>

#include <algorithm>

#include "base/paths.h"
#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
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
        pendingEnds_.push_back(pending_.size());
    }
    bool GoesOn() override {
        if (pending_.size() >= kPiece && pending_.size() >= FlushAt() && !Flush()) return false;
        if (!clock_.IsDue()) return true;
        fileLabel_->setText(FromPath(GetFileNameWithExt(path_)));
        const bool goesOn = Flush();
        countLabel_->setText(QString::number(written_));
        return goesOn && Pump() && results_.IsOpen();
    }

    // False when the document is closed or full. Only whole lines are written, as many as it can
    // show. Those that cannot fill the document's rows, which each hold a byte at least, go in at
    // once.
    bool Flush() {
        if (!results_.IsOpen()) return false;
        const auto room = static_cast<std::size_t>(std::max(results_.OutputRoom(), 0));
        const std::size_t fitting = FittingLines(room);
        const std::size_t bytes = fitting == 0 ? 0 : pendingEnds_[fitting - 1];
        const bool refuses = fitting < pendingEnds_.size();
        const TextModel& model = results_.Model();
        const Offset before = model.Length();
        const bool hasRoom = results_.AppendOutput(std::string_view(pending_).substr(0, bytes));
        if (model.Length() != before) written_ += static_cast<long>(fitting);
        // The document tells its limit only when the rows reach it.
        if (refuses && hasRoom) {
            ShowOncePerCommand(pendingEnds_[fitting] > room ? Str::OverMaxCharacters
                                                            : Str::OverMaxLines);
        }
        pending_.clear();
        pendingEnds_.clear();
        return hasRoom && !refuses;
    }
    // Result lines written to the document.
    long Written() const { return written_; }

private:
    static constexpr std::size_t kPiece = 16'384;
    static constexpr std::size_t kLargestPiece = 1 << 20;

    std::size_t RowsLeft() const {
        return static_cast<std::size_t>(
            std::max(g_maxLines - results_.Model().Rows().RowCount(), 0));
    }
    std::size_t FlushAt() const { return std::clamp(RowsLeft(), kPiece, kLargestPiece); }

    // How many of the pending lines the document can take, within `room` bytes, and show.
    std::size_t FittingLines(std::size_t room) const {
        const TextModel& model = results_.Model();
        const TextRange end{model.Length(), model.Length()};
        const auto fits = [&](std::size_t lines) {
            const std::size_t bytes = pendingEnds_[lines - 1];
            return bytes <= room &&
                   !model.WouldHide(end, std::string_view(pending_).substr(0, bytes));
        };
        if (pendingEnds_.empty() || (pending_.size() <= room && pending_.size() < RowsLeft()) ||
            fits(pendingEnds_.size()))
            return pendingEnds_.size();
        // The first so many fit, and one more would not.
        std::size_t low = 0;
        std::size_t high = pendingEnds_.size();
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }

    CQuenzDoc& results_;
    QLabel* fileLabel_ = new QLabel;
    QLabel* countLabel_ = new QLabel("0");
    RepaintClock clock_;
    std::string path_;
    std::string pending_;
    std::vector<std::size_t> pendingEnds_;  // of each line in `pending_`
    long written_ = 0;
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
    FileSearchCounts counts = search.Run(progress);
    progress.Flush();
    counts.hits = progress.Written();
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
