// Edits the rules of Free Conversion.
#pragma once

#include <array>

#include "platform/dialog.h"
#include "text/model/free_conversion.h"

class QGridLayout;

class CFreeConversionDlg : public Dialog {
public:
    // Run stores into `conversion`, which may have changed even when a rule is refused.
    explicit CFreeConversionDlg(CFreeConversion& conversion);

protected:
    bool OnOK() override;

private:
    // The index of a side's edit, which is also the id of its radio button.
    static int IndexOf(RuleField field);

    QGridLayout* MakeRuleGrid();
    QLayout* MakeClassList();
    RuleSide StoredSide(RuleField field) const;
    RuleSide EnteredSide(RuleField field) const;

    CFreeConversion& conversion_;
    std::array<QLineEdit*, 2 * kMaxConversionRules> edits_{};
    QButtonGroup* targets_;
};
