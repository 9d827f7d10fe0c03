// An open page of the visual HTML editor.
#pragma once

#include <string>

#include "htmlvisual/model/visual_model.h"
#include "htmlvisual/ui/display_fonts.h"
#include "platform/document.h"
#include "text/model/page_layout_defaults.h"
#include "text/ui/document_save.h"

// Any change of the model's text or formatting marks the document modified.
class CHtwDoc final : public Document, private HtwObserver {
public:
    CHtwDoc(DocTemplate& owner, TextCode requestedCode,
            const CPageLayoutDefaults& pageLayout = g_pageLayoutDefaults);

    static CommandMap<CHtwDoc>& Commands();

    HtwModel& Model() { return model_; }
    const HtwModel& Model() const { return model_; }
    const HtwDisplayFonts& DisplayFonts() const { return displayFonts_; }
    const CPageLayoutDefaults& PageLayout() const { return pageLayout_; }

    void SetPageValues(const PageValues& values);
    // Shows the limits that the layout has met since the last call.
    void ShowWarnings();

    bool OnOpenDocument(const std::string& path) override;
    bool DoSave(const std::string& path) override;
    // With an empty `path`, asks for a name and shows `why`.
    bool DoSave(const std::string& path, const Phrase* why);

    void OnFileSave();
    void OnFileSaveAs() { DoSave({}); }
    void OnFileClose();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void OnPageChanged(const HtwChange& /*change*/) override { SetModifiedFlag(); }
    std::string ProposedPath() const;
    SaveOutcome OnSaveDocument(const std::string& path, FileFormat format,
                               WriteFolder& folder) const;

    CPageLayoutDefaults pageLayout_;
    HtwDisplayFonts displayFonts_;
    HtwModel model_;
    TextCode requestedCode_;
    DocumentFile file_;
};
