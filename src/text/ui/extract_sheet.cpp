/*
 * Builds the sheet that sets up a two-step extraction or deletion of lines, and the dialog that
 * shows the counts of each step afterwards. The pages work on references into the caller's
 * choices, which must therefore outlive the sheet. Radio buttons edit plain numbers held by the
 * pages, and callbacks given to the form turn these back into enum values when it stores its
 * fields. A change in a control enables Apply, which stores the active page, calls the caller back
 * and is disabled again.
 */
#include "text/ui/extract_sheet.h"

#include <QButtonGroup>
#include <QLabel>

#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings_search.h"
#include "text/ui/condition_editor.h"

namespace {

constexpr Phrase kStep1{"Step1", "ステップ1"};
constexpr Phrase kStep2{"Step2", "ステップ2"};

// In the order of their radio buttons.
constexpr std::array kStepChoices = {ExtractSteps::Both, ExtractSteps::First, ExtractSteps::Second};

int g_activePage = 0;

class CExtSetPage : public PropertyPage {
public:
    // The radio buttons work with a position in kStepChoices, so the stored value is looked up
    // there: First gives 1. A value not in the list would give 3, for which there is no button,
    // and at() would throw on storing it.
    explicit CExtSetPage(ExtractChoices& choices)
        : PropertyPage(Tr("Parameter", "パラメータ"), HelpId::ExtractParameterPage),
          steps_(static_cast<int>(std::ranges::find(kStepChoices, choices.settings.steps) -
                                  kStepChoices.begin())) {
        CExtractSettings& settings = choices.settings;
        Form form = Fields();
        form.Radios({Tr("&Step1--->Step2", "ステップ1→ステップ2(&S)"),
                     Tr("Step&1", "ステップ1(&1)"), Tr("Step&2", "ステップ2(&2)")},
                    steps_);
        form.Store([this, &settings] { settings.steps = kStepChoices.at(steps_); });
        form.Check(Tr(Str::MatchCaseOption), settings.options.matchCase);
        form.Check(Tr(Str::RegularExpressionOption), settings.options.regularExpression);
        form.Check(Tr("&Display Progress", "経過を表示する(&D)"), settings.showProgress);
        form.Check(Tr("Display &Result Information", "結果の情報を表示する(&R)"),
                   settings.showResult);
        form.Check(Tr("Record &This Operation", "この操作を記録する(&T)"), choices.recordOperation);
        form.Check(Tr("&Add Separator", "区切り行を入れる(&A)"), settings.addSeparator);
        form.Text(Tr("S&eparator:", "区切り(&P):"), settings.separator, kMaxFindLength);
    }

private:
    int steps_;
};

// One list of a step, with the labels that the two modes give it.
struct StepList {
    // These are references, and the label callback in StepPage keeps a copy of them. The
    // conditions and messages must outlive the page, while the StepList itself may be temporary.
    ExtractConditions& conditions;
    const Message& extractLabel;
    const Message& deleteLabel;
};

class StepPage : public PropertyPage {
public:
    StepPage(const Phrase& title, int helpId, ExtractMode& mode, const std::vector<StepList>& lists,
             ConditionEditor::LineCount lineCount, std::function<void()> onChange)
        : PropertyPage(Tr(title), helpId), mode_(static_cast<int>(mode)) {
        Form form = Fields();
        QButtonGroup* modes = form.Radios({Tr("&Extract", "抽出(&E)"), Tr("De&lete", "削除(&L)")},
                                          mode_, Qt::Horizontal);
        form.Store([this, &mode] { mode = ExtractMode{mode_}; });

        auto* editor = new ConditionEditor(form, std::move(onChange));
        for (const StepList& list : lists) {
            // AddList runs once, when the callback is made, so the lists appear in the order of
            // the vector. Later calls only change the label.
            const auto showMode = [list, modes, label = editor->AddList(list.conditions)] {
                const bool extracts = ExtractMode{modes->checkedId()} == ExtractMode::Extract;
                label->setText(Tr(extracts ? list.extractLabel : list.deleteLabel));
            };
            // The signal comes only with a change, so the first label has to be set by hand.
            showMode();
            // One switch toggles two buttons and so calls this twice. It reads the checked button
            // each time and not the signal's arguments, so the label ends up right.
            connect(modes, &QButtonGroup::idToggled, this, showMode);
        }
        editor->AddControls(lineCount);
    }

private:
    int mode_;
};

void AddCounts(Form form, ExtractStepCounts counts, ExtractMode mode) {
    const auto add = [&](const QString& label, std::optional<int> value) {
        auto* number = new QLabel(value ? QString::fromStdString(FormatThousands(*value)) : "");
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance("00,000,000"));
        form.Add(label, number);
    };
    // Blocks are counted for the step's own mode only. The row of the other mode stays blank, as 0
    // would look like a count.
    const auto blocksIf = [&](ExtractMode counted) {
        return mode == counted ? std::optional(counts.blocks) : std::nullopt;
    };
    add(Tr("Original Line Count", "元の行数"), counts.original);
    // Derived in either mode: 100 lines with 30 extracted show 70 deleted.
    add(Tr("Deleted Line Count", "削除した行数"), counts.original - counts.extracted);
    add(Tr("Extracted Line Count", "抽出した行数"), counts.extracted);
    add(Tr("Deleted Block Count", "削除したブロック数"), blocksIf(ExtractMode::Delete));
    add(Tr("Extracted Block Count", "抽出したブロック数"), blocksIf(ExtractMode::Extract));
}

}  // namespace

CExtPS::CExtPS(ExtractChoices& choices, std::function<void()> onApply)
    : PropertySheet(Tr(Str::ExtractLinesTitle), g_activePage) {
    CExtractSettings& settings = choices.settings;
    // The pages receive this before apply_ is set by AddButton below, so they may keep it but must
    // not call it while they are built.
    const auto setModified = [this] { apply_->setEnabled(true); };
    AddPage<CExtSetPage>(choices);
    AddPage<StepPage>(
        kStep1, HelpId::ExtractStep1Page, settings.step1Mode,
        std::vector<StepList>{{settings.step1, Str::ExtractLineLabel, Str::DeleteLineLabel}},
        ConditionEditor::LineCount::Asked, setModified);
    AddPage<StepPage>(
        kStep2, HelpId::ExtractStep2Page, settings.step2Mode,
        std::vector<StepList>{
            {settings.step2Starts, Str::StartLineExtractedLabel, Str::StartLineDeletedLabel},
            {settings.step2Ends, Str::EndLineExtractedLabel, Str::EndLineDeletedLabel}},
        ConditionEditor::LineCount::Unused, setModified);

    OkButton()->setText(Tr(Str::RunButton));
    apply_ = AddButton(Tr("Apply", "適用"), [this, onApply = std::move(onApply)] {
        // If the page cannot be stored, the caller is not told and Apply stays enabled for another
        // try.
        if (!StoreActivePage()) return;
        onApply();
        // The focus moves before the button is disabled, as Qt would otherwise pass it on to
        // whichever widget comes next.
        OkButton()->setFocus();
        apply_->setEnabled(false);
    });
    apply_->setEnabled(false);
    // Finds only controls that exist by now, so this has to follow the AddPage calls. Plain push
    // buttons are found too, but they are not checkable and never send toggled.
    for (auto* button : findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, setModified);
    }
    // textEdited comes from the user's typing only; text set by the program does not enable Apply.
    for (auto* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textEdited, this, setModified);
    }
}

CExtractLinesResultDlg::CExtractLinesResultDlg(const Extraction& extraction,
                                               const CExtractSettings& settings)
    : Dialog(Tr(Str::ExtractLinesTitle)) {
    CancelButton()->hide();
    std::vector<Form> columns = Fields().Columns(2);
    // The mode picks which block count is shown, so the settings must be the ones the extraction
    // was made with.
    AddCounts(columns[0].Group(Tr(kStep1)), extraction.step1, settings.step1Mode);
    AddCounts(columns[1].Group(Tr(kStep2)), extraction.step2, settings.step2Mode);
}
