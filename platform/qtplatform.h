#pragma once

#include "platform/platform.h"

// The desktop's real services: Qt's message boxes and file dialog, the
// desktop's browser and mail program, Qt's event loop, the session bus.
class QtPlatform final : public Platform {
public:
    void messageReport(QWidget* window, const QString& text, const QString& title, ReportKind kind) override;
    void errorReport(QWidget* window, const QString& message) override;
    void beep() override;
    void openUrl(const QUrl& url) override;
    std::optional<QString> chooseOpenFile(QWidget* owner, const QString& title, const QString& preset) override;
    void quitApplication() override;
    void processEvents() override;
    std::unique_ptr<DesktopJob> desktopJob(QWidget* window) override;
};
