// The modeless Find and Replace dialog. It only asks: whoever opened it does the searching.
#pragma once

#include "platform/dialog.h"
#include "text/model/search_requests.h"

// A search field takes more than a search does, so that a long text is refused and not cut into
// another one.
inline constexpr int kSearchFieldBytes = 1024;

// It deletes itself when it closes, so keep it in a `QPointer`.
class CSearchDialog : public Dialog {
    Q_OBJECT

public:
    enum class Kind { Find, Replace };
    enum class Style {
        Full,   // with the histories of `g_findContext`, Regular Expression and Help
        Plain,  // without them
    };

    // Its fields start as `start` has them. It goes with `owner`. The caller shows it.
    CSearchDialog(QWidget* owner, Kind kind, Style style, const SearchRequest& start,
                  FieldBytes bytes = FieldBytes::DocumentText);

    Kind GetKind() const { return kind_; }

    // Find, which leaves the dialog open.
    void accept() override;
    void done(int result) override;

signals:
    // A text longer than `kMaxFindLength` reads as empty. The Replace dialog always searches down.
    // `SearchAction::Close` comes last, unless the dialog is deleted with its owner.
    void Requested(const SearchRequest& request);

private:
    void Request(SearchAction action);

    Kind kind_;
    SearchRequest fields_;
    int direction_;
};
