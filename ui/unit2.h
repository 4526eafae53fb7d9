#pragma once

#include <memory>

#include <QDialog>

#include "ui/handlers.h"

class Platform;
namespace Ui {
class TfrmAbout;
}

// The maker's values that the About window shows and hands to the desktop.
namespace maker {
inline constexpr char kWebAddress[] = "http://bytesnip.test";
inline constexpr char kMailAddress[] = "support@bytesnip.test";
inline constexpr char kCopyrightHeading[] = QT_TRANSLATE_NOOP("TfrmAbout", "Copyright");
inline constexpr char kCopyrightNotice[] = QT_TRANSLATE_NOOP("TfrmAbout", "(c) 2026 The Bytesnip authors");
}  // namespace maker

// The modal information window: the program's name, version and icon, the
// maker's notice, a link to the website (also the banner) and one that starts
// a mail. A title bar without buttons, a fixed size, and no control that
// takes the focus; OK, O, Alt+O or a close request from outside end it.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    // Links go to the desktop through `platform`.
    TfrmAbout(QWidget* owner, Platform& platform);
    ~TfrmAbout() override;

    // Handlers, each run inside the error guard.
    void lblURLClick();
    void lblMailClick();
    void sbtOKClick();

    // Shown in the middle of the screen; returns when the window has closed,
    // with the modal result.
    int showModalCentred();

    // Hears each handler as it starts (the tests, to see what ran).
    using Handler = Handlers<TfrmAbout>::Handler;
    void watchHandlers(Handlers<TfrmAbout>::Watcher watcher) { handlers_.watch(std::move(watcher)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The steps that build the window.
    void setUpLook();
    void showTexts();
    void showPictures();
    void connectHandlers();

    std::unique_ptr<Ui::TfrmAbout> ui_;  // the controls, built from unit2.ui
    Platform& platform_;
    Handlers<TfrmAbout> handlers_{*this, platform_};
};

// The About window while it is shown, and null otherwise: the name by which
// the program has always known it. Nothing in the program reads it; it stays
// so that what drives the program from outside (the tests) finds the window
// of its modal run, which has no other handle.
extern TfrmAbout* frmAbout;
