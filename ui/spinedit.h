#pragma once

#include <cstdint>

#include <QAbstractButton>
#include <QLineEdit>

// One of the spin field's two small arrow buttons. It repeats while held:
// first after 400 ms, then every 100 ms, as long as it is shown pressed.
class SpinArrow : public QAbstractButton {
    Q_OBJECT

public:
    enum class Direction { Up, Down };
    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 100;

    SpinArrow(Direction direction, QWidget* parent);
    Direction direction() const { return direction_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};

// A text field with stacked up and down arrows at its right end (right to
// left: its left end). It holds any text (paste is not filtered) but refuses
// typed characters other than digits, signs and the decimal separator. The
// arrows and the Up and Down keys step the text's whole-number value by one,
// wrapping at the 64-bit limits; a text that is not a number counts as 0.
// Pressing an arrow brings the focus into the field first, with the whole text
// selected. The mouse wheel steps it as Qt's spin boxes do: a notch a step,
// ten with the style's step modifier (Ctrl), and the wheel brings the focus in
// as a click would.
class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kArrowWidth = 15;
    static constexpr int kTextGap = 2;  // between the text area and the arrows

    explicit SpinEdit(QWidget* parent = nullptr);

    SpinArrow* upArrow() const { return up_; }
    SpinArrow* downArrow() const { return down_; }

    // The text's whole-number value, read straight from the field's UTF-16;
    // false when the text is not a number.
    bool tryValue(std::int64_t& value) const;
    std::int64_t value() const;  // 0 when the text is not a number
    void stepBy(std::int64_t delta);

    // A typed character that the field takes: a digit, "+", "-", the locale's
    // decimal separator, or a control character other than Enter.
    static bool acceptsTyped(const QString& text);

signals:
    // A key the field does not take (Enter, a character it refuses): the
    // window sounds the system's beep.
    void refused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeArrows();
    void arrowPressed();

    SpinArrow* up_;
    SpinArrow* down_;
    // The focus came with a mouse press that has not reached the text yet;
    // when it reaches an arrow instead, the arrow brought the focus.
    bool focusedByPress_ = false;
    // A touchpad's deltas so far towards the next notch, in eighths of a degree.
    int wheelDelta_ = 0;
};
