#include "platform/qtplatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "platform/reportwindows.h"

void QtPlatform::messageReport(QWidget* window, const QString& text, const QString& title, ReportKind kind)
{
    QMessageBox box(kind == ReportKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Not modal: the windows stay usable while it waits.
    showReport(box, window, Qt::NonModal);
}

void QtPlatform::errorReport(QWidget* window, const QString& message)
{
    if (message.isEmpty()) return;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorReportText(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    showReport(box, window, Qt::ApplicationModal);
}

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

std::optional<QString> QtPlatform::chooseOpenFile(QWidget* owner, const QString& title, const QString& preset)
{
    QFileDialog openDialog(owner, title);
    openDialog.setObjectName(QStringLiteral("openDialog"));
    // Every window of the program waits while it is up.
    openDialog.setWindowModality(Qt::ApplicationModal);
    openDialog.setFileMode(QFileDialog::AnyFile);
    openDialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog starts in the preset's folder, or in the nearest one above it
    // that exists, with the rest of the preset as the name: confirmed as it is,
    // it gives the preset back whole.
    if (!preset.isEmpty()) {
        const QString whole = QFileInfo(preset).absoluteFilePath();
        QString folder = QFileInfo(whole).absolutePath();
        while (!QFileInfo(folder).isDir()) folder = QFileInfo(folder).absolutePath();
        openDialog.setDirectory(folder);
        openDialog.selectFile(QDir(folder).relativeFilePath(whole));
    }
    if (openDialog.exec() != QDialog::Accepted || openDialog.selectedFiles().isEmpty()) return std::nullopt;
    return openDialog.selectedFiles().constFirst();
}

void QtPlatform::quitApplication() { QCoreApplication::quit(); }

void QtPlatform::processEvents() { QCoreApplication::processEvents(); }

std::unique_ptr<DesktopJob> QtPlatform::desktopJob(QWidget* window) { return sessionBusJob(window); }
