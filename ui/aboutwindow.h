#pragma once

#include <memory>

#include <QDialog>

#include "ui/handlers.h"

class Platform;
namespace Ui {
class AboutWindow;
}

// The maker's values that the About window shows and hands to the desktop.
namespace maker {
inline constexpr char kWebAddress[] = "http://bytesnip.test";
inline constexpr char kMailAddress[] = "support@bytesnip.test";
//: The About window's heading above the copyright notice.
inline constexpr char kCopyrightHeading[] = QT_TRANSLATE_NOOP("AboutWindow", "Copyright");
//: The About window's copyright notice, under "Copyright". Right to left, "©" reads better than "(c)".
inline constexpr char kCopyrightNotice[] = QT_TRANSLATE_NOOP("AboutWindow", "(c) 2026 The Bytesnip authors");
}  // namespace maker

// The modal information window: the program's name, version and icon, the
// maker's notice, a link to the website (also the banner) and one that starts
// a mail. A title bar without buttons, a fixed size, and no control that
// takes the focus; OK, O, Alt+O or a close request from outside end it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // Links go to the desktop through `platform`.
    AboutWindow(QWidget* owner, Platform& platform);
    ~AboutWindow() override;

    // Handlers, each run inside the error guard.
    void openWebsite();
    void startMail();
    void closeWindow();

    // Shown in the middle of the screen; returns when the window has closed,
    // with the modal result.
    int showModalCentred();

    // Hears each handler as it starts (the tests, to see what ran).
    using Handler = Handlers<AboutWindow>::Handler;
    void watchHandlers(Handlers<AboutWindow>::Watcher watcher) { handlers_.watch(std::move(watcher)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The steps that build the window.
    void setUpLook();
    void showTexts();
    void showPictures();
    void makeRoomForTexts();
    void connectHandlers();

    std::unique_ptr<Ui::AboutWindow> ui_;  // the controls, built from aboutwindow.ui
    Platform& platform_;
    Handlers<AboutWindow> handlers_{*this, platform_};
};
