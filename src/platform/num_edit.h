// A field for a number, with a spin button.
#pragma once

#include <QAbstractSpinBox>
#include <optional>

// Takes typed digits, and "-" and "." only where allowed; other characters beep. A step that would
// leave -32767..32767, or fall below 0 without negatives, beeps and keeps the text.
class CNumEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    void AllowNegative(bool allow);
    void AllowDecimals(int decimals, double step);

    void SetValue(double value);
    // Nothing when the text is no number.
    std::optional<double> Value() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void ValueChanged();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Takes(QChar character) const;

    bool allowNegative_ = false;
    int decimals_ = 0;
    double step_ = 1.0;
};
