#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>

class QMenu;

// A fixed-size dialog window that draws its own caption bar: a horizontal
// gradient from black to blue (to the inactive-caption colour while the window
// is inactive), the title in white bold, a close box, dragging to move, and
// a small system menu. The window is frameless to the window system, so the
// bar looks the same with or without a window manager. Right to left, the bar
// and the client area are mirrored.
class GradientForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameWidth = 3;      // the dialog frame around everything
    static constexpr int kCaptionHeight = 18;  // the bar; one line of button face follows
    static constexpr int kClientLeft = kFrameWidth;
    static constexpr int kClientTop = kFrameWidth + kCaptionHeight + 1;
    static constexpr int kKeyboardMoveStep = 8;

    explicit GradientForm(QWidget* parent = nullptr);

    // Where the window's controls live; client coordinates start here.
    QWidget* clientArea() const { return client_; }
    // A layout file fills the client area: its size fixes the window's size
    // and its title becomes the window's caption. Right to left, its controls
    // then take their mirror images: called once the layout is final.
    void adoptClientLayout();
    // Shown centred on the primary screen, never beyond its top left corner, and active.
    void showCentred();

    QColor gradientStartColor() const { return Qt::black; }
    QColor gradientStopColor() const { return QColor(0, 0, 255); }
    // The palette's shadow colour, the one Windows' classic scheme uses for
    // inactive captions; it follows palette changes.
    QColor gradientInactiveStopColor() const;
    QFont captionFont() const;
    QRect captionRect() const;
    QWidget* closeBox() const;
    QMenu* systemMenu() const { return systemMenu_; }

    void popUpSystemMenu(const QPoint& globalPos);
    // The system menu's Move: arrow keys (or the mouse) move the window,
    // Enter or a click keeps the place, Escape goes back.
    void beginKeyboardMove();
    bool inKeyboardMove() const { return moving_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class CaptionBar;
    class CloseBox;

    void endKeyboardMove(bool keep);
    void showApplicationTitleToSystem();

    CaptionBar* caption_;
    QWidget* client_;
    QMenu* systemMenu_;
    bool moving_ = false;
    QPoint moveOrigin_;
    QPoint moveGrabPoint_;
};
