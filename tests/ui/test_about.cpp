// The About window: its controls, links, keys and lifetime, opened through
// the main window's About button as the user opens it.
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QtTest>

#include <functional>

#include "usermoves.h"
#include "windowfixture.h"
#include "bytesnip_version.h"
#include "ui/glyphs.h"
#include "ui/speedbutton.h"
#include "app/startup.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"

namespace {

// One press of the About button. `inside` runs once the About window is up
// and active; a window still up after it is closed here, and `leftOpen` says so.
struct AboutRun {
    QPointer<AboutWindow> window;
    bool leftOpen = false;
};

AboutRun pressAbout(Window& w, const std::function<void(AboutWindow&)>& inside = {})
{
    AboutRun run;
    QTimer up;
    up.setSingleShot(true);
    QObject::connect(&up, &QTimer::timeout, [&] {
        run.window = shownAbout();
        // Not qWaitForWindowActive: a dialog counts as active while its owner is.
        if (!run.window || !QTest::qWaitFor([&] { return QApplication::activeWindow() == run.window; })) return;
        if (inside) inside(*run.window);
        if (run.window && run.window->isVisible()) {
            run.leftOpen = true;
            run.window->close();
        }
    });
    up.start(0);
    QTest::mouseClick(w.control("aboutButton"), Qt::LeftButton);
    return run;
}

// An About window on its own, for reading its controls back.
struct LoneAbout {
    RecordingPlatform platform;
    QWidget owner;
    AboutWindow about{&owner, platform};

    template <class T = QWidget>
    T* control(const char* name) const
    {
        return about.findChild<T*>(QString::fromLatin1(name));
    }
};

QColor textColour(const QWidget* c) { return c->palette().color(QPalette::Active, QPalette::WindowText); }

const QString kWebAddress = QStringLiteral("http://bytesnip.test");
const QString kMailAddress = QStringLiteral("support@bytesnip.test");

// How the pointer uses a control.
enum class Press { Click, Twice, RightButton, ReleasedElsewhere };

}  // namespace

Q_DECLARE_METATYPE(Press)

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_data();
    void controls();
    void paintingOrder();
    void linkRowsDoNotOverlap();
    void pictures();
    void okButton();
    void windowFrame();
    void noFocusNoTooltips();
    void versionFromTheProject();

    void clicks_data();
    void clicks();
    void keys_data();
    void keys();
    void heldOkKeyStartsNoCopy_data();
    void heldOkKeyStartsNoCopy();
    void closeRequestFromOutside();
    void freshWindowEachPress();
    void holdsARunningCopy();
};

void TestAbout::initTestCase() { setUpApplication(); }

// ---- the stored layout ------------------------------------------------------

void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizesToText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");  // asked for; empty for a control without text
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("style");  // b(old), i(talic), u(nderlined)
    QTest::addColumn<QColor>("colour");  // invalid: the window's text colour

    const QColor plain;
    const QColor green(0, 128, 0);
    const QColor navy(0, 0, 128);
    const QString none;
    auto row = [](const char* name, const char* kind, QRect g, bool sizes, const QString& text, const char* family,
                  int pixels, const char* style, QColor colour) {
        // clang-format off
        QTest::newRow(name) << name << kind << g << sizes << text << family << pixels << style << colour;
        // clang-format on
    };
    row("frame", "QFrame", {8, 8, 337, 129}, false, none, "", 0, "", plain);
    row("headingLabel", "QLabel", {56, 16, 109, 24}, true, "Bytesnip", "Arial", 21, "bi", green);
    row("versionLabel", "QLabel", {248, 24, 80, 14}, false, "Version 1.1", "Arial", 11, "", plain);
    row("copyrightLabel", "QLabel", {16, 48, 46, 14}, true, "Copyright", "Arial", 11, "", plain);
    row("noticeLabel", "QLabel", {67, 48, 250, 14}, true, "(c) 2026 The Bytesnip authors", "Arial", 11, "", navy);
    row("websiteLabel", "QLabel", {16, 64, 39, 14}, true, "Website", "Arial", 11, "", plain);
    row("mailLabel", "QLabel", {176, 64, 24, 14}, true, "email", "Arial", 11, "", plain);
    row("webLink", "ClickLabel", {67, 64, 106, 13}, true, kWebAddress, "MS Sans Serif", 11, "u", navy);
    row("mailLink", "ClickLabel", {204, 64, 123, 13}, true, kMailAddress, "MS Sans Serif", 11, "u", navy);
    row("banner", "ClickLabel", {237, 95, 88, 32}, false, none, "", 0, "", plain);
    row("okButton", "SpeedButton", {148, 143, 65, 24}, false, "&OK", "Arial", 11, "", plain);
    row("separator", "QFrame", {16, 85, 313, 2}, false, none, "", 0, "", plain);
    row("descriptionLabel", "QLabel", {16, 96, 217, 33}, false,
        "Bytesnip will extract the specified portion\nof a file and save it under its own file name.", "Arial", 11, "",
        plain);
    row("iconImage", "QLabel", {16, 16, 32, 32}, false, none, "", 0, "", plain);
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizesToText);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(QString, style);
    QFETCH(QColor, colour);
    LoneAbout w;
    QWidget* c = w.control(qPrintable(name));
    QVERIFY(c);
    QVERIFY2(c->inherits(qPrintable(kind)), c->metaObject()->className());
    QCOMPARE(c->parentWidget(), &w.about);

    if (sizesToText) {
        // At least the stored size and wide enough for the text: Liberation Sans
        // runs a little wider than Arial, and the maker's texts are our own.
        QCOMPARE(c->pos(), geometry.topLeft());
        QCOMPARE(c->height(), geometry.height());
        const int needed = c->fontMetrics().horizontalAdvance(text);
        QVERIFY2(c->width() >= geometry.width() && c->width() >= needed,
                 qPrintable(QStringLiteral("%1 wide, text %2").arg(c->width()).arg(needed)));
    } else {
        QCOMPARE(c->geometry(), geometry);
    }

    if (auto* label = qobject_cast<QLabel*>(c)) {
        QCOMPARE(label->text(), text);
        if (!text.isEmpty()) QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    if (auto* button = qobject_cast<QToolButton*>(c)) QCOMPARE(button->text(), text);

    if (!family.isEmpty()) {
        const QFont font = c->font();
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), style.contains('b'));
        QCOMPARE(font.italic(), style.contains('i'));
        QCOMPARE(font.underline(), style.contains('u'));
        // MS Sans Serif is not on Linux; Arial (or its metric twin) stands in for it.
        const QStringList families = family == "Arial" ? QStringList{"Arial", "Liberation Sans"}
                                                       : QStringList{"MS Sans Serif", "Arial", "Liberation Sans"};
        QVERIFY2(families.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    }
    const QColor window = textColour(&w.about);
    QCOMPARE(textColour(c), colour.isValid() ? colour : window);
    if (colour.isValid()) QCOMPARE(c->palette().color(QPalette::Inactive, QPalette::WindowText), colour);

    const bool link = name == "webLink" || name == "mailLink" || name == "banner";
    QCOMPARE(c->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TestAbout::paintingOrder()
{
    // Created and painted in the table's order: a later control lies on top.
    LoneAbout w;
    QStringList order;
    for (QObject* child : w.about.children())
        if (child->isWidgetType()) order << child->objectName();
    QCOMPARE(order, QStringList({"frame", "headingLabel", "versionLabel", "copyrightLabel", "noticeLabel",
                                 "websiteLabel", "mailLabel", "webLink", "mailLink", "banner", "okButton", "separator",
                                 "descriptionLabel", "iconImage"}));
}

void TestAbout::linkRowsDoNotOverlap()
{
    // The labels that grow with their text must still stand clear of each
    // other and inside the frame, in our fonts: the copyright row, then
    // "Website", the web link, "email" and the mail link on one row.
    LoneAbout w;
    const QRect frame = w.control("frame")->geometry().adjusted(1, 1, -1, -1);
    const QList<QWidget*> rows[] = {
        {w.control("copyrightLabel"), w.control("noticeLabel")},
        {w.control("websiteLabel"), w.control("webLink"), w.control("mailLabel"), w.control("mailLink")}};
    for (const auto& row : rows) {
        for (qsizetype i = 1; i < row.size(); ++i)
            QVERIFY2(row[i - 1]->geometry().right() < row[i]->x(), qPrintable(row[i]->objectName()));
        for (QWidget* c : row) {
            QVERIFY2(frame.contains(c->geometry()), qPrintable(c->objectName()));
            // The text itself fits the label: none is cut.
            auto* label = static_cast<QLabel*>(c);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(c->objectName()));
        }
    }
    for (QWidget* c : rows[0]) QVERIFY(c->geometry().bottom() < w.control("websiteLabel")->y());
    for (QWidget* c : rows[1])
        QVERIFY2(c->geometry().bottom() < w.control("separator")->y(), qPrintable(c->objectName()));
    QVERIFY(w.control("separator")->geometry().bottom() < w.control("descriptionLabel")->y());
    QVERIFY(w.control("separator")->geometry().bottom() < w.control("banner")->y());
    QVERIFY(w.control("descriptionLabel")->geometry().right() < w.control("banner")->x());
    // The description's two lines fit its fixed size, with no third line cut off.
    auto* description = w.control<QLabel>("descriptionLabel");
    const QRect wrapped = description->fontMetrics().boundingRect(QRect(0, 0, description->width(), 1000),
                                                                  Qt::TextWordWrap, description->text());
    QVERIFY2(wrapped.width() <= description->width() && wrapped.height() <= description->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(wrapped.width()).arg(wrapped.height())));
    QVERIFY(frame.contains(w.control("descriptionLabel")->geometry()));
    QVERIFY(frame.contains(w.control("banner")->geometry()));
    QVERIFY(w.control("noticeLabel")->geometry().right() < w.control("frame")->geometry().right());
}

void TestAbout::pictures()
{
    LoneAbout w;
    // The program's icon, drawn at its own size from the top left corner.
    auto* icon = w.control<QLabel>("iconImage");
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QCOMPARE(icon->pixmap().toImage(), programIcon().pixmap(32, 32).toImage());
    QCOMPARE(icon->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(w.about.windowIcon().pixmap(32, 32).toImage(), programIcon().pixmap(32, 32).toImage());

    auto* banner = w.control<QLabel>("banner");
    QCOMPARE(banner->pixmap().toImage(), bannerPicture().toImage());
    QCOMPARE(banner->size(), QSize(88, 32));

    // Both show in the window as they are.
    w.about.show();
    const QImage shot = w.about.grab().toImage();
    const QImage bannerImage = bannerPicture().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(44, 16), QPoint(87, 31)})
        QCOMPARE(shot.pixelColor(QPoint(237, 95) + p), bannerImage.pixelColor(p));
}

void TestAbout::okButton()
{
    LoneAbout w;
    auto* ok = w.control<SpeedButton>("okButton");
    // The main window's OK picture, beside the caption.
    QCOMPARE(ok->icon().pixmap(20, 20).toImage(), glyphIcon(Glyph::OK).pixmap(20, 20).toImage());
    QCOMPARE(ok->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(ok->glyphRect().size(), QSize(20, 20));
    QVERIFY(ok->captionRect().left() > ok->glyphRect().right());

    // Raised: its edges are drawn with the pointer elsewhere, unlike a flat button.
    QVERIFY(!ok->autoRaise());
    w.about.show();
    const QImage button = ok->grab().toImage();
    const QColor face = w.about.palette().color(QPalette::Window);
    int edge = 0;
    for (int x = 2; x < ok->width() - 2; ++x) edge += button.pixelColor(x, 0) != face;
    QVERIFY2(edge > ok->width() / 2, qPrintable(QString::number(edge)));
}

void TestAbout::windowFrame()
{
    Window w;
    QVERIFY(w.open());
    const AboutRun run = pressAbout(w, [&](AboutWindow& about) {
        QCOMPARE(about.windowTitle(), QString("Program information"));
        QCOMPARE(about.size(), QSize(352, 171));
        QCOMPARE(about.minimumSize(), QSize(352, 171));
        QCOMPARE(about.maximumSize(), QSize(352, 171));
        about.resize(500, 300);
        QCOMPARE(about.size(), QSize(352, 171));

        // A title bar with nothing on it: no system menu, no minimise,
        // maximise, close or help button.
        const Qt::WindowFlags flags = about.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QCOMPARE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::FramelessWindowHint),
                 Qt::WindowFlags());

        // Owned by the main window, modal for the application, centred on the screen.
        QCOMPARE(about.parent(), &w.form);
        QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), &about);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(about.pos(),
                 QPoint(screen.x() + (screen.width() - 352) / 2, screen.y() + (screen.height() - 171) / 2));
        QCOMPARE(about.font().family(), QString("Arial"));
        QCOMPARE(about.font().pixelSize(), 11);
        // An ordinary window: the button face, no gradient caption.
        QCOMPARE(about.grab().toImage().pixelColor(2, 2), about.palette().color(QPalette::Window));
    });
    QVERIFY(run.window);
}

void TestAbout::noFocusNoTooltips()
{
    Window w;
    QVERIFY(w.open());
    pressAbout(w, [&](AboutWindow& about) {
        // The keys go to the window itself.
        QCOMPARE(about.focusWidget(), nullptr);
        QCOMPARE(QGuiApplication::focusObject(), &about);
        QVERIFY(about.toolTip().isEmpty());
        for (QWidget* c : about.findChildren<QWidget*>()) {
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
            QVERIFY2(c->toolTip().isEmpty(), qPrintable(c->objectName()));
            if (c->objectName() == "okButton") continue;  // it would close the window
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(1, 1));
            QCOMPARE(about.focusWidget(), nullptr);
        }
        // Resting on a control brings up nothing, not even the main window's tip.
        QTest::mouseMove(about.findChild<QWidget*>("websiteLabel"));
        QTest::qWait(700);
        QVERIFY(!QToolTip::isVisible());
    });
}

void TestAbout::versionFromTheProject()
{
    QCOMPARE(QString(BYTESNIP_VERSION), QString("1.1.0.0"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString("1.1.0.0"));
    LoneAbout w;
    QCOMPARE(w.control<QLabel>("versionLabel")->text(),
             QStringLiteral("Version %1.%2").arg(BYTESNIP_VERSION_MAJOR).arg(BYTESNIP_VERSION_MINOR));
    QCOMPARE(w.control<QLabel>("versionLabel")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// ---- using it -----------------------------------------------------------------

void TestAbout::clicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QStringList>("log");
    const QStringList nothing;
    // The handler that ran, then what it handed to the desktop.
    const QStringList web = {"openWebsite", "url " + kWebAddress};
    const QStringList mail = {"startMail", "url mailto:" + kMailAddress};
    // clang-format off
    QTest::newRow("web link") << "webLink" << Press::Click << web;
    QTest::newRow("banner") << "banner" << Press::Click << web;
    QTest::newRow("mail link") << "mailLink" << Press::Click << mail;
    QTest::newRow("web link twice") << "webLink" << Press::Twice << (web + web);
    QTest::newRow("Website caption") << "websiteLabel" << Press::Click << nothing;
    QTest::newRow("email caption") << "mailLabel" << Press::Click << nothing;
    QTest::newRow("version text") << "versionLabel" << Press::Click << nothing;
    QTest::newRow("web link, right button") << "webLink" << Press::RightButton << nothing;
    QTest::newRow("web link, released elsewhere") << "webLink" << Press::ReleasedElsewhere << nothing;
    QTest::newRow("mail link, released elsewhere") << "mailLink" << Press::ReleasedElsewhere << nothing;
    // clang-format on
}

void TestAbout::clicks()
{
    QFETCH(QString, control);
    QFETCH(Press, how);
    QFETCH(QStringList, log);
    Window w;
    QVERIFY(w.open());
    w.platform.log.clear();
    const AboutRun run = pressAbout(w, [&](AboutWindow& about) {
        about.watchHandlers([&](AboutWindow::Handler handler) { w.platform.log << handlerName(handler); });
        QWidget* c = about.findChild<QWidget*>(control);
        QVERIFY(c);
        switch (how) {
        case Press::Twice: QTest::mouseClick(c, Qt::LeftButton); [[fallthrough]];
        case Press::Click: QTest::mouseClick(c, Qt::LeftButton); break;
        case Press::RightButton: QTest::mouseClick(c, Qt::RightButton); break;
        case Press::ReleasedElsewhere:
            QTest::mousePress(c, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(c->width() + 5, 3));
            break;
        }
        QTest::qWait(50);
    });
    // Links hand over exactly their address; the window stays open.
    QVERIFY(run.leftOpen);
    QCOMPARE(w.platform.log, QStringList{"showAbout"} + log);
}

void TestAbout::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    // clang-format off
    QTest::newRow("O") << int(Qt::Key_O) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << false;
    QTest::newRow("another letter") << int(Qt::Key_K) << int(Qt::NoModifier) << false;
    // clang-format on
}

void TestAbout::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    Window w;
    QVERIFY(w.open());
    w.platform.log.clear();
    const AboutRun run = pressAbout(w, [&](AboutWindow& about) {
        QTest::keyClick(&about, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // O and Alt+O click the button, which closes the window a moment later.
        const bool closed = QTest::qWaitFor([&] { return !about.isVisible(); }, closes ? 2000 : 300);
        QCOMPARE(closed, closes);
    });
    QVERIFY(run.window);
    QCOMPARE(run.leftOpen, !closes);
    // The main window is untouched: no key reached it.
    QCOMPARE(w.platform.log, QStringList{"showAbout"});
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.text("sourceField"), QString());
}

// OK's key held in the About window starts nothing there, nor in the main
// window once the About window has gone and the repeats go there.
void TestAbout::heldOkKeyStartsNoCopy_data() { okKeyRows(); }

void TestAbout::heldOkKeyStartsNoCopy()
{
    QFETCH(int, key);
    Files files;
    QVERIFY(files.make(10));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "10");
    w.platform.log.clear();
    HeldKey held(Qt::Key(key), okKeyModifiers(Qt::Key(key)), 20);
    const AboutRun run = pressAbout(w, [&](AboutWindow& about) {
        held.after = [&](int repeat) {
            if (repeat != 8) return;
            // Closed with the mouse; the window manager then gives the main window the keys.
            QTest::mouseClick(about.findChild<QWidget*>("okButton"), Qt::LeftButton);
            w.form.activateWindow();
        };
        held.press();
        QTRY_VERIFY(held.released());
    });
    QVERIFY(run.window);
    QVERIFY(!run.leftOpen);
    QVERIFY2(held.reached.contains(run.window->windowHandle()), "no repeat reached the About window");
    QVERIFY2(held.reached.contains(w.form.windowHandle()), "no repeat reached the main window");
    QCOMPARE(w.platform.log, QStringList({"showAbout"}));
    QCOMPARE(readFile(files.destination), QByteArray("<missing>"));
}

void TestAbout::closeRequestFromOutside()
{
    // The window system's close (a taskbar, a window manager) ends the modal run.
    Window w;
    QVERIFY(w.open());
    w.platform.log.clear();
    const AboutRun run = pressAbout(w, [&](AboutWindow& about) {
        about.windowHandle()->close();
        QVERIFY(QTest::qWaitFor([&] { return !about.isVisible(); }, 2000));
    });
    QVERIFY(run.window);
    QVERIFY(!run.leftOpen);
    QCOMPARE(w.platform.log, QStringList{"showAbout"});
    QVERIFY(w.form.isVisible());
    QTRY_VERIFY(w.form.isActiveWindow());
}

void TestAbout::freshWindowEachPress()
{
    Window w;
    QVERIFY(w.open());
    QCOMPARE(shownAbout(), nullptr);
    bool firstAliveDuringSecond = true;
    const AboutRun first = pressAbout(w, [&](AboutWindow& about) {
        QCOMPARE(shownAbout(), &about);
        QTest::mouseClick(about.findChild<QWidget*>("okButton"), Qt::LeftButton);
    });
    QVERIFY(first.window);
    QVERIFY(!first.leftOpen);
    QCOMPARE(shownAbout(), nullptr);
    // Released: destroyed once the events queued for it have run.
    QTRY_VERIFY(first.window.isNull());

    const AboutRun second = pressAbout(w, [&](AboutWindow& about) {
        firstAliveDuringSecond = !first.window.isNull();
        QCOMPARE(shownAbout(), &about);
        QTest::mouseClick(about.findChild<QWidget*>("okButton"), Qt::LeftButton);
    });
    QVERIFY(second.window);
    QVERIFY(!firstAliveDuringSecond);
    QVERIFY(!second.leftOpen);
    QTRY_VERIFY(second.window.isNull());
    // The main window has the keyboard again.
    QTRY_COMPARE(QApplication::focusWidget(), w.control("sourceField"));
}

void TestAbout::holdsARunningCopy()
{
    // A copy of three chunks; About is pressed in its first event step and
    // stays up a while. The copy goes on only once the About window is closed.
    Files files;
    QVERIFY(files.make(3 * 2048));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", QString::number(files.bytes.size()));
    auto* bar = w.control<QProgressBar>("progressBar");

    qint64 writtenAtOpen = -1;
    qint64 writtenLater = -1;
    int barAtOpen = -1;
    QStringList logWhileOpen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (!shownAbout() || !shownAbout()->isVisible()) return;
        watch.stop();
        writtenAtOpen = QFileInfo(files.destination).size();
        barAtOpen = bar->value();
        QTest::qWait(300);
        writtenLater = QFileInfo(files.destination).size();
        logWhileOpen = w.platform.log;
        QTest::mouseClick(shownAbout()->findChild<QWidget*>("okButton"), Qt::LeftButton);
    });
    watch.start(5);
    QMetaObject::invokeMethod(w.control("aboutButton"), "click", Qt::QueuedConnection);
    w.platform.log.clear();
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);

    QCOMPARE(writtenAtOpen, qint64(2048));
    QCOMPARE(writtenLater, qint64(2048));
    QCOMPARE(barAtOpen, 33);
    QCOMPARE(logWhileOpen, QStringList({"copyRange", "showAbout"}));
    QCOMPARE(w.platform.log,
             QStringList({"copyRange", "showAbout", "report Succeeded. | 6144 bytes have been written."}));
    QCOMPARE(readFile(files.destination), files.bytes);
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
