#include "ui/spinedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>
#include <qdrawutil.h>

#include "core/numtext.h"

SpinArrow::SpinArrow(Direction direction, QWidget* parent) : QAbstractButton(parent), direction_(direction)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatDelay);
    setAutoRepeatInterval(kRepeatInterval);
    setCursor(Qt::ArrowCursor);
    // What a screen reader says for the arrow; the picture says it to the eye.
    //: A number field's up arrow, as a screen reader names it.
    const QString up = tr("Increase");
    //: A number field's down arrow, as a screen reader names it.
    const QString down = tr("Decrease");
    setAccessibleName(direction == Direction::Up ? up : down);
}

void SpinArrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    qDrawWinButton(&p, rect(), palette(), isDown(), &palette().brush(QPalette::Button));
    QStyleOption option;
    option.initFrom(this);
    const int shift = isDown() ? 1 : 0;
    option.rect = rect().adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift);
    style()->drawPrimitive(direction_ == Direction::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &option, &p, this);
}

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent),
      up_(new SpinArrow(SpinArrow::Direction::Up, this)),
      down_(new SpinArrow(SpinArrow::Direction::Down, this))
{
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    placeArrows();
    // As Qt's spin boxes: the wheel over the field also gives it the focus.
    setFocusPolicy(Qt::WheelFocus);
    for (SpinArrow* arrow : {up_, down_}) connect(arrow, &QAbstractButton::pressed, this, &SpinEdit::arrowPressed);
    connect(up_, &QAbstractButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QAbstractButton::clicked, this, [this] { stepBy(-1); });
}

bool SpinEdit::tryValue(std::int64_t& value) const
{
    const QString t = text();
    return tryParseInteger(std::u16string_view(reinterpret_cast<const char16_t*>(t.constData()), size_t(t.size())),
                           value);
}

std::int64_t SpinEdit::value() const
{
    std::int64_t v = 0;
    return tryValue(v) ? v : 0;
}

void SpinEdit::stepBy(std::int64_t delta)
{
    const auto next =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(value()) + static_cast<std::uint64_t>(delta));
    setText(QString::fromStdString(formatInteger(next)));
}

bool SpinEdit::acceptsTyped(const QString& text)
{
    if (text.isEmpty()) return false;
    if (text == QLocale().decimalPoint()) return true;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool ok = c < 32 ? c != '\r' : (c >= '0' && c <= '9') || c == '+' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: stepBy(1); return;
    case Qt::Key_Down: stepBy(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit refused(); return;
    default: break;
    }
    // Only what would be typed into the field is filtered; keys with Ctrl, Alt
    // or Meta are commands (clipboard, access keys), not characters.
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !typed.isEmpty() && typed.front().isPrint() && !acceptsTyped(typed)) {
        emit refused();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeArrows();
}

void SpinEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) placeArrows();
}

void SpinEdit::placeArrows()
{
    // Inside the sunken border at the trailing end, the up arrow above the down arrow.
    constexpr int border = 2;
    const int inner = height() - 2 * border;
    const int upHeight = (inner + 1) / 2;
    const int x = width() - border - kArrowWidth;
    const Qt::LayoutDirection direction = layoutDirection();
    up_->setGeometry(QStyle::visualRect(direction, rect(), QRect(x, border, kArrowWidth, upHeight)));
    down_->setGeometry(
        QStyle::visualRect(direction, rect(), QRect(x, border + upHeight, kArrowWidth, inner - upHeight)));
    // The number stands at the leading end, away from the arrows, whichever
    // way its digits read (a line edit aligns a text by its own direction).
    const bool rightToLeft = direction == Qt::RightToLeft;
    const int arrows = kArrowWidth + kTextGap;
    setTextMargins(rightToLeft ? arrows : 0, 0, rightToLeft ? 0 : arrows, 0);
    setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // The focus that came with this wheel came with no press on an arrow.
    focusedByPress_ = false;
    // Only the vertical wheel steps, as in Qt's spin boxes; a sideways one is
    // taken too, so that it does not reach the window.
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    // A touchpad's small deltas add up to whole notches. What is left over
    // from one way does not count against a turn the other way, so the first
    // notch back always steps back.
    if ((wheelDelta_ < 0) != (delta < 0)) wheelDelta_ = 0;
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
    wheelDelta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return;
    const auto faster =
        Qt::KeyboardModifiers::fromInt(style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, this));
    stepBy(faster != Qt::NoModifier && event->modifiers().testAnyFlags(faster) ? notches * std::int64_t(10) : notches);
}

void SpinEdit::focusInEvent(QFocusEvent* event)
{
    focusedByPress_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    focusedByPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void SpinEdit::mousePressEvent(QMouseEvent* event)
{
    focusedByPress_ = false;
    QLineEdit::mousePressEvent(event);
}

// Qt gives the field the focus for a press on its arrow before the arrow sees
// the press, as if the text had been clicked; the arrow brings it in as an entry.
void SpinEdit::arrowPressed()
{
    const bool entering = focusedByPress_ || !hasFocus();
    focusedByPress_ = false;
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    if (entering) selectAll();
}
