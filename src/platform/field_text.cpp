/*
 * Holds text fields to what can be stored: characters of the field's code page, and a limited
 * number of bytes rather than of characters. `TypingFilter` stops a lacking character before the
 * field sees it, while the `TextLimit` validator replaces those that arrive another way, such as
 * by pasting, and cuts the input to length. The limit is measured with `FieldValue`, the same
 * conversion that yields the stored bytes.
 */
#include "platform/field_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

bool InCodePage(QChar character, FieldBytes bytes) {
    return EncodeChar(character.unicode(), FieldCodePage(bytes)).has_value();
}

class TypingFilter : public QObject {
public:
    TypingFilter(QObject* field, FieldBytes bytes) : QObject(field), bytes_(bytes) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // Control characters such as Backspace pass, though no code page is asked about them. Half
        // of a surrogate pair counts as lacking, as it is no character by itself.
        const auto lacking = [this](QChar c) {
            return c.isPrint() ? !InCodePage(c, bytes_) : c.isSurrogate();
        };
        if (event->type() == QEvent::KeyPress &&
            std::ranges::any_of(static_cast<QKeyEvent*>(event)->text(), lacking)) {
            Beep();
            return true;
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            QString text = input->commitString();
            // `removeIf` returns the shortened text, so the comparison tells whether anything was
            // taken out. The event then goes on to the field with the rest.
            if (text.removeIf(lacking) != input->commitString()) {
                Beep();
                input->setCommitString(text, input->replacementStart(), input->replacementLength());
            }
        }
        return false;
    }

private:
    FieldBytes bytes_;
};

class TextLimit : public QValidator {
public:
    TextLimit(QLineEdit* edit, int maxBytes, FieldBytes bytes)
        : QValidator(edit), edit_(edit), maxBytes_(maxBytes), bytes_(bytes) {
        size_ = SizeOf(edit->text());
        // The signal comes after the validation, so during the next one `size_` still holds the
        // size of the old text.
        connect(edit, &QLineEdit::textChanged, this, [this] { size_ = SizeOf(edit_->text()); });
    }

    State validate(QString& text, int& cursor) const override {
        // `setText` clears the modified flag, which lets a text set by the program through
        // unchanged.
        if (!edit_->isModified()) return Acceptable;
        if (bytes_ != FieldBytes::Path) {
            for (QChar& character : text)
                if (!InCodePage(character, bytes_)) character = '?';
        }
        // What was entered ends at the cursor. A text that was too long before may only shrink.
        const int limit = std::max(maxBytes_, size_);
        const int entered = cursor;
        // Characters go from before the cursor, and the text after it stays. With a limit of 10
        // and a text of 13 bytes the excess is 3, so two characters of two bytes each are dropped,
        // which leaves 9 bytes.
        for (int excess = SizeOf(text) - limit; excess > 0 && cursor > 0;) {
            // A surrogate pair goes as a whole, so that no lone half stays behind.
            const int units = cursor > 1 && text[cursor - 1].isLowSurrogate() ? 2 : 1;
            cursor -= units;
            excess -= SizeOf(text.mid(cursor, units));
        }
        if (cursor != entered) {
            text.remove(cursor, entered - cursor);
            Beep();
        }
        // The text is corrected in place, never refused, so the part of a paste that fits is kept.
        return Acceptable;
    }

private:
    int SizeOf(const QString& text) const {
        return static_cast<int>(FieldValue(text, bytes_).size());
    }

    QLineEdit* edit_;
    int maxBytes_;
    FieldBytes bytes_;
    int size_ = 0;  // of the text before the change being validated
};

}  // namespace

CodePage FieldCodePage(FieldBytes bytes) {
    return bytes == FieldBytes::ShiftJisText ? CodePage::ShiftJis932 : ActiveCodePage();
}

QString FieldText(const std::string& value, FieldBytes bytes) {
    return bytes == FieldBytes::Path ? FromPath(value) : FromBytes(value, FieldCodePage(bytes));
}

std::string FieldValue(const QString& text, FieldBytes bytes) {
    return bytes == FieldBytes::Path ? ToPath(text) : ToBytes(text, FieldCodePage(bytes));
}

void LimitText(QLineEdit* edit, int maxBytes, FieldBytes bytes) {
    // The edit is the validator's parent and deletes it.
    edit->setValidator(new TextLimit(edit, maxBytes, bytes));
    // The edit of a combo box gets its keys through the box.
    QWidget* typedInto = edit->focusProxy() != nullptr ? edit->focusProxy() : edit;
    if (bytes != FieldBytes::Path) KeepTypingInCodePage(typedInto, bytes);
}

void KeepTypingInCodePage(QWidget* field, FieldBytes bytes) {
    field->installEventFilter(new TypingFilter(field, bytes));
}

ByteLineEdit::ByteLineEdit(int maxBytes, FieldBytes bytes) : maxBytes_(maxBytes), bytes_(bytes) {
    LimitText(this, maxBytes, bytes);
}

void ByteLineEdit::SetValue(const std::string& value) {
    shown_ = value;
    setText(FieldText(value, bytes_));
    // Shows the beginning of a value that is longer than the field.
    setCursorPosition(0);
}

std::string ByteLineEdit::Value() const {
    // Bytes that would not survive the way to text and back are kept while the text is the same.
    // The texts themselves are compared, so a change that the user takes back counts as none.
    return text() == FieldText(shown_, bytes_) ? shown_ : FieldValue(text(), bytes_);
}
