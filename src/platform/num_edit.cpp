/*
 * The number lives only as the text of the line edit: Value() parses it anew on each call and
 * SetValue() writes it back. Typed characters pass Takes() first, while a spin step reads the
 * value, checks the limits and rewrites the text. Whichever way the text changes, ValueChanged
 * goes out. AllowDecimals() governs both parsing and formatting, so it belongs before SetValue(),
 * which would otherwise round to a whole number.
 */
#include "platform/num_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

#include "platform/messages.h"

namespace {

// Limits steps alone: a typed or set value may lie beyond it.
constexpr double kLargestStepped = 32767;

}  // namespace

CNumEdit::CNumEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(lineEdit(), &QLineEdit::textChanged, this, &CNumEdit::ValueChanged);
}

void CNumEdit::AllowNegative(bool allow) {
    allowNegative_ = allow;
}

void CNumEdit::AllowDecimals(int decimals, double step) {
    decimals_ = decimals;
    step_ = step;
}

void CNumEdit::SetValue(double value) {
    lineEdit()->setText(QString::number(value, 'f', decimals_));
}

std::optional<double> CNumEdit::Value() const {
    bool ok = false;
    const double value =
        decimals_ > 0 ? text().toDouble(&ok) : static_cast<double>(text().toLongLong(&ok));
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

void CNumEdit::stepBy(int steps) {
    // With decimals, a text that is no number steps from 0; without them the value stays empty and
    // the step beeps.
    const std::optional<double> value = decimals_ > 0 ? Value().value_or(0) : Value();
    double next = value.value_or(0) + steps * step_;
    // A step down from a positive value halts at 0 first: 0.3 with a step of 0.5 gives 0, not
    // -0.2.
    if (decimals_ > 0 && *value > 0) next = std::max(next, 0.0);
    if (value && next <= kLargestStepped && next >= (allowNegative_ ? -kLargestStepped : 0))
        SetValue(next);
    else
        Beep();
    lineEdit()->selectAll();
}

QSize CNumEdit::sizeHint() const {
    ensurePolished();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize contents(fontMetrics().horizontalAdvance("-000000"),
                         lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!shortcut && !typed.isEmpty() && typed[0].isPrint() && !Takes(typed[0]))
        Beep();
    else
        QAbstractSpinBox::keyPressEvent(event);
}

bool CNumEdit::Takes(QChar character) const {
    // A pasted sign is not refused here: the field's check says what it expects.
    return (character >= '0' && character <= '9') || (character == '-' && allowNegative_) ||
           (character == '.' && decimals_ > 0);
}
