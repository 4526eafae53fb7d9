#include "ui/filedrop.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/filename.h"

FileDrop::FileDrop(QWidget* window, QLineEdit* target) : QObject(window), target_(target)
{
    // A field that took text drops would catch a file manager's drag too, as
    // a "file://" text; with none of them taking drops, every drag reaches the window.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->setAcceptDrops(false);
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString FileDrop::droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1) return {};
    // The name's own bytes, as the command line hands them over.
    const QByteArray name = localFileName(urls.front());
    if (name.isEmpty() || isFolder(name)) return {};
    return fileNameText(name);
}

namespace {

// Never a move: the file manager would take the file away after the drop.
Qt::DropAction harmlessAction(Qt::DropActions possible)
{
    if (possible & Qt::CopyAction) return Qt::CopyAction;
    if (possible & Qt::LinkAction) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

}  // namespace

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        const Qt::DropAction action = harmlessAction(drop->possibleActions());
        if (path.isEmpty() || action == Qt::IgnoreAction) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(action);
        drop->accept();
        if (event->type() == QEvent::Drop) target_->setText(path);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}
