#include "ui/copyview.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>

#include "platform/desktopjob.h"
#include "platform/filename.h"
#include "platform/platform.h"
#include "platform/translated.h"
#include "ui/barpaint.h"

namespace {

// What the user does to a window, and the window system's requests to paint
// it; not the events the program posts itself, such as the bar's repaint.
UserInput inputOf(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton ? UserInput::PointerMoved
                                                                                 : UserInput::Acted;
    case QEvent::Enter:
    case QEvent::Leave: return UserInput::PointerMoved;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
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
    case QEvent::Close: return UserInput::Acted;
    default: return UserInput::None;
    }
}

// Marks input to any of the program's windows while it is installed, the
// most telling kind. It only looks: every event goes on as without it.
class InputWatch final : public QObject {
public:
    explicit InputWatch(UserInput& seen) : seen_(seen) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen_ = std::max(seen_, inputOf(event));
        return false;
    }

private:
    UserInput& seen_;
};

}  // namespace

CopyView::CopyView(const Controls& controls, Platform& platform, std::function<bool()> closeRequested,
                   std::unique_ptr<DesktopJob> job)
    : controls_(controls), platform_(platform), closeRequested_(std::move(closeRequested)), job_(std::move(job))
{
}

CopyView::~CopyView() = default;

void CopyView::run()
{
    // For the copy's length only: events outside a copy need no look.
    InputWatch watch(inputSeen_);
    inputSeen_ = UserInput::None;
    try {
        copy_.run();
    } catch (...) {
        // Before the guard's report, in its words, as for the copy's own reports.
        if (jobRunning_) endJob({CopyOutcome::Failed, errorReportText(currentErrorMessage()), applicationTitle()});
        throw;
    }
}

std::string CopyView::fieldText(Field field)
{
    QLineEdit* line = controls_.source;
    switch (field) {
    case Field::Source: line = controls_.source; break;
    case Field::Destination: line = controls_.destination; break;
    case Field::Start: line = controls_.start; break;
    case Field::End: line = controls_.end; break;
    }
    // A name's text may hold bytes that are no UTF-8 (see fileNameText).
    return fileNameBytes(line->text()).toStdString();
}

void CopyView::report(const Text& text, const Text& title, ReportKind kind, CopyOutcome outcome)
{
    // In the user's language; a name in it shows as its field does.
    const QString shownText = translated(text);
    const QString shownTitle = translated(title);
    // A running copy's first report is its end: the read failure's or the outcome's.
    if (jobRunning_) endJob({outcome, shownText, shownTitle});
    // The window that shows the copy is the one the report belongs to.
    platform_.messageReport(controls_.bar->window(), shownText, shownTitle, kind);
}

void CopyView::showBar() { controls_.bar->show(); }

void CopyView::setBar(std::int64_t position, std::int64_t copied)
{
    QProgressBar* bar = controls_.bar;
    if (position < bar->minimum() || position > bar->maximum()) return;
    // The desktop hears each new value in the step that paints it; the bar
    // may already show it from the copy before.
    if (jobRunning_ && position != jobBar_) {
        jobBar_ = static_cast<int>(position);
        job_->progressed(jobBar_, copied);
    }
    // Mostly the same value step after step: nothing to do then.
    if (position == bar->value()) return;
    // The copy's event step draws every value.
    setBarValue(bar, static_cast<int>(position));
}

void CopyView::pumpEvents() { platform_.processEvents(); }

UserInput CopyView::inputArrived() { return std::exchange(inputSeen_, UserInput::None); }

void CopyView::rangeFixed(std::int64_t span)
{
    if (!job_) return;
    jobRunning_ = true;
    jobBar_ = -1;
    // The names as the fields show them.
    job_->started(controls_.source->text(), controls_.destination->text(), span);
}

void CopyView::endJob(const JobEnd& end)
{
    jobRunning_ = false;
    job_->finished(end);
}
