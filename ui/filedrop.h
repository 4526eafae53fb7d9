#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QMimeData;
class QWidget;

// One local file dropped anywhere on a window puts its full path into a
// field, as if chosen in the open-file dialog; nothing else is probed or
// changed. Every other drop (several files, a folder, a remote address,
// plain text) is refused while it is dragged, so the pointer shows it. The
// window's text fields take no drops of their own.
class FileDrop : public QObject {
    Q_OBJECT

public:
    FileDrop(QWidget* window, QLineEdit* target);

    // The full path of the one local file the data carries, as field text for
    // a name of any bytes (see fileNameText); empty otherwise.
    static QString droppedFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* target_;
};
