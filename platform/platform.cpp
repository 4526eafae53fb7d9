#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

Platform& desktop()
{
    static Platform instance;
    return instance;
}

Platform* installed = nullptr;

}  // namespace

Platform& Platform::current()
{
    return installed ? *installed : desktop();
}

Platform::Override::Override(Platform& replacement) : previous_(installed)
{
    installed = &replacement;
}

Platform::Override::~Override()
{
    installed = previous_;
}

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
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), errorReportText(message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Platform::beep()
{
    QApplication::beep();
}

void Platform::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

std::optional<QString> Platform::chooseOpenFile(QWidget* owner, const QString& title, const QString& preset)
{
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!preset.isEmpty()) dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void Platform::quitApplication()
{
    QCoreApplication::quit();
}

QString errorReportText(const QString& message)
{
    if (message.isEmpty()) return message;
    // A character beyond the basic plane ends in a surrogate, which also comes after ".".
    return message.back().unicode() > u'.' ? message + QLatin1Char('.') : message;
}
