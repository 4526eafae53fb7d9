#include "ui/copyview.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>

#include "platform/filename.h"
#include "platform/platform.h"
#include "ui/barpaint.h"

namespace {

// What the user does to a window, and the window system's requests to paint
// it; not the events the program posts itself, such as the bar's repaint.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Expose:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Marks input to any of the program's windows while it is installed. It only
// looks: every event goes on as without it.
class InputWatch final : public QObject {
public:
    explicit InputWatch(bool& seen) : seen_(seen) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isInput(event->type())) seen_ = true;
        return false;
    }

private:
    bool& seen_;
};

}  // namespace

CopyView::CopyView(const Controls& controls, Platform& platform, std::function<bool()> closeRequested)
    : controls_(controls), platform_(platform), closeRequested_(std::move(closeRequested))
{
}

std::string CopyView::fieldText(Field field)
{
    QLineEdit* line = controls_.srcFile;
    switch (field) {
    case Field::SrcFile: line = controls_.srcFile; break;
    case Field::DestFile: line = controls_.destFile; break;
    case Field::Start: line = controls_.start; break;
    case Field::End: line = controls_.end; break;
    }
    // A name's text may hold bytes that are no UTF-8 (see fileNameText).
    return fileNameBytes(line->text()).toStdString();
}

void CopyView::report(const std::string& text, const std::string& title, ReportKind kind)
{
    platform_.messageReport(QString::fromStdString(text), QString::fromStdString(title), kind);
}

void CopyView::showBar() { controls_.bar->show(); }

void CopyView::setBar(std::int64_t position)
{
    QProgressBar* bar = controls_.bar;
    // Mostly the same value step after step: nothing to do then.
    if (position < bar->minimum() || position > bar->maximum() || position == bar->value()) return;
    // The copy's event step draws every value.
    setBarValue(bar, static_cast<int>(position));
}

void CopyView::run()
{
    // For the copy's length only: events outside a copy need no look.
    InputWatch watch(inputSeen_);
    inputSeen_ = false;
    copy_.run();
}

void CopyView::pumpEvents() { platform_.processEvents(); }

bool CopyView::inputArrived() { return std::exchange(inputSeen_, false); }
