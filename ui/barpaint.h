#pragma once

#include <QImage>
#include <QObject>
#include <QPalette>
#include <QRect>

class QProgressBar;

// Paints a progress bar exactly as its style does, but from a kept picture of
// its empty groove on the window's background: the style's groove costs as
// much to draw as the filled part, and it never changes with the value. The
// bar is then opaque, so nothing beneath it is painted again either. The
// picture is drawn again when the size, palette, state or style changes.
class BarPaint : public QObject {
public:
    explicit BarPaint(QProgressBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint();

    QProgressBar* bar_;
    QImage groove_;
    // What the picture was drawn for.
    QRect rect_;
    qint64 paletteKey_ = 0;
    int state_ = 0;
    const void* style_ = nullptr;
};

// Sets the bar's value and has it painted once, in the next event step,
// however small the change: the bar itself would skip changes it deems too
// small to see and paint others at once, and again when asked to update.
void setBarValue(QProgressBar* bar, int value);
