#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>

#include "platform/heldkeys.h"
#include "ui/gradientform.h"
#include "ui/handlers.h"

class CopyView;
class FieldEntry;
class Platform;
namespace Ui {
class MainWindow;
}

// The main window. Every piece of the program's own logic is one of its
// handlers; the fields' texts are the only state they share.
// Its controls are found by their names (sourceField, endField, okButton, ...).
class MainWindow : public GradientForm {
    Q_OBJECT

public:
    // `platform` is the desktop the window uses (reports, dialogs, links, the
    // event step); the names are remembered beside `programFile` (or per
    // user, where that folder is not the user's).
    MainWindow(Platform& platform, QByteArray programFile, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Handlers, each run inside the error guard.
    void restoreNames();
    void saveNames();
    void probeSourceField();
    void browseForSource();
    void copyRange();
    void closeWindow();
    void showAbout();

    // A file handed over at start (the command line, the desktop's "Open
    // with"): fills the source field, and once the event loop runs, the
    // field is probed as when the focus leaves it.
    void startWithFile(const QString& name);

    bool copying() const;

    // Hears each handler as it starts (the tests, to see what ran).
    using Handler = Handlers<MainWindow>::Handler;
    void watchHandlers(Handlers<MainWindow>::Watcher watcher) { handlers_.watch(std::move(watcher)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The steps that build the window.
    void setUpLook();
    void makeRoomForLabels();
    void makeRoomForButtons();
    void setUpKeyboard();
    void connectHandlers();

    void focusMoved(QWidget* from, QWidget* to);
    void sourceFieldLeft();
    void okClicked();

    std::unique_ptr<Ui::MainWindow> ui_;  // the controls, built from mainwindow.ui
    Platform& platform_;
    const QByteArray programFile_;
    FieldEntry* fieldEntry_;
    std::unique_ptr<CopyView> copy_;
    bool quitAfterCopy_ = false;
    Handlers<MainWindow> handlers_{*this, platform_};
    // What hears the focus move: as a member it goes, and its connection with
    // it, before the controls do, whose going moves the focus.
    QObject focusWatch_;
    // Keeps OK's key, held down, to one press.
    HeldKeyFilter okKeyHeld_;
};
