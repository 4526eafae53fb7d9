// The main window: its controls, caption bar, keyboard, tooltips, the
// handlers' triggers, and a copy run through it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

#include "usermoves.h"
#include "windowfixture.h"
#include "ui/glyphs.h"
#include "ui/speedbutton.h"
#include "ui/spinedit.h"
#include "app/startup.h"
#include "ui/tooltips.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"

namespace {

// The text expected wherever a control has no tip of its own. controls_data gives the labels, the
// frame, the bar and the end field an empty toolTip(), and toolTips_data expects this text for
// those same controls.
const QString kWindowTip = QStringLiteral("please enter the ending position");

// Counts the times a tooltip goes away, whatever the reason.
class ToolTipHides : public QObject {
public:
    // Installed on the application, the filter sees the events of objects throughout the GUI
    // thread, so the tooltip's label need not be known beforehand. QObject's destructor takes the
    // filter out again: the counting lasts as long as the object, which is why toolTipTiming keeps
    // it in a block of its own.
    ToolTipHides() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // QTipLabel is a class private to Qt, so it can only be recognised by its class name. The
        // filter just looks on: returning false lets the event go its normal way.
        if (event->type() == QEvent::Hide && watched->inherits("QTipLabel")) ++count;
        return false;
    }
};

// The About window is modal: it is closed as soon as it is up.
void closeAboutWhenUp()
{
    // Must be called before the click that opens the window: the click does not return while the
    // modal window is up, and the timer fires from the event loop running meanwhile. With no modal
    // window up the callback does nothing, so it may also be called ahead of buttons that open
    // none.
    QTimer::singleShot(0, [] {
        if (QWidget* about = QApplication::activeModalWidget()) about->close();
    });
}

// Runs `inside` once a modal window is up and active, then closes that window.
void whenModalUp(const std::function<void()>& inside)
{
    // The timer has to outlive this function, which returns before the modal window exists, so it
    // is on the heap and deletes itself. `inside` is copied into the slot, but what it refers to
    // is not: a caller that captures by reference must stay in scope until the modal window has
    // closed.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The slot's by-value captures are const, so the count sits behind a pointer the slot can
    // count through.
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        // Being modal is not enough: until the window is also the active one, keys sent by
        // `inside` and its own switches of the active window could mix with the activation still
        // under way.
        const bool up = modal && QApplication::activeWindow() == modal;
        // Five seconds at most; the test then fails on what `inside` notes.
        if (!up && ++*polls < 500) return;
        // Done before either way out, so the timer goes whether or not the window came. It is
        // deleted later rather than at once because its own timeout signal is still being
        // delivered.
        poll->deleteLater();
        if (!up) return;
        inside();
        modal->close();
    });
    poll->start();
}

// What is up when OK's key comes, in front of the main window.
enum class InFront { About, BrowseDialog, OtherWindow };

// How a field is entered.
enum class Entry { Activation, Tab, Backtab, AccessKey, SpinArrow, Click };

// How the window is closed.
enum class CloseWay { Cancel, CloseBox, AltF4, SystemMenu, WindowSystem };

}  // namespace

// Makes the three enums usable as column types with addColumn, `<<` and QFETCH. The macro has to
// stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(InFront)
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(CloseWay)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, cleanup after
    // every test function and data row, and a slot ending in _data fills the table for the test it
    // is named after. A renamed test needs its _data slot renamed with it, or its QFETCH finds no
    // data.
    void initTestCase();
    void cleanup();

    void controls_data();
    void controls();
    void fonts();
    void windowFrame();
    void screenReadersSeeWindows();
    void progressBarAtStart();
    void buttonsNeverTakeTheFocus();
    void pictureButtons();
    void picturesAreBuiltIn();
    void pictureTransparency_data();
    void pictureTransparency();
    void tabOrder();
    void accessKeys_data();
    void accessKeys();
    void enterAndEscapeDoNothing();
    void okKeyFromEachField_data();
    void okKeyFromEachField();
    void okKeyNotPastAnotherWindow_data();
    void okKeyNotPastAnotherWindow();
    void selectionOnEntry_data();
    void selectionOnEntry();
    void selectionKeptOnReactivation();
    void toolTips_data();
    void toolTips();
    void toolTipTiming();
    void toolTipStaysForTheSameText_data();
    void toolTipStaysForTheSameText();
    void sourceFieldExit_data();
    void sourceFieldExit();
    void captionBar();
    void captionTitleIsCutBeforeTheCloseBox();
    void dragCaptionToMove();
    void systemMenu();
    void keyboardMove();
    void closeWays_data();
    void closeWays();
    void copyThroughTheWindow_data();
    void copyThroughTheWindow();
    void barShowsTheCopysLastValue();
    void editDuringCopy_data();
    void editDuringCopy();
    void handlerErrorKeepsTheWindow();
    void closeDuringCopy_data();
    void closeDuringCopy();
    void okDuringCopyIsRefused_data();
    void okDuringCopyIsRefused();
};

void TestMainWindow::initTestCase() { setUpApplication(); }

// The tooltip is shared by the whole application and can outlast the window of the test that
// raised it. Left up, it would spoil the next row, for example toolTipTiming's check that nothing
// is visible after 350 ms.
void TestMainWindow::cleanup() { QToolTip::hideText(); }

// ---- the stored layout ----------------------------------------------------

void TestMainWindow::controls_data()
{
    // The values streamed in `row` below must keep the order and the types of these columns.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("buddy");

    const QString none;
    // The name serves twice, as the row's title and as the object name to look up. The typed
    // parameters let the rows write a rectangle as four bare numbers, and only the labels that
    // lead to a field pass a buddy.
    auto row = [](const char* name, const char* kind, QRect g, const QString& text, const QString& tip,
                  const char* buddy = "") { QTest::newRow(name) << name << kind << g << text << tip << buddy; };
    // Positions count from the client area's corner, not the window's. The area is 345 wide, so
    // the frame leaves 8 pixels on both sides: 8 + 329 = 337, and 345 - 337 = 8. OK's right edge
    // lies on the same line, 256 + 81 = 337.
    row("frame", "QFrame", {8, 8, 329, 169}, none, none);
    row("headingLabel", "QLabel", {24, 24, 138, 17}, "Copy piece of a file:", none);
    row("sourceLabel", "QLabel", {24, 52, 45, 14}, "&Copy file:", none, "sourceField");
    row("destinationLabel", "QLabel", {24, 76, 12, 14}, "&to:", none, "destinationField");
    row("startLabel", "QLabel", {24, 116, 49, 14}, "&from byte:", none, "startField");
    row("endLabel", "QLabel", {24, 140, 12, 14}, "t&o:", none, "endField");
    row("okButton", "QToolButton", {256, 184, 81, 24}, "&OK", "start \"extraction\" ..");
    // The button overlaps the source field by one column: the field covers 80 to 299 (80 + 220 -
    // 1), and the button begins at 299.
    row("browseButton", "QToolButton", {299, 48, 23, 22}, none, "select a file ..");
    row("aboutButton", "QToolButton", {8, 186, 23, 22}, none, "a few notes about this program ..");
    row("cancelButton", "QToolButton", {168, 184, 81, 24}, "&Cancel", "terminate without action ..");
    row("sourceField", "QLineEdit", {80, 48, 220, 22}, none,
        "please enter the filename of which to\n"
        "extract your preferred \"byte portion\" ..\n"
        "(you can use the button right of the field to select)");
    row("startField", "SpinEdit", {80, 112, 121, 23}, "0",
        "please enter the position where the\nextraction should begin from ( 0 = first byte )");
    // No tip here on purpose: the end field shows the window's text, kWindowTip, and toolTips
    // checks that this is what appears.
    row("endField", "SpinEdit", {80, 136, 121, 23}, "0", none);
    row("destinationField", "QLineEdit", {80, 72, 241, 22}, none,
        "please enter the name under which\nyour requested file portion should be saved ..");
    row("progressBar", "QProgressBar", {216, 112, 105, 48}, none, none);
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, buddy);
    Window w;
    QWidget* c = w.control(qPrintable(name));
    QVERIFY(c);
    // inherits() accepts subclasses, so a SpeedButton passes as the QToolButton named in the
    // table, while the start and end fields must really be SpinEdits.
    QVERIFY2(c->inherits(qPrintable(kind)), c->metaObject()->className());
    QCOMPARE(c->parentWidget(), w.form.clientArea());
    QCOMPARE(c->toolTip(), tip);

    if (auto* label = qobject_cast<QLabel*>(c)) {
        // Labels size themselves to their text: at least the stored size, a
        // few pixels more where Liberation Sans runs wider than Arial.
        QCOMPARE(c->pos(), geometry.topLeft());
        QVERIFY2(c->width() >= geometry.width() && c->width() <= geometry.width() + 4,
                 qPrintable(QString::number(c->width())));
        QCOMPARE(c->height(), geometry.height());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->buddy() ? label->buddy()->objectName() : QString(), buddy);
    } else {
        // Everything but the labels has to match the stored rectangle to the pixel, as no size
        // there depends on a font.
        QCOMPARE(c->geometry(), geometry);
    }
    if (auto* button = qobject_cast<QToolButton*>(c)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->autoRaise());
        // The button style follows from the caption: the browse and About buttons have none and
        // show the picture alone, OK and Cancel show both.
        QCOMPARE(button->toolButtonStyle(), text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
    // SpinEdit derives from QLineEdit, so the two number fields are checked here as well, with the
    // text "0".
    if (auto* field = qobject_cast<QLineEdit*>(c)) {
        QCOMPARE(field->text(), text);
        // Without a validator the number fields take any text. A bad number is found only when a
        // copy converts it, which copyThroughTheWindow's row with "abc" relies on.
        QVERIFY(!field->validator());
        QCOMPARE(field->maxLength(), 32767);  // Qt's default: no limit of the program's own
    }
}

void TestMainWindow::fonts()
{
    Window w;
    const QFont font = w.form.clientArea()->font();
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(!font.bold() && !font.italic());
    // Arial itself, or its metric twin from fonts-liberation2.
    QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(font).family()),
             qPrintable(QFontInfo(font).family()));

    // Takes in nested widgets too, such as the spin fields' arrows, so a part that falls back to
    // the application's font is noticed. Only the heading has a font of its own, checked below.
    for (QWidget* c : w.form.clientArea()->findChildren<QWidget*>()) {
        if (c->objectName() == "headingLabel") continue;
        QCOMPARE(c->font().pixelSize(), 11);
        QCOMPARE(c->font().family(), QString("Arial"));
    }
    auto* heading = w.control<QLabel>("headingLabel");
    QCOMPARE(heading->font().family(), QString("Arial"));
    QCOMPARE(heading->font().pixelSize(), 15);
    QVERIFY(heading->font().bold() && heading->font().italic());
    // A palette keeps separate colours for the active and the inactive window. Both are checked,
    // as the heading must stay green when another window is in front.
    QCOMPARE(heading->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(heading->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 128, 0));
}

void TestMainWindow::windowFrame()
{
    Window w;
    QVERIFY(w.open());
    QCOMPARE(w.form.windowTitle(), QString("Bytesnip"));
    // The three sizes depend on one another: the border is 3 pixels, the width is 3 + 345 + 3 =
    // 351, and the height is 22 above the client area + 212 + 3 below = 237. The 22 are the
    // border, the 18-pixel caption bar and one row between the bar and the client area.
    QCOMPARE(w.form.clientArea()->size(), QSize(345, 212));
    QCOMPARE(w.form.clientArea()->pos(), QPoint(3, 22));
    QCOMPARE(w.form.size(), QSize(351, 237));
    // Equal limits are what keeps the window from being resized.
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
    QVERIFY(w.form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(w.form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The taskbar and the window switcher show the application's title.
    QCOMPARE(w.form.windowHandle()->title(), QString("Byte Snip"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Byte Snip"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The division drops the remainder: on a screen of 1920 by 1080 the window comes to (1920 -
    // 351) / 2 = 784 and (1080 - 237) / 2 = 421.
    QCOMPARE(w.form.pos(), QPoint(screen.x() + (screen.width() - 351) / 2, screen.y() + (screen.height() - 237) / 2));
}

// Screen readers take both windows for windows, not for a filler or a
// dialog; other top-level widgets keep the roles Qt gives them.
void TestMainWindow::screenReadersSeeWindows()
{
    Window w;
    // Declared after `w`, so it is destroyed first. The form is its parent, and a parent that went
    // first would try to delete this object, which lives on the stack.
    AboutWindow about(&w.form, w.platform);
    // The counter-check: a plain dialog must still be announced as a dialog, which shows that the
    // window role is given to the program's two windows and not to top-level widgets at large.
    QDialog dialog;
    const auto role = [](QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); };
    QCOMPARE(role(&w.form), QAccessible::Window);
    QCOMPARE(role(&about), QAccessible::Window);
    QCOMPARE(role(&dialog), QAccessible::Dialog);
    QCOMPARE(role(w.control("sourceField")), QAccessible::EditableText);
}

void TestMainWindow::progressBarAtStart()
{
    Window w;
    QVERIFY(w.open());
    auto* bar = w.control<QProgressBar>("progressBar");
    // isHidden() asks whether the bar itself was hidden; isVisible() would also be false merely
    // because its window is not shown.
    QVERIFY(bar->isHidden());
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    // The value before the first copy. valueChanged is sent only for a value that differs from the
    // current one, so this 60 is where the list in copyThroughTheWindow starts from.
    QCOMPARE(bar->value(), 60);
    QVERIFY(!bar->isTextVisible());
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::buttonsNeverTakeTheFocus()
{
    Window w;
    QVERIFY(w.open());
    QCOMPARE(QApplication::focusWidget(), w.control("sourceField"));
    for (const char* name : {"okButton", "browseButton", "aboutButton"}) {
        QCOMPARE(w.control(name)->focusPolicy(), Qt::NoFocus);
        closeAboutWhenUp();  // and the focus comes back
        QTest::mouseClick(w.control(name), Qt::LeftButton);
        // Closing the About window gives the activation back through the event loop, so the focus
        // may return a moment after the click; a plain comparison could come too early.
        QTRY_COMPARE(QApplication::focusWidget(), w.control("sourceField"));
    }
    QCOMPARE(w.control("cancelButton")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.form.closeBox()->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::picturesAreBuiltIn()
{
    // The pictures are compiled into the program: built without them, the
    // window would show bare buttons and no icon.
    Window w;
    for (const char* name : {"okButton", "cancelButton", "browseButton", "aboutButton"})
        QVERIFY2(!w.control<QAbstractButton>(name)->icon().isNull(), name);
    QVERIFY(!w.form.windowIcon().isNull());
    QVERIFY(!bannerPicture().isNull());
}

void TestMainWindow::pictureButtons()
{
    Window w;
    QVERIFY(w.open());
    // Pictures of a known size and a single colour, so that positions can be computed and single
    // pixels tested whatever the built-in pictures look like.
    auto solid = [](QSize size, QColor colour) {
        QPixmap pixmap(size);
        pixmap.fill(colour);
        return QIcon(pixmap);
    };
    // Picture and caption centred together, 4 pixels apart.
    auto* ok = w.control<SpeedButton>("okButton");
    ok->setIcon(solid({20, 20}, Qt::green));
    const int caption = ok->fontMetrics().horizontalAdvance("OK");
    const QRect glyph = ok->glyphRect();
    QCOMPARE(glyph.size(), QSize(20, 20));
    // Picture, gap and caption are centred as one block in the 81 pixels of the button. With a
    // caption 16 pixels wide: 20 + 4 + 16 = 40, and (81 - 40) / 2 = 20. The top follows likewise
    // from the height, (24 - 20) / 2 = 2.
    QCOMPARE(glyph.left(), (81 - (20 + 4 + caption)) / 2);
    QCOMPARE(glyph.top(), 2);
    // QRect::right() is the last column inside the rectangle, so a gap of 4 needs + 5: a picture
    // over columns 20 to 39 leaves 40 to 43 free, and the caption begins at 44.
    QCOMPARE(ok->captionRect().left(), glyph.right() + 5);
    QCOMPARE(ok->grab().toImage().pixelColor(glyph.center()), QColor(Qt::green));

    // The About picture sits at the left edge.
    auto* about = w.control<SpeedButton>("aboutButton");
    about->setIcon(solid({21, 18}, Qt::magenta));
    // Centred, a picture of 21 in a button of 23 would begin at column 1; here it must begin at 0.
    // Only the height is centred: (22 - 18) / 2 = 2.
    QCOMPARE(about->glyphRect(), QRect(0, 2, 21, 18));
    const QImage aboutImage = about->grab().toImage();
    QCOMPARE(aboutImage.pixelColor(0, 10), QColor(Qt::magenta));
    // Column 22 is the button's last and lies beyond the picture's 0 to 20, so the colour there
    // would mean the picture had been stretched or moved.
    QVERIFY(aboutImage.pixelColor(22, 10) != QColor(Qt::magenta));

    // Without a picture the caption alone is centred.
    auto* cancel = w.control<SpeedButton>("cancelButton");
    cancel->setIcon(QIcon());
    QCOMPARE(cancel->captionRect().left(), (81 - cancel->fontMetrics().horizontalAdvance("Cancel")) / 2);
}

void TestMainWindow::pictureTransparency_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("alpha");
    // clang-format off
    QTest::newRow("bitmap without alpha") << "glyph.bmp" << false;
    QTest::newRow("PNG with its own alpha") << "glyph.png" << true;
    // clang-format on
}

void TestMainWindow::pictureTransparency()
{
    QFETCH(QString, file);
    QFETCH(bool, alpha);
    QTemporaryDir dir;
    // Silver ground, a red mark; in the PNG the ground is opaque on purpose.
    QImage image(16, 15, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    image.setPixelColor(8, 7, Qt::red);
    QVERIFY(image.save(dir.filePath(file)));

    // The file decides about transparency: without an alpha channel the silver ground has to
    // become transparent, while a file that brings its own alpha is taken as it is, here with an
    // opaque ground.
    const QIcon icon = glyphFromFile(dir.filePath(file));
    QVERIFY(!icon.isNull());
    const QImage shown = icon.pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.pixelColor(8, 7), QColor(Qt::red));
    // (0, 14) and (15, 0) are the bottom left and top right corners of the 16 by 15 picture, both
    // ground. Two opposite corners show that the ground is cleared right across and not at one
    // spot only.
    QCOMPARE(shown.pixelColor(0, 14).alpha(), alpha ? 255 : 0);
    QCOMPARE(shown.pixelColor(15, 0).alpha(), alpha ? 255 : 0);
    // A file that is not there gives an empty icon, no error.
    QVERIFY(glyphFromFile(dir.filePath("missing.png")).isNull());
}

// ---- keyboard ---------------------------------------------------------------

void TestMainWindow::tabOrder()
{
    Window w;
    QVERIFY(w.open());
    // The first field is repeated at the end to close the circle: five entries for four fields.
    // Five presses of Tab therefore go once round and one further, which is why the focus is on
    // destinationField after the loop.
    const QStringList cycle = {"sourceField", "destinationField", "startField", "endField", "sourceField"};
    for (const QString& name : cycle) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("destinationField"));
    for (qsizetype i = cycle.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The list has four different fields, so the index is taken modulo 4 and the repeated
        // entry counts as the first: i = 4 gives 8 % 4 = 0, sourceField; i = 3 gives 7 % 4 = 3,
        // endField; then startField, destinationField and, for i = 0, sourceField again.
        QCOMPARE(QApplication::focusWidget()->objectName(), cycle[(i + cycle.size() - 1) % (cycle.size() - 1)]);
    }
}

void TestMainWindow::accessKeys_data()
{
    // Two letters are marked twice in the window: C in "&Copy file:" and "&Cancel", O in "t&o:"
    // and "&OK". The label must win both times, so that the key moves the focus and neither closes
    // the window nor starts a copy.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // clang-format off
    QTest::newRow("Alt+C, not Cancel") << int(Qt::Key_C) << "endField" << "sourceField";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "sourceField" << "destinationField";
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "sourceField" << "startField";
    QTest::newRow("Alt+O, not OK") << int(Qt::Key_O) << "sourceField" << "endField";
    QTest::newRow("Alt+O from within a spin field") << int(Qt::Key_O) << "startField" << "endField";
    // clang-format on
}

void TestMainWindow::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Window w;
    QVERIFY(w.open());
    w.control(qPrintable(from))->setFocus();
    // Setting the focus above may already have left the source field and run its probe; only what
    // the key causes is to be judged.
    w.platform.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Nothing clicked, nothing typed.
    QVERIFY(w.form.isVisible());
    // Single entries are looked for instead of comparing the whole log, because a key that leaves
    // the source field rightly adds the probe and its report.
    QVERIFY(!w.platform.log.contains("copyRange") && !w.platform.log.contains("closeWindow"));
    QVERIFY(!w.platform.log.contains("beep"));
    QCOMPARE(w.control<QLineEdit>(qPrintable(from))->text(),
             (from == "startField" || from == "endField") ? QString("0") : QString());
}

void TestMainWindow::enterAndEscapeDoNothing()
{
    Window w;
    QVERIFY(w.open());
    w.control<QLineEdit>("destinationField")->setText("x");
    for (const char* name : {"sourceField", "destinationField"}) {
        w.control(name)->setFocus();
        QTest::keyClick(w.control(name), Qt::Key_Return);
        QTest::keyClick(w.control(name), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(w.control(name), Qt::Key_Escape);
    }
    // Only the focus move, whose probe finds the empty source field.
    QCOMPARE(w.platform.log, QStringList({"probeSourceField", "report Problem. | Error #2 accessing ."}));
    QVERIFY(w.form.isVisible());
    // In a spin field, Enter beeps.
    w.control("startField")->setFocus();
    w.platform.log.clear();
    QTest::keyClick(w.control("startField"), Qt::Key_Return);
    QTest::keyClick(w.control("startField"), Qt::Key_Escape);
    // One beep for two keys: Return beeps, Escape stays silent.
    QCOMPARE(w.platform.log, QStringList({"beep"}));
    // So does the keypad's Enter, in either.
    for (const char* name : {"startField", "endField"}) {
        w.control(name)->setFocus();
        w.platform.log.clear();
        QTest::keyClick(w.control(name), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w.platform.log, QStringList({"beep"}));
    }
}

// Ctrl+Return and Ctrl with the keypad's Enter press OK wherever the
// keyboard is in the window; a spin field does not beep for them.
void TestMainWindow::okKeyFromEachField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Move>("press");
    // Four fields with two keys each give eight rows. The column holds the action itself, a
    // function that is given the window, so the test needs no switch over keys.
    for (const char* field : {"sourceField", "destinationField", "startField", "endField"}) {
        QTest::addRow("Ctrl+Return in %s", field) << field << moves::okKey(Qt::Key_Return);
        QTest::addRow("Ctrl+Enter in %s", field) << field << moves::okKey(Qt::Key_Enter);
    }
}

void TestMainWindow::okKeyFromEachField()
{
    QFETCH(QString, field);
    QFETCH(Move, press);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "1000", "5000");
    // Leaving the source field runs the probe, which writes the source's size into the end field.
    // The file is 5000 bytes long, so the "5000" filled in above stays as it is, and the log is
    // cleared only after this step.
    w.control(qPrintable(field))->setFocus(Qt::TabFocusReason);
    w.platform.log.clear();
    press(w);
    // The whole log is compared: a beep from a spin field, a probe or a second run of the copy
    // would each show up as an extra entry.
    QCOMPARE(w.platform.log, QStringList({"copyRange", "report Succeeded. | 4000 bytes have been written."}));
    QCOMPARE(readFile(files.destination), files.bytes.mid(1000, 4000));
    // The key moved nothing and typed nothing.
    QCOMPARE(QApplication::focusWidget(), w.control(qPrintable(field)));
    QCOMPARE(w.text("startField"), QString("1000"));
    QCOMPARE(w.text("endField"), QString("5000"));
}

// Where a click cannot reach OK, neither can its key: behind the modal About
// window or browse dialog, or with another window (a message report) active.
void TestMainWindow::okKeyNotPastAnotherWindow_data()
{
    QTest::addColumn<InFront>("inFront");
    QTest::newRow("About window") << InFront::About;
    QTest::newRow("browse dialog") << InFront::BrowseDialog;
    QTest::newRow("another window") << InFront::OtherWindow;
}

void TestMainWindow::okKeyNotPastAnotherWindow()
{
    QFETCH(InFront, inFront);
    Files files;
    QVERIFY(files.make(100));
    Window w;
    // The browse row needs a real modal dialog in front of the window.
    w.platform.realOpenDialog = true;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "100");
    w.platform.log.clear();

    // Counts the presses really made. In the modal rows they happen in a timer's callback, and a
    // QVERIFY failing there returns only from the callback; without the count, a dialog that never
    // came up would let the test pass.
    int pressed = 0;
    const auto press = [&](Qt::Key key) {
        moves::okKey(key)(w);
        ++pressed;
    };
    switch (inFront) {
    case InFront::About:
    case InFront::BrowseDialog:
        // Has to be set up before the click below, which returns only once the modal window is
        // closed. For the same reason the references captured here stay valid while the callback
        // runs.
        whenModalUp([&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Where a window system gives the blocked window the keys.
            w.form.activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.form; }));
            press(Qt::Key_Return);
            press(Qt::Key_Enter);
            // In the modal window; the browse dialog takes Ctrl+Return as its own Enter.
            modal->activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == modal; }));
            press(Qt::Key_Return);
            // The browse dialog may have accepted the first key and closed; a further key would
            // then go to no modal window at all.
            if (modal->isVisible()) press(Qt::Key_Enter);
        });
        QTest::mouseClick(w.control(inFront == InFront::About ? "aboutButton" : "browseButton"), Qt::LeftButton);
        // Two presses with the main window active and one in the modal window are certain; the
        // fourth depends on whether that window is still open.
        QVERIFY(pressed >= 3);
        break;
    case InFront::OtherWindow: {
        OtherWindow other;
        QVERIFY(other.activate());
        press(Qt::Key_Return);
        press(Qt::Key_Enter);
        break;
    }
    }
    // Neither a copy nor a beep: the key must not reach OK and must not be turned down audibly
    // either. Other entries, such as those of the browse button, are allowed.
    QVERIFY2(!w.platform.log.contains("copyRange") && !w.platform.log.contains("beep"),
             qPrintable(w.platform.log.join(" / ")));
    QCOMPARE(readFile(files.destination), QByteArray("<missing>"));
}

void TestMainWindow::selectionOnEntry_data()
{
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("selected");
    // clang-format off
    QTest::newRow("first activation") << Entry::Activation << "sourceField" << true;
    QTest::newRow("Tab") << Entry::Tab << "destinationField" << true;
    QTest::newRow("Shift+Tab") << Entry::Backtab << "endField" << true;
    QTest::newRow("access key") << Entry::AccessKey << "startField" << true;
    QTest::newRow("spin arrow") << Entry::SpinArrow << "endField" << true;
    QTest::newRow("left click") << Entry::Click << "destinationField" << false;
    // clang-format on
}

void TestMainWindow::selectionOnEntry()
{
    QFETCH(Entry, how);
    QFETCH(QString, field);
    QFETCH(bool, selected);
    Window w;
    // Filled before the window opens, because the row for the first activation expects the text to
    // be selected by the opening itself.
    for (const char* name : {"sourceField", "destinationField", "startField", "endField"})
        w.control<QLineEdit>(name)->setText(QStringLiteral("%1 text").arg(name));
    QVERIFY(w.open());
    auto* target = w.control<QLineEdit>(qPrintable(field));
    QVERIFY(target);
    QWidget* source = w.control("sourceField");
    switch (how) {
    // Nothing to do: w.open() above was the entry.
    case Entry::Activation: break;
    case Entry::Tab: QTest::keyClick(source, Qt::Key_Tab); break;
    case Entry::Backtab: QTest::keyClick(source, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Entry::AccessKey: QTest::keyClick(source, Qt::Key_F, Qt::AltModifier); break;
    // Only pressed, not released, so the selection is examined while the arrow is still held down;
    // the release follows after the checks. The cast holds because the row for this entry names a
    // spin field.
    case Entry::SpinArrow: QTest::mousePress(static_cast<SpinEdit*>(target)->downArrow(), Qt::LeftButton); break;
    case Entry::Click: QTest::mouseClick(target, Qt::LeftButton); break;
    }
    QVERIFY(target->hasFocus());
    QCOMPARE(target->selectedText(), selected ? target->text() : QString());
    if (how == Entry::SpinArrow) QTest::mouseRelease(static_cast<SpinEdit*>(target)->downArrow(), Qt::LeftButton);
}

void TestMainWindow::selectionKeptOnReactivation()
{
    Window w;
    w.control<QLineEdit>("destinationField")->setText("some/name");
    QVERIFY(w.open());
    auto* field = w.control<QLineEdit>("destinationField");
    QTest::mouseClick(field, Qt::LeftButton);
    // Three characters from position 2 of "some/name", that is "me/": a part in the middle, which
    // can be confused neither with everything selected nor with nothing selected.
    field->setSelection(2, 3);
    const QColor highlight = field->palette().color(QPalette::Active, QPalette::Highlight);
    // Looks along the middle row of the field for the highlight colour of the active window. This
    // tells whether the selection is drawn, whereas selectedText() tells whether it exists; the
    // test needs the two apart.
    auto showsSelection = [&] {
        const QImage image = field->grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() / 2) == highlight) return true;
        return false;
    };
    QVERIFY(showsSelection());

    // Another window active: the selection stays but is not shown.
    OtherWindow other;
    QVERIFY(other.activate());
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->selectedText(), QString("me/"));
    QVERIFY(!showsSelection());

    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectionStart(), 2);
    QCOMPARE(field->selectedText(), QString("me/"));
    QVERIFY(showsSelection());
}

// ---- tooltips -----------------------------------------------------------------

void TestMainWindow::toolTips_data()
{
    // The path names nested children of the client area, divided by slashes: "endField/up" is the
    // child "up" of the end field. An empty path is the client area itself.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("tip");
    const QString srcTip =
        "please enter the filename of which to\nextract your preferred \"byte portion\" ..\n"
        "(you can use the button right of the field to select)";
    const QString startTip = "please enter the position where the\nextraction should begin from ( 0 = first byte )";
    // clang-format off
    for (const char* name : {"frame", "headingLabel", "sourceLabel", "destinationLabel", "startLabel", "endLabel", "progressBar", "endField"})
        QTest::newRow(name) << name << kWindowTip;
    QTest::newRow("bare window") << "" << kWindowTip;
    QTest::newRow("endField up arrow") << "endField/up" << kWindowTip;
    QTest::newRow("endField down arrow") << "endField/down" << kWindowTip;
    QTest::newRow("startField") << "startField" << startTip;
    QTest::newRow("startField up arrow") << "startField/up" << startTip;
    QTest::newRow("startField down arrow") << "startField/down" << startTip;
    QTest::newRow("sourceField") << "sourceField" << srcTip;
    QTest::newRow("destinationField") << "destinationField" << "please enter the name under which\nyour requested file portion should be saved ..";
    QTest::newRow("okButton") << "okButton" << "start \"extraction\" ..";
    QTest::newRow("cancelButton") << "cancelButton" << "terminate without action ..";
    QTest::newRow("aboutButton") << "aboutButton" << "a few notes about this program ..";
    QTest::newRow("browseButton") << "browseButton" << "select a file ..";
    // clang-format on
}

void TestMainWindow::toolTips()
{
    QFETCH(QString, path);
    QFETCH(QString, tip);
    Window w;
    QVERIFY(w.open());
    w.control("progressBar")->show();  // as the first copy leaves it
    QWidget* target = w.form.clientArea();
    // Empty parts are skipped, so the empty path makes no round of this loop and the target stays
    // the client area.
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) target = target->findChild<QWidget*>(part);
    QVERIFY(target);
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    // The request is sent straight to the widget, so this test does not wait for the wake-up delay
    // and checks the text only; toolTipTiming looks at the delays.
    QApplication::sendEvent(target, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

void TestMainWindow::toolTipTiming()
{
    Window w;
    QVERIFY(w.open());
    QStyle* style = w.control("sourceLabel")->style();
    QCOMPARE(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 2500);
    // Left at its default of -1, Qt works out how long a tip stays from the length of its text.
    // The fixed time must therefore be set on every control, not only on the client area.
    for (QWidget* c : w.form.clientArea()->findChildren<QWidget*>()) QCOMPARE(c->toolTipDuration(), 2500);
    QCOMPARE(w.form.clientArea()->toolTipDuration(), 2500);

    // The pointer rests on a label: the window's text after 500 ms.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(w.control("startLabel"), QPoint(3, 3));
    QTest::qWait(350);
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(QToolTip::isVisible());
    // Qt's ordinary timers may fire up to 5 percent early, which makes 475 ms out of 500, so the
    // limit lies somewhat below that. The clock was started just before the pointer moved.
    QVERIFY2(clock.elapsed() >= 460, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QToolTip::text(), kWindowTip);

    // On to another control while it is up: its text follows at once, in the
    // tooltip that is up. Waiting the full delay would hide it in between.
    {
        ToolTipHides hides;
        QTest::mouseMove(w.control("startField"), QPoint(5, 5));
        QTRY_VERIFY(QToolTip::text().startsWith("please enter the position"));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(hides.count, 0);
    }

    // And it goes after 2500 ms.
    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
    // The clock was restarted a little after the second text had come up, so it can show less than
    // the full 2500 ms; 2300 leaves room for this and for an early timer.
    QVERIFY2(clock.elapsed() >= 2300, qPrintable(QString::number(clock.elapsed())));
}

namespace {

QWidget* partOf(QWidget* root, const QString& path)
{
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        // Ends the search at the first part that is not found, so a wrong path gives null, which
        // the caller checks. An empty path gives the root itself.
        if (!root) break;
        root = root->findChild<QWidget*>(part);
    }
    return root;
}

}  // namespace

void TestMainWindow::toolTipStaysForTheSameText_data()
{
    QTest::addColumn<QString>("from");  // below the client area; empty: the bare window
    QTest::addColumn<QPoint>("fromAt");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("tip");
    const QString startTip = "please enter the position where the\nextraction should begin from ( 0 = first byte )";
    // clang-format off
    QTest::newRow("label \"to:\" onto the end field") << "endLabel" << QPoint(3, 3) << "endField" << kWindowTip;
    QTest::newRow("bare window onto the end field's arrow") << "" << QPoint(3, 3) << "endField/up" << kWindowTip;
    // Most of the window's surface around the fields is the bevel.
    QTest::newRow("bevel onto the end field's arrow") << "frame" << QPoint(150, 5) << "endField/down" << kWindowTip;
    QTest::newRow("end field onto its arrow") << "endField" << QPoint(5, 5) << "endField/down" << kWindowTip;
    QTest::newRow("start field onto its arrow") << "startField" << QPoint(5, 5) << "startField/up" << startTip;
    // clang-format on
}

// Moving the pointer on to another control while a tooltip is up shows that
// control's text at once; where the text is the same, the tooltip stays.
void TestMainWindow::toolTipStaysForTheSameText()
{
    QFETCH(QString, from);
    QFETCH(QPoint, fromAt);
    QFETCH(QString, to);
    QFETCH(QString, tip);
    Window w;
    QVERIFY(w.open());
    QWidget* first = partOf(w.form.clientArea(), from);
    QWidget* second = partOf(w.form.clientArea(), to);
    QVERIFY(first && second);
    // The pointer must rest on `first` itself and not on a child at that spot, whose tip would be
    // shown instead. For the bare window (3, 3) is free, as the frame begins only at (8, 8).
    QCOMPARE(first->childAt(fromAt), nullptr);
    // Shown for long enough that only a fault takes it down while we watch.
    for (QWidget* c : w.form.findChildren<QWidget*>()) c->setToolTipDuration(600000);

    QTest::mouseMove(first, fromAt);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);

    // Proves that the second control was itself asked for its tip. As both texts are the same, the
    // visible tip alone could not tell whether the pointer's move had been noticed at all.
    EventCounter requests(second, QEvent::ToolTip);
    QTest::mouseMove(second, QPoint(3, 3));
    QTRY_VERIFY(requests.count > 0);
    // Past the time in which a tooltip that is being left goes away.
    QTest::qWait(800);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

// ---- the source field's exit handler ----------------------------------------

void TestMainWindow::sourceFieldExit_data()
{
    // `action` is what is done in a window whose focus is in the source field, and `runs` is how
    // often the probe must have run afterwards. The focus going to another field of the window
    // counts as leaving; the buttons, which take no focus, and another window becoming active do
    // not.
    QTest::addColumn<Move>("action");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("steps");  // the end field's arrow: the focus moves first, then the step comes
    // clang-format off
    QTest::newRow("Tab") << moves::keyInSource(Qt::Key_Tab) << 1 << false;
    QTest::newRow("Shift+Tab") << moves::keyInSource(Qt::Key_Backtab, Qt::ShiftModifier) << 1 << false;
    QTest::newRow("click into another field") << moves::click("startField") << 1 << false;
    QTest::newRow("access key") << moves::keyInSource(Qt::Key_T, Qt::AltModifier) << 1 << false;
    // Wrapped in Move by hand, because `<<` needs exactly the column's type and a bare function is
    // not one.
    QTest::newRow("spin arrow click") << Move(moves::endFieldUpArrow) << 1 << true;
    QTest::newRow("OK button") << moves::click("okButton") << 0 << false;
    QTest::newRow("browse button") << moves::click("browseButton") << 0 << false;
    QTest::newRow("About button") << Move([](Window& w) {
        closeAboutWhenUp();
        QTest::mouseClick(w.control("aboutButton"), Qt::LeftButton);
    }) << 0 << false;
    QTest::newRow("another window takes the focus") << Move([](Window& w) {
        OtherWindow other;
        QVERIFY(other.activate());
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QVERIFY(w.control("sourceField")->hasFocus());
    }) << 0 << false;
    QTest::newRow("leaving another field") << Move([](Window& w) {
        QTest::keyClick(w.control("sourceField"), Qt::Key_Tab);
        // The first Tab left the source field and was right to probe. With the log cleared, only
        // the second Tab counts, which leaves the destination field.
        w.platform.log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }) << 0 << false;
    // clang-format on
}

void TestMainWindow::sourceFieldExit()
{
    QFETCH(Move, action);
    QFETCH(int, runs);
    QFETCH(bool, steps);
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.control("sourceField")->hasFocus());
    action(w);
    // A QVERIFY failing inside an action returns only from that action, so the test has to stop
    // here itself.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(w.ran("probeSourceField"), runs);
    if (steps) {
        // The focus moved first, and the step still came.
        QCOMPARE(w.platform.log.first(), QString("probeSourceField"));
        // The start value "0" and one step up. The probe of the empty source field, which ran
        // first, must neither swallow the step nor set the field.
        QCOMPARE(w.control<QLineEdit>("endField")->text(), QString("1"));
    }
}

// ---- the caption bar --------------------------------------------------------

void TestMainWindow::captionBar()
{
    Window w;
    QVERIFY(w.open());
    const QRect bar = w.form.captionRect();
    QCOMPARE(bar, QRect(3, 3, 345, 18));
    QCOMPARE(w.form.gradientStopColor(), QColor(0, 0, 255));
    QCOMPARE(w.form.gradientInactiveStopColor(), w.form.palette().color(QPalette::Dark));
    QVERIFY(w.form.captionFont().bold());
    QCOMPARE(w.form.captionFont().pixelSize(), 12);
    // MS Sans Serif is not on Linux; Arial's metric twin stands in, not the default sans.
    QVERIFY2(
        QStringList({"MS Sans Serif", "Arial", "Liberation Sans"}).contains(QFontInfo(w.form.captionFont()).family()),
        qPrintable(QFontInfo(w.form.captionFont()).family()));

    auto shot = [&] { return w.form.grab().toImage(); };
    const int y = bar.top() + 1;  // above the title's letters
    // The last column before the close box, the furthest right that the gradient can still be
    // seen.
    const int nearRight = w.form.closeBox()->mapTo(&w.form, QPoint(0, 0)).x() - 1;

    QImage active = shot();
    QCOMPARE(active.pixelColor(bar.left(), y), QColor(Qt::black));
    const QColor blue = active.pixelColor(nearRight, y);
    // The gradient reaches its full blue only at the end of the bar, under the close box, so the
    // colour is compared with a margin.
    QVERIFY2(blue.red() < 8 && blue.green() < 8 && blue.blue() > 240, qPrintable(blue.name()));
    // The title in white, 3 px in.
    bool white = false;
    for (int x = bar.left() + 3; x < bar.left() + 12; ++x)
        for (int yy = bar.top(); yy <= bar.bottom(); ++yy) white |= active.pixelColor(x, yy) == QColor(Qt::white);
    QVERIFY(white);

    OtherWindow other;
    QVERIFY(other.activate());
    QImage inactive = shot();
    QCOMPARE(inactive.pixelColor(bar.left(), y), QColor(Qt::black));
    // Near the right end, nearly the inactive stop colour.
    const QColor grey = inactive.pixelColor(nearRight, y);
    const QColor stop = w.form.gradientInactiveStopColor();
    // The gradient runs evenly from black, so each colour part is the stop colour's part times the
    // way covered: at 0.95 of the way a part of 160 gives 152. The divisor is the width less one,
    // as the last column lies 344 steps from the first.
    const double along = double(nearRight - bar.left()) / (bar.width() - 1);
    for (auto [got, want] :
         {std::pair{grey.red(), stop.red()}, {grey.green(), stop.green()}, {grey.blue(), stop.blue()}})
        QVERIFY2(qAbs(got - want * along) < 6, qPrintable(grey.name()));
}

void TestMainWindow::captionTitleIsCutBeforeTheCloseBox()
{
    Window w;
    // Twelve times nine characters, far more than fits into a bar 345 pixels wide.
    w.form.setWindowTitle(QString("Bytesnip ").repeated(12));
    QVERIFY(w.open());
    const QImage image = w.form.grab().toImage();
    const QRect bar = w.form.captionRect();
    const int boxLeft = w.form.closeBox()->mapTo(&w.form, QPoint(0, 0)).x();
    auto whiteInColumns = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = bar.top(); y <= bar.bottom(); ++y)
                if (image.pixelColor(x, y) == QColor(Qt::white)) return true;
        return false;
    };
    QVERIFY(!whiteInColumns(boxLeft - 2, boxLeft));      // nothing runs into the box
    QVERIFY(whiteInColumns(boxLeft - 20, boxLeft - 2));  // the ellipsis comes close to it
}

void TestMainWindow::dragCaptionToMove()
{
    Window w;
    QVERIFY(w.open());
    QWidget* bar = w.form.childAt(w.form.captionRect().center());
    QVERIFY(bar && bar != w.form.clientArea());
    const QPoint start = w.form.pos();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 9));
    // The pointer goes from (50, 9) to (80, 29), a shift of (30, 20), and the window must follow
    // by just that. By the time of the release the bar has moved too, so the same point of the bar
    // lies elsewhere on the screen; the release must not move the window again.
    QTest::mouseMove(bar, QPoint(80, 29));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(80, 29));
    QCOMPARE(w.form.pos(), start + QPoint(30, 20));
}

void TestMainWindow::systemMenu()
{
    Window w;
    QVERIFY(w.open());
    QMenu* menu = w.form.systemMenu();
    const QList<QAction*> actions = menu->actions();
    // The order matters to other tests as well: keyboardMove triggers the first entry and
    // closeWays the last.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QString("&Move"));
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->text(), QString("&Close"));
    QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));

    // Right-click on the bar, and Alt+Space.
    QWidget* bar = w.form.childAt(w.form.captionRect().center());
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 9), bar->mapToGlobal(QPoint(40, 9)));
    QApplication::sendEvent(bar, &click);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    // The open menu takes the keys. Only when the window is active again can Alt+Space reach it.
    QTRY_VERIFY(w.form.isActiveWindow());
    QTest::keyClick(w.control("sourceField"), Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // Right below the caption bar, at its left edge: the bar begins at (3, 3) and is 18 high, and
    // 3 + 18 = 21.
    QCOMPARE(menu->pos(), w.form.mapToGlobal(QPoint(3, 21)));
    menu->hide();
}

void TestMainWindow::keyboardMove()
{
    Window w;
    QVERIFY(w.open());
    const QPoint start = w.form.pos();
    w.form.systemMenu()->actions().first()->trigger();
    QVERIFY(w.form.inKeyboardMove());
    QTest::keyClick(&w.form, Qt::Key_Right);
    QTest::keyClick(&w.form, Qt::Key_Down);
    // An arrow key moves the window by 8 pixels, so one to the right and one down give (8, 8). The
    // window follows at once, before the move is confirmed, and Escape below has to bring it back.
    QCOMPARE(w.form.pos(), start + QPoint(8, 8));
    QTest::keyClick(&w.form, Qt::Key_Escape);
    QVERIFY(!w.form.inKeyboardMove());
    QCOMPARE(w.form.pos(), start);

    w.form.systemMenu()->actions().first()->trigger();
    QTest::keyClick(&w.form, Qt::Key_Left);
    QTest::keyClick(&w.form, Qt::Key_Return);
    QVERIFY(!w.form.inKeyboardMove());
    // Return ends the move as Escape does but keeps the new place. The later checks still count
    // from the first position, so they carry this -8 along.
    QCOMPARE(w.form.pos(), start + QPoint(-8, 0));
    // The keys are the fields' again.
    QTest::keyClick(w.control("sourceField"), Qt::Key_A);
    QCOMPARE(w.control<QLineEdit>("sourceField")->text(), QString("a"));

    // While a move lasts, Ctrl+Enter is its Enter, not OK's key.
    w.platform.log.clear();
    w.form.systemMenu()->actions().first()->trigger();
    QTest::keyClick(&w.form, Qt::Key_Down);
    QTest::keyClick(&w.form, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!w.form.inKeyboardMove());
    QCOMPARE(w.form.pos(), start + QPoint(-8, 8));
    // An empty log: the key ended the move and did not go on to press OK as well.
    QCOMPARE(w.platform.log, QStringList());
}

// ---- closing -----------------------------------------------------------------

void TestMainWindow::closeWays_data()
{
    QTest::addColumn<CloseWay>("way");
    // Only Cancel has a handler of its own, which logs "closeWindow". The other ways go to the
    // window's close directly, and from there on all five are alike: save the names, then quit.
    QTest::addColumn<QStringList>("log");
    // clang-format off
    QTest::newRow("Cancel") << CloseWay::Cancel << QStringList{"closeWindow", "saveNames", "quit"};
    QTest::newRow("close box") << CloseWay::CloseBox << QStringList{"saveNames", "quit"};
    QTest::newRow("Alt+F4") << CloseWay::AltF4 << QStringList{"saveNames", "quit"};
    QTest::newRow("system menu") << CloseWay::SystemMenu << QStringList{"saveNames", "quit"};
    QTest::newRow("window system") << CloseWay::WindowSystem << QStringList{"saveNames", "quit"};
    // clang-format on
}

void TestMainWindow::closeWays()
{
    QFETCH(CloseWay, way);
    QFETCH(QStringList, log);
    Window w;
    QVERIFY(w.open());
    w.platform.log.clear();
    switch (way) {
    case CloseWay::Cancel: QTest::mouseClick(w.control("cancelButton"), Qt::LeftButton); break;
    case CloseWay::CloseBox: QTest::mouseClick(w.form.closeBox(), Qt::LeftButton); break;
    case CloseWay::AltF4: QTest::keyClick(w.control("sourceField"), Qt::Key_F4, Qt::AltModifier); break;
    case CloseWay::SystemMenu: w.form.systemMenu()->actions().last()->trigger(); break;
    // Closing the native window stands for a close request that comes from outside, such as from
    // the taskbar.
    case CloseWay::WindowSystem: w.form.windowHandle()->close(); break;
    }
    QCOMPARE(w.platform.log, log);
    QVERIFY(!w.form.isVisible());
}

// ---- the copy ----------------------------------------------------------------

void TestMainWindow::copyThroughTheWindow_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("destination");
    QTest::addColumn<QStringList>("log");
    // The values the bar takes on, in order. In the first row 4000 bytes are wanted and a chunk
    // has 2048: 2048 * 100 / 4000 = 51.2 gives 51, and the remaining 1952 bytes make it 100.
    QTest::addColumn<QList<int>>("bar");
    QTest::addColumn<int>("copiedFrom");
    // The size the destination must have, from `copiedFrom` on in the source. 0 means an empty
    // file, -1 that there must be no file.
    QTest::addColumn<int>("copied");
    // clang-format off
    QTest::newRow("two chunks") << "1000" << "5000" << true << QStringList{"copyRange", "report Succeeded. | 4000 bytes have been written."} << QList<int>{51, 100} << 1000 << 4000;
    // The bar measures the range asked for, not what the source holds: 100 of 200 bytes were
    // there, so it stops at 50 although the copy succeeded.
    QTest::newRow("past the end of the source") << "4900" << "5100" << true << QStringList{"copyRange", "report Succeeded. | 100 bytes have been written."} << QList<int>{50} << 4900 << 100;
    QTest::newRow("no destination") << "0" << "10" << false << QStringList{"copyRange", "report Problem. | No destination filename entered."} << QList<int>{} << 0 << -1;
    // The destination is already created and the bar already shown when the start is converted, so
    // an empty file is left behind.
    QTest::newRow("start does not convert") << "abc" << "10" << true << QStringList{"copyRange", "error 'abc' is not a valid integer value."} << QList<int>{} << 0 << 0;
    // clang-format on
}

void TestMainWindow::copyThroughTheWindow()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, destination);
    QFETCH(QStringList, log);
    QFETCH(QList<int>, bar);
    QFETCH(int, copiedFrom);
    QFETCH(int, copied);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    auto* progressBar = w.control<QProgressBar>("progressBar");
    QList<int> values;
    connect(progressBar, &QProgressBar::valueChanged, progressBar, [&](int v) { values << v; });
    w.copy(files.source, destination ? files.destination : QString(), start, end);

    QCOMPARE(w.platform.log, log);
    QCOMPARE(values, bar);
    // Without a destination name the copy ends before the bar is shown. In the other rows the bar
    // stays visible afterwards, even where the copy ended in an error.
    QCOMPARE(progressBar->isVisible(), destination);
    QCOMPARE(readFile(files.destination), copied < 0 ? QByteArray("<missing>") : files.bytes.mid(copiedFrom, copied));
    // The window keeps its state.
    QCOMPARE(w.control<QLineEdit>("startField")->text(), start);
    QCOMPARE(w.control<QLineEdit>("sourceField")->text(), files.source);
    QVERIFY(!w.form.copying());
}

// The bar may not skip a value as too small a step to draw: a copy of
// 0..6000 from a 5000-byte file sets 34 and 83 (and 68 if its pass comes a
// millisecond later), and 83 must be on screen once the copy's last event
// step has run.
void TestMainWindow::barShowsTheCopysLastValue()
{
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    auto* progressBar = w.control<QProgressBar>("progressBar");
    w.copy(files.source, files.destination, "0", "6000");

    QCOMPARE(w.platform.log, QStringList({"copyRange", "report Succeeded. | 5000 bytes have been written."}));
    // 5000 * 100 / 6000 = 83.3, cut to 83: the source ends before the range does, so the bar never
    // gets to 100.
    QCOMPARE(progressBar->value(), 83);
    // What the window holds on screen, against the same place drawn afresh.
    const QRect place(progressBar->mapTo(&w.form, QPoint(0, 0)), progressBar->size());
    // grabWindow() reads what the window system holds for this window, while grab() below has the
    // widgets paint anew. If the last value had been set but not painted, the two would differ.
    // Both are brought to one format so that only the colours count.
    const QImage shown = w.form.screen()
                             ->grabWindow(w.form.winId(), place.x(), place.y(), place.width(), place.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = w.form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    QVERIFY(shown == drawn);
}

void TestMainWindow::editDuringCopy_data()
{
    // A copy of 0..20480, ten passes; in its first event step one field is
    // given a new text, which the copy goes by from its next pass.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");
    // For the lowered end: 2048 bytes are written when the end becomes 3000. That is not reached
    // yet, so one more pass runs, and it writes its whole 2048 bytes: 4096 in all, past the new
    // end.
    QTest::addColumn<int>("copied");
    // clang-format off
    QTest::newRow("end lowered") << "endField" << "3000" << "report Succeeded. | 4096 bytes have been written." << 4096;
    // With the start at 19000 the range is 20480 - 19000 = 1480 bytes long. The 2048 bytes already
    // written are more than that, so no further pass follows.
    QTest::newRow("start raised") << "startField" << "19000" << "report Succeeded. | 2048 bytes have been written." << 2048;
    // The text is converted again for the next pass and fails there. What the first pass wrote
    // stays in the destination.
    QTest::newRow("end no longer a number") << "endField" << "12x" << "error '12x' is not a valid integer value." << 2048;
    // clang-format on
}

void TestMainWindow::editDuringCopy()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    QFETCH(int, copied);
    Files files;
    QVERIFY(files.make(10 * 2048));
    Window w;
    QVERIFY(w.open());
    auto* edited = w.control<QLineEdit>(field.toLatin1().constData());
    // Queued now and run when events are next handled, in the copy's first event step. Changed
    // directly, the field would be overwritten by w.copy(), which fills in the fields before it
    // starts.
    QMetaObject::invokeMethod(
        edited, [&] { edited->setText(text); }, Qt::QueuedConnection);

    w.copy(files.source, files.destination, "0", QString::number(files.bytes.size()));

    QCOMPARE(w.platform.log, QStringList({"copyRange", outcome}));
    QCOMPARE(readFile(files.destination), files.bytes.left(copied));
}

void TestMainWindow::handlerErrorKeepsTheWindow()
{
    // An error that escapes a copy leaves the window usable for the next one.
    Files files;
    QVERIFY(files.make(100));
    Window w;
    QVERIFY(w.open());
    w.copy(files.source, files.destination, "0", "ten");
    QCOMPARE(w.platform.log.last(), QString("error 'ten' is not a valid integer value."));
    // The other fields still hold their names, so correcting the end is enough. Had the failed
    // copy left the window in its copying state, this click would be refused with a beep, as
    // okDuringCopyIsRefused shows.
    w.control<QLineEdit>("endField")->setText("10");
    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
    QCOMPARE(w.platform.log.last(), QString("report Succeeded. | 10 bytes have been written."));
}

namespace {

// The ways to press OK: the mouse and the key.
void pressWays()
{
    QTest::addColumn<Move>("press");
    QTest::newRow("click") << moves::click("okButton");
    QTest::newRow("Ctrl+Return") << moves::okKey(Qt::Key_Return);
    QTest::newRow("Ctrl+Enter") << moves::okKey(Qt::Key_Enter);
}

}  // namespace

void TestMainWindow::closeDuringCopy_data() { pressWays(); }

void TestMainWindow::closeDuringCopy()
{
    QFETCH(Move, press);
    Files files;
    // Three full chunks and a rest of 5 bytes, 6149 in all, so much of the copy is still to come
    // when the window is closed in the first event step.
    QVERIFY(files.make(3 * 2048 + 5));
    Window w;
    QVERIFY(w.open());
    bool visibleAtReport = false;
    QByteArray savedAtReport;
    // Runs while the report is up, after the last byte and before the program quits. The window's
    // state and the settings file are noted here because afterwards the window is gone, and it
    // could no longer be told when they changed.
    w.platform.onReport = [&](const QString&) {
        visibleAtReport = w.form.isVisible();
        savedAtReport = readFile(w.own.ini);
    };

    // In the copy's first event step: a close, then a changed field and another close.
    QMetaObject::invokeMethod(w.control("cancelButton"), "click", Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &w.form,
        [&] {
            w.control<QLineEdit>("destinationField")->setText("/changed.out");
            QTest::mouseClick(w.form.closeBox(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    w.fill(files.source, files.destination, "0", QString::number(files.bytes.size()));
    w.platform.log.clear();
    press(w);

    // Cancel gives "closeWindow" and the first "saveNames", the close box the second. "quit" is
    // put off until the copy has ended and reported, and it comes once for the two closes.
    QCOMPARE(w.platform.log, QStringList({"copyRange", "closeWindow", "saveNames", "saveNames",
                                          "report Succeeded. | 6149 bytes have been written.", "quit"}));
    QVERIFY(visibleAtReport);
    // Each close saved at once, before the copy ended.
    QCOMPARE(savedAtReport, "[Setup]\nFromName=" + files.source.toUtf8() + "\nToName=/changed.out\n");
    QVERIFY(!w.form.isVisible());
    // The whole source is in the first destination: neither the closes nor the new name in the
    // field stopped or redirected the running copy.
    QCOMPARE(readFile(files.destination), files.bytes);
}

void TestMainWindow::okDuringCopyIsRefused_data() { pressWays(); }

void TestMainWindow::okDuringCopyIsRefused()
{
    QFETCH(Move, press);
    Files files;
    QVERIFY(files.make(3 * 2048));
    Window w;
    QVERIFY(w.open());
    // A second OK during the copy's event step, and another during its report.
    w.platform.onReport = [&](const QString&) { press(w); };
    QMetaObject::invokeMethod(
        &w.form, [&] { press(w); }, Qt::QueuedConnection);
    w.copy(files.source, files.destination, "0", QString::number(files.bytes.size()));
    // A refused press still enters the handler, so "copyRange" comes three times, twice with a
    // beep after it. The copy counts as running until its report has been answered, hence the
    // second refusal.
    QCOMPARE(w.platform.log, QStringList({"copyRange", "copyRange", "beep",
                                          "report Succeeded. | 6144 bytes have been written.", "copyRange", "beep"}));
    QCOMPARE(readFile(files.destination), files.bytes);
    QVERIFY(w.form.isVisible());
}

// Supplies main() with a QApplication. The include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
