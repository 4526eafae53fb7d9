#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

void Platform::messageReport(const QString& text, const QString& title, ReportKind kind)
{
    QMessageBox box(kind == ReportKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // No owner and no modality, so the windows stay usable; a local loop waits.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
}

void Platform::errorReport(const QString& message)
{
    if (message.isEmpty()) return;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorReportText(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Platform::beep() { QApplication::beep(); }

void Platform::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

std::optional<QString> Platform::chooseOpenFile(QWidget* owner, const QString& title, const QString& preset)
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

void Platform::quitApplication() { QCoreApplication::quit(); }

void Platform::processEvents() { QCoreApplication::processEvents(); }

std::unique_ptr<DesktopJob> Platform::desktopJob(QWidget* window) { return sessionBusJob(window); }

QString applicationTitle() { return QCoreApplication::translate("Platform", kApplicationTitle); }

QString errorReportText(const QString& message)
{
    if (message.isEmpty()) return message;
    // A character beyond the basic plane ends in a surrogate, which also comes after ".".
    if (message.back().unicode() <= u'.') return message;
    // Chinese and Japanese end a sentence in their own full stop.
    //: The error report's full stop after a message that ends in a letter or digit: "。" in Chinese and Japanese.
    return QCoreApplication::translate("Platform", "%1.",
                                       "the error report: a message that ends in a letter or digit, and its full stop")
        .arg(message);
}
