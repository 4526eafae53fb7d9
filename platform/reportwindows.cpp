#include "platform/reportwindows.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "platform/heldkeys.h"

namespace {

// The reports waited for, oldest first, each with the window it reports for.
struct OpenReport {
    QPointer<QMessageBox> box;
    QPointer<QWidget> window;
};

std::vector<OpenReport>& openReports()
{
    static std::vector<OpenReport> reports;
    return reports;
}

// Counts `box` as open for as long as it lives.
class OpenWhileAlive {
public:
    OpenWhileAlive(QMessageBox& box, QWidget* window) : box_(box) { openReports().push_back({&box, window}); }
    ~OpenWhileAlive()
    {
        auto& reports = openReports();
        reports.erase(std::remove_if(reports.begin(), reports.end(),
                                     [this](const OpenReport& open) { return !open.box || open.box == &box_; }),
                      reports.end());
    }
    OpenWhileAlive(const OpenWhileAlive&) = delete;
    OpenWhileAlive& operator=(const OpenWhileAlive&) = delete;

private:
    QMessageBox& box_;
};

// Whether `window` is `main` or a window that `main` owns, directly or not.
bool standsOver(const QWidget* window, const QWidget* main)
{
    for (const QWidget* w = window; w; w = w->window()->parentWidget())
        if (w->window() == main) return true;
    return false;
}

// The user is back: the report becomes what it would have been had the user
// been here when it came, in front and with the focus. A window is modal
// only from the moment it is shown.
void takeTurn(QMessageBox& box, Qt::WindowModality modality, const QWindow* focus)
{
    if (!box.isVisible()) return;
    box.setAttribute(Qt::WA_ShowWithoutActivating, false);
    // The window's own twin of the attribute, which Qt copies only when it makes the window.
    box.windowHandle()->setProperty("_q_showWithoutActivating", QVariant());
    if (box.windowModality() != modality) {
        box.hide();
        box.setWindowModality(modality);
        box.show();
    } else if (focus == box.windowHandle()) {
        return;
    }
    box.raise();
    box.activateWindow();
}

// Shown while the user works in another program: the focus stays there and
// the report asks for attention until the user comes back to the program.
void waitTurn(QMessageBox& box, Qt::WindowModality modality)
{
    // Given the keys once its window is active, as it would have been at once.
    if (QPushButton* ok = box.defaultButton()) ok->setFocus();
    QApplication::alert(&box);
    auto turn = std::make_shared<QMetaObject::Connection>();
    *turn = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box, modality, turn](QWindow* focus) {
        if (!focus) return;
        QObject::disconnect(*turn);
        takeTurn(box, modality, focus);
    });
}

}  // namespace

void showReport(QMessageBox& box, QWidget* window, Qt::WindowModality modality)
{
    const bool userHere = QApplication::activeWindow() != nullptr;
    box.setWindowModality(userHere ? modality : Qt::NonModal);
    // Before the window is made, which takes the attribute along.
    box.setAttribute(Qt::WA_ShowWithoutActivating, !userHere);
    box.winId();
    // Without one, a window manager keeps the report above no window of ours.
    if (window && window->isVisible()) box.windowHandle()->setTransientParent(window->window()->windowHandle());
    // Only a key pressed while it is up answers it, not one held since before.
    HeldKeyFilter heldKeys([](const QKeyEvent&) { return true; });
    box.windowHandle()->installEventFilter(&heldKeys);
    const OpenWhileAlive open(box, window);

    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    if (userHere) {
        box.raise();
        box.activateWindow();
    } else {
        waitTurn(box, modality);
    }
    loop.exec();
}

QWidget* windowAwaitingUser(QWidget* main)
{
    const auto& reports = openReports();
    for (auto open = reports.rbegin(); open != reports.rend(); ++open)
        if (open->box && open->box->isVisible() && open->window && standsOver(open->window, main)) return open->box;
    return main;
}
