#include "ui/gradientform.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include "platform/platform.h"
#include "ui/accessiblewindows.h"
#include "ui/fixedlayout.h"
#include "ui/screencentre.h"
#include "ui/textfit.h"

namespace {

constexpr int kTitleIndent = 3;
constexpr int kCloseBoxWidth = 16;
constexpr int kCloseBoxHeight = 14;
constexpr int kCloseBoxMargin = 2;
// The height of the usual system caption font at 96 dpi.
constexpr int kCaptionFontPixels = 12;

}  // namespace

// The standard close box: a small raised button with a cross.
class GradientForm::CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(kCloseBoxWidth, kCloseBoxHeight);
        //: The caption bar's close box, as a screen reader names it.
        setAccessibleName(GradientForm::tr("Close"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool sunken = isDown();
        qDrawWinButton(&p, rect(), palette(), sunken, &palette().brush(QPalette::Button));
        // An 8 x 7 cross, two pixels thick, nudged when pressed.
        const int shift = sunken ? 1 : 0;
        const int x0 = (width() - 8) / 2 + shift;
        const int y0 = (height() - 7) / 2 + shift;
        p.setPen(palette().color(QPalette::ButtonText));
        for (int i = 0; i < 7; ++i) {
            p.drawLine(x0 + i, y0 + i, x0 + i + 1, y0 + i);
            p.drawLine(x0 + 6 - i, y0 + i, x0 + 7 - i, y0 + i);
        }
    }
};

class GradientForm::CaptionBar : public QWidget {
public:
    explicit CaptionBar(GradientForm* form) : QWidget(form), form_(form), closeBox_(new CloseBox(this))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(closeBox_, &QAbstractButton::clicked, form, &QWidget::close);
    }

    CloseBox* closeBox() const { return closeBox_; }

protected:
    // Right to left, the whole bar is the mirror image: the title at the
    // right end, the close box at the left, the gradient from the right.
    void resizeEvent(QResizeEvent*) override { placeCloseBox(); }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange) placeCloseBox();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool active = form_->isActiveWindow();
        const bool rightToLeft = isRightToLeft();
        QLinearGradient gradient(rightToLeft ? width() : 0, 0, rightToLeft ? 0 : width(), 0);
        gradient.setColorAt(0, form_->gradientStartColor());
        gradient.setColorAt(1, active ? form_->gradientStopColor() : form_->gradientInactiveStopColor());
        p.fillRect(rect(), gradient);

        const QFont font = form_->captionFont();
        p.setFont(font);
        p.setPen(Qt::white);
        const int room = width() - kCloseBoxWidth - 2 * kCloseBoxMargin - kTitleIndent;
        const QRect place = QStyle::visualRect(layoutDirection(), rect(), QRect(kTitleIndent, 0, room, height()));
        const QString title = QFontMetrics(font).elidedText(form_->windowTitle(), Qt::ElideRight, room);
        p.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        // The window manager moves the window where it can; without one we do.
        QWindow* handle = form_->windowHandle();
        if (handle && handle->startSystemMove()) return;
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - form_->pos();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (dragging_) form_->move(event->globalPosition().toPoint() - dragOffset_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) dragging_ = false;
    }

    void contextMenuEvent(QContextMenuEvent* event) override { form_->popUpSystemMenu(event->globalPos()); }

private:
    void placeCloseBox()
    {
        const QRect box(width() - kCloseBoxMargin - kCloseBoxWidth, (height() - kCloseBoxHeight) / 2, kCloseBoxWidth,
                        kCloseBoxHeight);
        closeBox_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), box));
    }

    GradientForm* form_;
    CloseBox* closeBox_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

GradientForm::GradientForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      caption_(new CaptionBar(this)),
      client_(new QWidget(this)),
      systemMenu_(new QMenu(this))
{
    accessiblewindows::add(staticMetaObject);
    client_->setObjectName(QStringLiteral("client"));
    client_->move(kClientLeft, kClientTop);

    //: The window menu (Alt+Space): move the window with the arrow keys. One access key, not that of "&Close".
    QAction* move = systemMenu_->addAction(tr("&Move"), this, &GradientForm::beginKeyboardMove);
    move->setObjectName(QStringLiteral("systemMove"));
    systemMenu_->addSeparator();
    //: The window menu: close the window (Alt+F4 shows beside it).
    QAction* close = systemMenu_->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("systemClose"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));  // shown in the menu; the shortcut below acts
    systemMenu_->setDefaultAction(close);

    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this, [this] {
        // Below the bar, flush with its leading end.
        const int left = isRightToLeft() ? caption_->width() - systemMenu_->sizeHint().width() : 0;
        popUpSystemMenu(caption_->mapToGlobal(QPoint(left, caption_->height())));
    });
}

void GradientForm::adoptClientLayout()
{
    setWindowTitle(client_->windowTitle());
    const QSize client = client_->size();
    setFixedSize(client.width() + 2 * kFrameWidth, client.height() + kClientTop + kFrameWidth);
    caption_->setGeometry(captionRect());
    fixedlayout::mirror(client_);
}

void GradientForm::showCentred()
{
    moveToScreenCentre(this);
    show();
    // A program's first window comes up active, also without a window manager.
    activateWindow();
}

QColor GradientForm::gradientInactiveStopColor() const { return palette().color(QPalette::Active, QPalette::Dark); }

QFont GradientForm::captionFont() const
{
    QFont font = msSansSerifFont(kCaptionFontPixels);
    font.setBold(true);
    return font;
}

QRect GradientForm::captionRect() const
{
    return QRect(kFrameWidth, kFrameWidth, width() - 2 * kFrameWidth, kCaptionHeight);
}

QWidget* GradientForm::closeBox() const { return caption_->closeBox(); }

void GradientForm::popUpSystemMenu(const QPoint& globalPos)
{
    if (!moving_) systemMenu_->popup(globalPos);
}

void GradientForm::beginKeyboardMove()
{
    if (moving_) return;
    moving_ = true;
    moveOrigin_ = pos();
    moveGrabPoint_ = mapToGlobal(captionRect().center());
    QCursor::setPos(moveGrabPoint_);
    grabKeyboard();
    grabMouse(Qt::SizeAllCursor);
}

void GradientForm::endKeyboardMove(bool keep)
{
    moving_ = false;
    releaseMouse();
    releaseKeyboard();
    if (!keep) move(moveOrigin_);
}

bool GradientForm::event(QEvent* event)
{
    // While a keyboard move lasts, the keys it takes are its own whatever the
    // modifiers: no shortcut of the window may take them first. (The type
    // first: events come while the members are still being built.)
    if (event->type() == QEvent::ShortcutOverride && moving_) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: event->accept(); return true;
        default: break;
        }
    }
    return QWidget::event(event);
}

void GradientForm::keyPressEvent(QKeyEvent* event)
{
    if (!moving_) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: move(pos() + QPoint(-kKeyboardMoveStep, 0)); break;
    case Qt::Key_Right: move(pos() + QPoint(kKeyboardMoveStep, 0)); break;
    case Qt::Key_Up: move(pos() + QPoint(0, -kKeyboardMoveStep)); break;
    case Qt::Key_Down: move(pos() + QPoint(0, kKeyboardMoveStep)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: endKeyboardMove(true); break;
    case Qt::Key_Escape: endKeyboardMove(false); break;
    default: break;
    }
}

void GradientForm::mouseMoveEvent(QMouseEvent* event)
{
    if (moving_)
        move(moveOrigin_ + event->globalPosition().toPoint() - moveGrabPoint_);
    else
        QWidget::mouseMoveEvent(event);
}

void GradientForm::mousePressEvent(QMouseEvent* event)
{
    if (moving_)
        endKeyboardMove(true);
    else
        QWidget::mousePressEvent(event);
}

void GradientForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
}

void GradientForm::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::PaletteChange: caption_->update(); break;
    case QEvent::WindowTitleChange:
        caption_->update();
        showApplicationTitleToSystem();
        break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void GradientForm::showEvent(QShowEvent* event)
{
    showApplicationTitleToSystem();
    QWidget::showEvent(event);
}

// The caption we draw is the window's own title; the taskbar and the window
// switcher show the application's title, as they do for a Windows program.
void GradientForm::showApplicationTitleToSystem()
{
    if (QWindow* handle = windowHandle()) handle->setTitle(applicationTitle());
}
