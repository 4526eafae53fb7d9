#include "ui/copyview.h"

#include <utility>

#include <QLineEdit>
#include <QProgressBar>

#include "platform/filename.h"
#include "platform/platform.h"
#include "platform/translated.h"
#include "ui/barpaint.h"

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

void CopyView::report(const Text& text, const Text& title, ReportKind kind)
{
    // In the user's language; a name in it shows as its field does.
    platform_.messageReport(translated(text), translated(title), kind);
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

void CopyView::pumpEvents() { platform_.processEvents(); }
