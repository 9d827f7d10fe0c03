/*
 * Builds the Form, Color and Keyword pages, whose fields are bound by reference to one
 * CabinetSettings, so that object has to outlive the sheet. Plain fields are given their setting
 * directly. Where the control works on another type, or the input has to be checked first, the
 * page keeps its own state: the Form page edits the document type as an int and converts it in a
 * Store step, and the Keyword page lets a Rule turn its text into a list. The Color page has no
 * such state and is a plain PropertyPage.
 */
#include "custom/ui/cabinet_pages.h"

#include <QPlainTextEdit>

#include "base/command_ids.h"
#include "custom/model/cabinet_blocks.h"
#include "custom/model/keyword_text.h"
#include "custom/ui/list_layout.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

constexpr Range kSpacingRange{0, 100};

class CFormPage : public PropertyPage {
public:
    explicit CFormPage(CabinetForm& form);

private:
    // Choice edits an int, so the document type is held here and goes back to the form through
    // Store. As a member it lives as long as the page, which the field's reference to it needs.
    int type_;
};

CFormPage::CFormPage(CabinetForm& form)
    : PropertyPage(Tr("Form", "書式"), static_cast<int>(Cmd::CabinetForm)),
      type_(static_cast<int>(form.documentType)) {
    std::vector<Form> columns = Fields().Columns(2);
    Form layout = columns[0].Group(Tr("Layout", "レイアウト"));
    layout.Choice(Tr(kDocumentTypeLabel), DocumentTypeNames(), type_);
    // The form is captured by reference and is the caller's object, so the capture stays valid
    // after the constructor ends. The number converts straight to the enum: 2, the row of "C++",
    // becomes DocumentType{2}.
    layout.Store([this, &form] { form.documentType = DocumentType{type_}; });
    layout.Number(Tr("&Columns Per Line:", "1 行の桁数(&C):"), form.columns, kColumnsRange);
    layout.Number(Tr("&Tab Stops:", "タブ幅(&T):"), form.tabWidth, kTabWidthRange);
    layout.Millimetres(Tr("&Line Spaces:", "行間(&L):"), form.lineSpacing, kSpacingRange, 1);
    layout.Millimetres(Tr("C&olumn Spaces:", "文字間(&O):"), form.charSpacing, kSpacingRange, 1);
    columns[0]
        .Group(Tr("Line Number", "行番号"))
        .Radios({Tr("&As Screen", "表示行(&V)"), Tr("As &Enter Mark", "改行単位(&N)")},
                form.numberTextLines);

    Form options = columns[1].Group(Tr("Options", "オプション"));
    options.Check(Tr("&Free Cursor", "フリーカーソル(&F)"), form.freeCursor);
    options.Check(Tr("&Auto Indent", "オートインデント(&A)"), form.autoIndent);
    options.Check(Tr("Display &Enter Mark", "改行マークを表示(&E)"), form.showEnterMark);
    options.Check(Tr("Display T&ab Mark", "タブマークを表示(&M)"), form.showTabMark);
    options.Check(Tr("Save &Bookmark", "ブックマークを保存(&B)"), form.saveBookmarks);
    options.Check(Tr("Save Te&xt Mark", "テキストマークを保存(&X)"), form.saveTextMarks);
    options.Check(Tr("&Word Wrap", "ワードラップ(&W)"), form.wordWrap);
    options.Check(Tr("Input &Spaces For Tab", "タブを空白で入力(&S)"), form.spacesForTab);
}

class CKeywordPage : public PropertyPage {
public:
    explicit CKeywordPage(CabinetSettings& settings);

private:
    // Unlike the plain text, it keeps no-break spaces.
    QString RawText() const { return text_->document()->toRawText(); }
    bool TakeKeywords();

    // The settings' own list. It is replaced as a whole, and only after a reading without a
    // refusal.
    std::vector<std::string>& keywords_;
    QPlainTextEdit* text_ = new QPlainTextEdit;
    // The raw text as it was last loaded or accepted, against which the rule detects an edit.
    QString takenText_;
};

CKeywordPage::CKeywordPage(CabinetSettings& settings)
    : PropertyPage(Tr("Keyword", "キーワード"), static_cast<int>(Cmd::CabinetKeywords)),
      keywords_(settings.keywords) {
    QString lines;
    // Each keyword ends with a line break, so the text finishes with an empty line: two keywords
    // give three lines when split.
    for (const std::string& keyword : keywords_) lines += FromBytes(keyword) + '\n';
    text_->setPlainText(lines);
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read back from the widget, not copied from the built string, because the raw text separates
    // lines with U+2029 instead of '\n' and would otherwise never compare equal.
    takenText_ = RawText();

    Form form = Fields();
    form.Add(Captioned(Tr("&Keyword:", "キーワード(&K):"), text_));
    // Untouched text passes without being read again, which leaves the stored list exactly as it
    // was. Edited text passes only if TakeKeywords accepts it.
    form.Rule([this] { return RawText() == takenText_ || TakeKeywords(); });
    form.Check(Tr("Match &Case", "大文字と小文字を区別(&C)"), settings.keywordMatchCase);
    form.Check(Tr("Match &Whole Word Only", "単語単位(&W)"), settings.keywordWholeWord);
}

// Reads the edited lines into the keyword list. On a refusal it shows the message, leaves both the
// list and takenText_ alone and refuses the field, so the next check reads the text again.
bool CKeywordPage::TakeKeywords() {
    std::vector<std::string> lines;
    // A soft line break appears as U+2028 in the raw text and a paragraph break as U+2029. Mapping
    // one to the other lets a single split handle both.
    const QString text = RawText().replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    for (QString& line : text.split(QChar::ParagraphSeparator)) {
        // A keyword that is still there keeps its bytes, whatever code page they are in.
        const auto kept = std::ranges::find_if(
            keywords_, [&line](const std::string& keyword) { return FromBytes(keyword) == line; });
        // The search runs against the old list, which is not replaced until the end. Only a line
        // without a match is converted to bytes, and null characters are dropped from it first.
        lines.push_back(kept != keywords_.end() ? *kept : ToBytes(line.remove(QChar::Null)));
    }
    const KeywordReading reading = ReadKeywordLines(lines);
    if (reading.refusal) {
        ShowMessage(*reading.refusal);
        return RefuseField(text_);
    }
    keywords_ = reading.keywords;
    // Lets the rule pass at once if it runs again on the same text.
    takenText_ = RawText();
    return true;
}

}  // namespace

QStringList DocumentTypeNames() {
    return {Tr("Normal document", "通常の文書"), "C", "C++"};
}

void AddFormPage(PropertySheet& sheet, CabinetSettings& settings) {
    sheet.AddPage<CFormPage>(settings.form);
}

void AddColorPage(PropertySheet& sheet, CabinetSettings& settings) {
    CabinetForm& form = settings.form;
    std::vector<Form> columns =
        sheet.AddPage<PropertyPage>(Tr("Color", "色"), static_cast<int>(Cmd::CabinetColors))
            .Fields()
            .Columns(2);
    Form& text = columns[0];
    text.Color(Tr("&C Keyword:", "C キーワード(&C):"), form.cKeywordColor);
    text.Color(Tr("C++ K&eyword:", "C++ キーワード(&P):"), form.cppKeywordColor);
    text.Color(Tr("C&omment Line:", "コメント行(&O):"), form.commentColor);
    text.Color(Tr("&Keyword:", "キーワード(&K):"), form.keywordColor);
    text.Color(Tr("Te&xt:", "テキスト(&X):"), form.textColor);
    text.Color(Tr("&Enter Mark:", "改行マーク(&E):"), form.enterMarkColor);
    text.Color(Tr("&Tab Mark:", "タブマーク(&T):"), form.tabMarkColor);

    Form& rest = columns[1];
    // These colours are backgrounds, which the page applies as set whether or not one was chosen.
    const auto addMarked = [&rest](const QString& label, ColorRef& color) {
        rest.Color(label, color);
        // The color parameter is itself a reference, so this capture refers to the setting and
        // outlives the call to addMarked.
        rest.Store([&color] { color |= kColorSetBit; });
    };
    addMarked(Tr("&Bookmark:", "ブックマーク(&B):"), form.bookmarkColor);
    addMarked(Tr("Text &Mark:", "テキストマーク(&M):"), form.textMarkColor);
    rest.Color(Tr("Text B&ackground:", "テキストの背景(&A):"), form.backgroundColor);
    addMarked(Tr("Tag Background:", "タグの背景:"), form.tagBackgroundColor);
    // This colour and the next belong to the settings themselves, not to the form.
    rest.Color(Tr("&Underline Tem.:", "下線(&U):"), settings.underlineColor);
    rest.Color(Tr("&HTML Tag:", "HTML タグ(&H):"), settings.htmlTagColor);
}

void AddKeywordPage(PropertySheet& sheet, CabinetSettings& settings) {
    sheet.AddPage<CKeywordPage>(settings);
}
