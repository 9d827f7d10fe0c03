// A field for a number, with a spin button.
#pragma once

#include <QAbstractSpinBox>
#include <optional>

// Takes digits, and "-" and "." only where allowed; other characters beep. A step that would leave
// -32767..32767, or fall below 0 without negatives, beeps and keeps the text.
class CNumEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    void AllowNegative(bool allow);
    void AllowDecimals(int decimals, double step);

    void SetValue(double value);
    // Nothing when the text is no number.
    std::optional<double> Value() const;

signals:
    void ValueChanged();
};
