// The desktop services: message reports and the framework error report (as
// the window manager and the keyboard meet them, and the window that awaits
// the user), and the guard that every window handler runs in.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "platform/heldkeys.h"
#include "platform/reportwindows.h"
#include "tests/platform/recordingplatform.h"

namespace {

// The first message box that comes up, as the window system and the user
// meet it: noted when it is shown, and again once its window is active (or
// after five seconds), then answered with its OK button from inside its wait.
struct BoxSeen {
    bool seen = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    int buttons = 0;
    bool ownerUsable = false;
    bool active = false;
    bool okHasFocus = false;
    // At its first showing: no focus asked for, and modal or not.
    bool shownWithoutActivating = false;
    Qt::WindowModality modalityShown = Qt::NonModal;
    int shows = 0;
};

// Whether the window system gives `window`'s own window the keys. (A
// window shown again counts as active for the widgets only once the window
// system has told so, and a transient window counts as active with its parent.)
bool hasKeyboard(const QWidget* window) { return QGuiApplication::focusWindow() == window->windowHandle(); }

class BoxWatch : public QObject {
public:
    BoxWatch(BoxSeen& seen, QWidget* owner) : seen_(seen), owner_(owner)
    {
        qApp->installEventFilter(this);
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &BoxWatch::look);
        poll_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && seen_.shows++ == 0) {
            seen_.shownWithoutActivating = box->testAttribute(Qt::WA_ShowWithoutActivating);
            seen_.modalityShown = box->windowModality();
        }
        return false;
    }

private:
    void look()
    {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) box = static_cast<QMessageBox*>(w);
        if (!box || (!hasKeyboard(box) && ++polls_ < 500)) return;
        poll_.stop();
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.modality = box->windowModality();
        seen_.parent = box->parentWidget();
        seen_.transientParent = box->windowHandle()->transientParent();
        seen_.buttons = int(box->buttons().size());
        // The owner is usable when no modal window blocks it.
        seen_.ownerUsable = owner_ && !QApplication::activeModalWidget();
        seen_.active = hasKeyboard(box);
        seen_.okHasFocus = box->focusWidget() == box->button(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    }

    BoxSeen& seen_;
    QWidget* owner_;
    QTimer poll_;
    int polls_ = 0;
};

// Which report a row shows.
enum class Report { Plain, ErrorKind, ErrorReport };

void showReport(Report report, QWidget* window)
{
    if (report == Report::ErrorReport)
        QtPlatform().errorReport(window, "I/O error 22");
    else
        QtPlatform().messageReport(window, "4000 bytes have been written.", "Succeeded.",
                                   report == Report::Plain ? ReportKind::Plain : ReportKind::Error);
}

// The report box up now, if one is.
QMessageBox* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// A window shown and active, the user's place in the program.
struct ActiveWindow {
    QWidget window;
    QLineEdit field{&window};
    ActiveWindow()
    {
        window.resize(200, 100);
        window.show();
        window.activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

// Runs `inside` once a report newer than those up now is shown, from inside its wait.
void whenNewReportUp(const std::function<void(QMessageBox&)>& inside)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QMessageBox* before = shownBox();
    QObject::connect(poll, &QTimer::timeout, [poll, before, inside] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b != before && b->isVisible()) box = b;
        if (!box) return;
        poll->deleteLater();
        inside(*box);
    });
    poll->start();
}

}  // namespace

Q_DECLARE_METATYPE(Report)

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void errorReportFullStop_data();
    void errorReportFullStop();
    void guardShowsEscapingErrors_data();
    void guardShowsEscapingErrors();
    void reportsAsShown_data();
    void reportsAsShown();
    void reportWaitsItsTurn_data();
    void reportWaitsItsTurn();
    void heldKeysDoNotAnswer_data();
    void heldKeysDoNotAnswer();
    void windowAwaitingUser_data();
    void windowAwaitingUser();
    void heldKeyFilter_data();
    void heldKeyFilter();
    void emptyErrorReportShowsNothing();
};

void TestPlatform::errorReportFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("digit") << "I/O error 28" << "I/O error 28.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("closing parenthesis") << "(see above)" << "(see above)";
    QTest::newRow("blank") << "trailing " << "trailing ";
    QTest::newRow("double dot") << "file .." << "file ..";
    QTest::newRow("slash comes after the full stop") << "/tmp/" << "/tmp/.";
    QTest::newRow("quote") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("comma comes before it") << "a," << "a,";
    QTest::newRow("beyond ASCII") << "Gr\u00f6\u00dfe" << "Gr\u00f6\u00dfe.";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestPlatform::errorReportFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorReportText(message), shown);
}

void TestPlatform::guardShowsEscapingErrors_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("finished");
    // clang-format off
    QTest::newRow("nothing thrown") << 0 << QStringList{} << true;
    QTest::newRow("conversion error") << 1 << QStringList{"error 'abc' is not a valid integer value."} << false;
    QTest::newRow("I/O error") << 2 << QStringList{"error File not found."} << false;
    QTest::newRow("silent abort") << 3 << QStringList{} << false;
    QTest::newRow("other standard exception") << 4 << QStringList{"error out of range."} << false;
    QTest::newRow("anything else") << 5 << QStringList{"error Unexpected error."} << false;
    // clang-format on
}

void TestPlatform::guardShowsEscapingErrors()
{
    QFETCH(int, which);
    QFETCH(QStringList, log);
    QFETCH(bool, finished);
    RecordingPlatform platform;
    const bool result = guarded(platform, nullptr, [which] {
        switch (which) {
        case 1: throw ConversionError("'abc' is not a valid integer value");
        case 2: throw IoError(ENOENT);
        case 3: throw SilentAbort();
        case 4: throw std::out_of_range("out of range");
        case 5: throw 42;
        default: break;
        }
    });
    QCOMPARE(result, finished);
    QCOMPARE(platform.log, log);
}

// With the user in the program, a report takes the focus at once. It
// belongs to the window it reports for, which a window manager keeps it
// above; a message report leaves that window usable, the error report not.
void TestPlatform::reportsAsShown_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<bool>("ofWindow");  // else of no window
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<Qt::WindowModality>("modality");
    const QString outcome = "4000 bytes have been written.";
    // clang-format off
    QTest::newRow("plain") << Report::Plain << true << "Succeeded." << outcome << int(QMessageBox::NoIcon) << Qt::NonModal;
    QTest::newRow("error kind") << Report::ErrorKind << true << "Succeeded." << outcome << int(QMessageBox::Critical) << Qt::NonModal;
    QTest::newRow("error report") << Report::ErrorReport << true << "Byte Snip" << "I/O error 22." << int(QMessageBox::Critical) << Qt::ApplicationModal;
    QTest::newRow("plain, of no window") << Report::Plain << false << "Succeeded." << outcome << int(QMessageBox::NoIcon) << Qt::NonModal;
    QTest::newRow("error report, of no window") << Report::ErrorReport << false << "Byte Snip" << "I/O error 22." << int(QMessageBox::Critical) << Qt::ApplicationModal;
    // clang-format on
}

void TestPlatform::reportsAsShown()
{
    QFETCH(Report, report);
    QFETCH(bool, ofWindow);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(Qt::WindowModality, modality);
    ActiveWindow user;
    QVERIFY(user.active());
    BoxSeen seen;
    BoxWatch watch(seen, &user.window);
    // A control of the window stands for it.
    showReport(report, ofWindow ? &user.field : nullptr);
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.modality, modality);
    QCOMPARE(seen.ownerUsable, modality == Qt::NonModal);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.parent, nullptr);
    QCOMPARE(seen.transientParent, ofWindow ? user.window.windowHandle() : nullptr);
    QVERIFY(!seen.shownWithoutActivating);
    QCOMPARE(seen.shows, 1);
    QVERIFY(seen.active);
    QVERIFY(seen.okHasFocus);
}

// With no window of the program active, the user is in another program:
// the report comes without asking for the focus, and not modal. Once one of
// the program's windows is active (here the report itself), it is what it
// would have been: the error report modal from then on, OK with the keys.
void TestPlatform::reportWaitsItsTurn_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::addColumn<int>("shows");
    QTest::newRow("message report") << Report::Plain << Qt::NonModal << 1;
    // Shown again to be modal: a window takes its modality as it is shown.
    QTest::newRow("error report") << Report::ErrorReport << Qt::ApplicationModal << 2;
}

void TestPlatform::reportWaitsItsTurn()
{
    QFETCH(Report, report);
    QFETCH(Qt::WindowModality, modality);
    QFETCH(int, shows);
    QTRY_VERIFY(!QApplication::activeWindow());
    BoxSeen seen;
    BoxWatch watch(seen, nullptr);
    showReport(report, nullptr);
    QVERIFY(seen.seen);
    QVERIFY(seen.shownWithoutActivating);
    QCOMPARE(seen.modalityShown, Qt::NonModal);
    QCOMPARE(seen.shows, shows);
    QVERIFY(seen.active);
    QCOMPARE(seen.modality, modality);
    QVERIFY(seen.okHasFocus);
}

// A repeat of a key held since before the report came up answers nothing;
// the same key pressed while it is up does what it always did.
void TestPlatform::heldKeysDoNotAnswer_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pressAnswers");
    for (Report report : {Report::Plain, Report::ErrorReport}) {
        const char* name = report == Report::Plain ? "message report" : "error report";
        // clang-format off
        QTest::addRow("%s, Enter", name) << report << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << true;
        QTest::addRow("%s, keypad Enter", name) << report << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << true;
        QTest::addRow("%s, Space", name) << report << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << true;
        QTest::addRow("%s, Escape", name) << report << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << true;
        QTest::addRow("%s, Ctrl+Return", name) << report << int(Qt::Key_Return) << int(Qt::ControlModifier) << "\r" << true;
        // clang-format on
    }
}

void TestPlatform::heldKeysDoNotAnswer()
{
    QFETCH(Report, report);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, pressAnswers);
    ActiveWindow user;
    QVERIFY(user.active());
    const auto mods = Qt::KeyboardModifiers(modifiers);
    bool standing = false, answered = false;
    whenNewReportUp([&](QMessageBox& box) {
        QVERIFY(QTest::qWaitFor([&] { return hasKeyboard(&box); }));
        QWindow* window = box.windowHandle();
        for (int repeat = 0; repeat < 5; ++repeat) {
            qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, true);
            qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, true);
        }
        QTest::qWait(150);
        standing = box.isVisible();
        if (!standing) return;
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, false);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, false);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text, false);
        // A button's access key clicks it a moment later.
        answered = QTest::qWaitFor([&] { return !box.isVisible(); }, 500);
        if (!answered) box.button(QMessageBox::Ok)->click();
    });
    // The key was down before the report came.
    qt_handleKeyEvent(user.window.windowHandle(), QEvent::KeyPress, key, mods, text, false);
    showReport(report, &user.window);
    QVERIFY(standing);
    QCOMPARE(answered, pressAnswers);
}

// The window the notification's action brings forward: the newest report
// open over the main window, or one of a window it owns; else the main window.
void TestPlatform::windowAwaitingUser_data()
{
    QTest::addColumn<QString>("of");  // the window the reports are of
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("awaits");  // the newest report, else the main window
    // clang-format off
    QTest::newRow("none open") << "main" << 0 << false;
    QTest::newRow("one of the main window") << "main" << 1 << true;
    QTest::newRow("one of a control of it") << "control" << 1 << true;
    QTest::newRow("one of a window it owns") << "owned" << 1 << true;
    QTest::newRow("two, one over the other") << "main" << 2 << true;
    QTest::newRow("one of another window") << "other" << 1 << false;
    QTest::newRow("one of no window") << "none" << 1 << false;
    // clang-format on
}

void TestPlatform::windowAwaitingUser()
{
    QFETCH(QString, of);
    QFETCH(int, reports);
    QFETCH(bool, awaits);
    ActiveWindow main;
    QDialog owned(&main.window);
    QWidget other;
    for (QWidget* w : {static_cast<QWidget*>(&owned), &other}) w->show();
    QWidget* window = of == "main"      ? &main.window
                      : of == "control" ? &main.field
                      : of == "owned"   ? &owned
                      : of == "other"   ? &other
                                        : nullptr;
    QWidget* found = nullptr;
    QMessageBox* newest = nullptr;
    std::function<void(int)> open = [&](int left) {
        if (left == 0) {
            found = ::windowAwaitingUser(&main.window);
            return;
        }
        whenNewReportUp([&, left](QMessageBox& box) {
            newest = &box;
            open(left - 1);
            box.done(0);
        });
        QtPlatform().messageReport(window, "text", "title", ReportKind::Plain);
    };
    open(reports);
    QCOMPARE(found, awaits ? static_cast<QWidget*>(newest) : &main.window);
    // Answered, it awaits nothing more.
    QCOMPARE(::windowAwaitingUser(&main.window), &main.window);
}

void TestPlatform::emptyErrorReportShowsNothing()
{
    BoxSeen seen;
    BoxWatch watch(seen, nullptr);
    QtPlatform desktop;
    desktop.errorReport(nullptr, QString());
    QTest::qWait(50);
    QVERIFY(!seen.seen);
    // The poll is still waiting; give it a box to finish with.
    desktop.errorReport(nullptr, "x");
    QVERIFY(seen.seen);
}

// What a window watched by the filter hears of a key held and pressed: a
// row's events are "P" (press) or "R" (release) of Return, or "p", "r" of
// Space, with the server's time, and "*" where Qt marked a repeat. The
// result marks with "-" each press the filter took, and its shortcut look.
void TestPlatform::heldKeyFilter_data()
{
    QTest::addColumn<bool>("dated");       // X11's repeats, dated as their release
    QTest::addColumn<bool>("onlyReturn");  // only Return guarded
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("heard");
    // clang-format off
    QTest::newRow("presses") << true << false << "P10 R50 P90 R120" << "P10 R50 P90 R120";
    QTest::newRow("repeats Qt marked") << false << false << "P10 R50* P50* R90* P90* R120" << "P10 R50* -P50* R90* -P90* R120";
    QTest::newRow("repeats Qt missed, on X11") << true << false << "P10 R50 P50 R90 P90* R120" << "P10 R50 -P50 R90 -P90* R120";
    QTest::newRow("repeats Qt missed, elsewhere") << false << false << "P10 R50 P50 R90" << "P10 R50 P50 R90";
    QTest::newRow("another key's release") << true << false << "r50 P50 p60 R70 p70" << "r50 P50 p60 R70 p70";
    QTest::newRow("a key not guarded repeats") << true << true << "p10 r50 p50 P60 R90 P90" << "p10 r50 p50 P60 R90 -P90";
    // clang-format on
}

void TestPlatform::heldKeyFilter()
{
    QFETCH(bool, dated);
    QFETCH(bool, onlyReturn);
    QFETCH(QString, events);
    QFETCH(QString, heard);
    QObject window;
    HeldKeyFilter filter([&](const QKeyEvent& key) { return !onlyReturn || key.key() == Qt::Key_Return; }, dated);
    window.installEventFilter(&filter);
    QStringList result;
    for (const QString& event : events.split(u' ')) {
        const bool press = event[0].toUpper() == u'P';
        const Qt::Key key = event[0].isUpper() ? Qt::Key_Return : Qt::Key_Space;
        const bool marked = event.endsWith(u'*');
        const quint64 at = QStringView(event).mid(1, event.size() - (marked ? 2 : 1)).toULongLong();
        bool taken = false;
        if (press) {
            QKeyEvent look(QEvent::ShortcutOverride, key, Qt::NoModifier, QString(), marked);
            look.setTimestamp(at);
            look.ignore();
            const bool lookTaken = QCoreApplication::sendEvent(&window, &look);
            QCOMPARE(look.isAccepted(), lookTaken);
            taken = lookTaken;
        }
        QKeyEvent sent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(), marked);
        sent.setTimestamp(at);
        QCOMPARE(QCoreApplication::sendEvent(&window, &sent), taken);
        result << (taken ? "-" : "") + event;
    }
    QCOMPARE(result.join(u' '), heard);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
