// The source field's helpers in the window: the probe when the focus leaves
// it, the browse button with its open-file dialog, and dropping a file.
#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QDropEvent>
#include <QFileDialog>
#include <QListView>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

#include "tests/copy/support.h"
#include "ui/spinedit.h"
#include "app/startup.h"
#include "usermoves.h"
#include "windowfixture.h"

namespace {

const QString kBrowseTitle = QStringLiteral("select the file of which to exctract a certain portion..");

// What the real dialog showed, seen from inside its own wait.
struct DialogSeen {
    bool seen = false;
    bool active = false;
    QString objectName, title, folder, fileName;
    Qt::WindowModality modality = Qt::NonModal;
    bool blocksTheWindow = false;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
    QStringList nameFilters;
};

// How the user answers the open-file dialog.
enum class Pick { Cancel, AsShown, TypeName, ClickInList };

// What another program drags onto the window.
enum class Dragged { OneFile, TwoFiles, Folder, WebAddress, FileOnAnotherHost, Text };

// Waits for the open-file dialog to be up and active, as a user would before
// answering, notes what it shows, then answers as `pick` says with `name`.
// (While the dialog's name field has the focus, QFileDialog::selectFile()
// leaves that field alone so as not to overwrite what the user types: a test
// that picks a file must do what the user does.)
void answerNextDialog(DialogSeen& seen, QWidget* window, Pick pick, const QString& name)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.active = dialog->isActiveWindow() && nameField && nameField->hasFocus();
        // Up to five seconds for the dialog to come up active; the test fails on seen.active otherwise.
        if (!seen.active && ++*waited < 500) return;
        poll->deleteLater();
        seen.seen = true;
        seen.objectName = dialog->objectName();
        seen.title = dialog->windowTitle();
        seen.folder = dialog->directory().absolutePath();
        seen.fileName = nameField ? nameField->text() : QStringLiteral("<no name field>");
        seen.modality = dialog->windowModality();
        seen.blocksTheWindow = QApplication::activeModalWidget() == dialog && window->window() != dialog;
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        seen.nameFilters = dialog->nameFilters();
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        switch (pick) {
        case Pick::Cancel: break;
        case Pick::AsShown: break;
        case Pick::TypeName:
            if (!nameField) break;
            nameField->selectAll();
            QTest::keyClicks(nameField, name);
            break;
        case Pick::ClickInList: {
            // The folder's entries come in as the dialog reads them.
            auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QModelIndex entry;
            auto find = [&] {
                for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex at = list->model()->index(row, 0, list->rootIndex());
                    if (at.data().toString() == name) entry = at;
                }
                return entry.isValid();
            };
            if (!QTest::qWaitFor(find)) break;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
            break;
        }
        default: QWARN("no such answer"); break;
        }
        if (pick != Pick::Cancel && open) open->click();
        // A dialog that did not take the answer must not hang the test.
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    poll->start();
}

// A drag from another program, delivered as the window system delivers it:
// to the innermost widget under the pointer that takes drops.
struct DragOutcome {
    bool entered = false;  // the pointer showed the drop as possible
    bool dropped = false;
};

DragOutcome dragAndDrop(QWidget* over, const QMimeData& data, Qt::DropActions offered)
{
    QWidget* target = over;
    while (target && !target->acceptDrops() && !target->isWindow()) target = target->parentWidget();
    if (!target || !target->acceptDrops()) return {};
    const QPointF at = over->mapTo(target, over->rect().center());
    DragOutcome outcome;
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    outcome.entered = enter.isAccepted() && enter.dropAction() != Qt::MoveAction;
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return outcome;
    }
    QDropEvent drop(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    outcome.dropped = drop.isAccepted() && drop.dropAction() != Qt::MoveAction;
    return outcome;
}

}  // namespace

Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(Dragged)

class TestSourceField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void probeThroughTheWindow_data();
    void probeThroughTheWindow();
    void probeDuringCopyChangesTheDivisor();
    void probedSizeIsSelected_data();
    void probedSizeIsSelected();

    void browse_data();
    void browse();
    void realDialog_data();
    void realDialog();
    void heldOkKeyInTheDialog_data();
    void heldOkKeyInTheDialog();

    void drop_data();
    void drop();
};

void TestSourceField::initTestCase() { setUpApplication(); }

// ---- the probe ---------------------------------------------------------------

void TestSourceField::probeThroughTheWindow_data()
{
    QTest::addColumn<Move>("action");
    QTest::addColumn<QString>("source");  // the field's text; <dir>: the folder of the 5000-byte src.bin
    QTest::addColumn<int>("fault");       // a raw file call to fail with EIO; -1: none
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("shown");  // the report; "%1" stands for the source field's text

    const QString none;
    const Move tab = moves::keyInSource(Qt::Key_Tab);
    // clang-format off
    QTest::newRow("Tab") << tab << "<dir>/src.bin" << -1 << "5000" << none;
    QTest::newRow("Shift+Tab") << moves::keyInSource(Qt::Key_Backtab, Qt::ShiftModifier) << "<dir>/src.bin" << -1 << "5000" << none;
    QTest::newRow("click into another field") << moves::click("destinationField") << "<dir>/src.bin" << -1 << "5000" << none;
    QTest::newRow("access key") << moves::keyInSource(Qt::Key_F, Qt::AltModifier) << "<dir>/src.bin" << -1 << "5000" << none;
    // The probe comes first, then the step from the probed size.
    QTest::newRow("end field's up arrow") << Move(moves::endFieldUpArrow) << "<dir>/src.bin" << -1 << "5001" << none;
    QTest::newRow("missing file") << tab << "<dir>/none" << -1 << "123" << "report Problem. | Error #2 accessing %1.";
    QTest::newRow("empty field") << tab << "" << -1 << "123" << "report Problem. | Error #2 accessing .";
    QTest::newRow("blanks around a name") << tab << " <dir>/src.bin " << -1 << "123" << "report Problem. | Error #2 accessing %1.";
    QTest::newRow("size query fails") << tab << "<dir>/src.bin" << int(rawfault::Op::Size) << "123" << "error I/O error 5.";
    // clang-format on
}

void TestSourceField::probeThroughTheWindow()
{
    QFETCH(Move, action);
    QFETCH(QString, source);
    QFETCH(int, fault);
    QFETCH(QString, end);
    QFETCH(QString, shown);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    const QString text = QString(source).replace("<dir>", files.dir.path());
    // A hand-edited end field, replaced by each probe.
    w.fill(text, QString(), "0", "123");
    w.platform.log.clear();
    QWidget* src = w.control("sourceField");
    QVERIFY(src->hasFocus());
    {
        support::FaultScript faults(
            [fault](rawfault::Op op, int) { return rawfault::Injection{int(op) == fault ? EIO : 0}; });
        action(w);
    }
    QCOMPARE(w.text("endField"), end);
    QStringList log{"probeSourceField"};
    if (!shown.isEmpty()) log << (shown.contains("%1") ? shown.arg(text) : shown);
    QCOMPARE(w.platform.log, log);
    QVERIFY(!src->hasFocus());
    QCOMPARE(w.text("sourceField"), text);
    QCOMPARE(w.text("startField"), QString("0"));
}

void TestSourceField::probeDuringCopyChangesTheDivisor()
{
    Files files;
    QVERIFY(files.make(10000));
    Window w;
    QVERIFY(w.open());
    // Two chunks are asked for; in the copy's first event step the focus
    // leaves the source field and the probe puts the whole size into the end field.
    QList<int> bar;
    auto* progressBar = w.control<QProgressBar>("progressBar");
    connect(progressBar, &QProgressBar::valueChanged, progressBar, [&](int v) { bar << v; });
    QMetaObject::invokeMethod(
        &w.form, [&] { w.control("destinationField")->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);

    w.copy(files.source, files.destination, "0", "4096");

    QCOMPARE(w.platform.log,
             QStringList({"copyRange", "probeSourceField", "report Succeeded. | 4096 bytes have been written."}));
    // 2048 of 4096 before the probe, 4096 of 10000 after it; the count stays as first asked.
    QCOMPARE(bar, QList<int>({50, 40}));
    QCOMPARE(w.text("endField"), QString("10000"));
    QCOMPARE(readFile(files.destination), files.bytes.left(4096));
}

// The ways into the end field that leave the source field, and so probe first.
enum class IntoEndField { ShiftTab, AccessKey, TabChain, ArrowPress };
Q_DECLARE_METATYPE(IntoEndField)

void TestSourceField::probedSizeIsSelected_data()
{
    QTest::addColumn<IntoEndField>("way");
    QTest::addColumn<QString>("typed");
    // clang-format off
    QTest::newRow("Shift+Tab") << IntoEndField::ShiftTab << "3000";
    QTest::newRow("Alt+O") << IntoEndField::AccessKey << "3000";
    QTest::newRow("Tab through every field") << IntoEndField::TabChain << "3000";
    // The arrow steps when it is released; pressed, it has brought the focus in.
    QTest::newRow("end field's arrow pressed") << IntoEndField::ArrowPress << "";
    // clang-format on
}

// Whatever the probe writes into the field that takes the focus is what its
// entry selects, so typing a number replaces the probed size whole.
void TestSourceField::probedSizeIsSelected()
{
    QFETCH(IntoEndField, way);
    QFETCH(QString, typed);
    Files files;
    QVERIFY(files.make(5000));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "123");
    auto* endField = w.control<SpinEdit>("endField");
    QWidget* src = w.control("sourceField");
    QVERIFY(src->hasFocus());

    switch (way) {
    case IntoEndField::ShiftTab: QTest::keyClick(src, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case IntoEndField::AccessKey: QTest::keyClick(src, Qt::Key_O, Qt::AltModifier); break;
    case IntoEndField::TabChain:
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case IntoEndField::ArrowPress: QTest::mousePress(endField->upArrow(), Qt::LeftButton); break;
    default: QFAIL("no such way into the end field");
    }
    QVERIFY(endField->hasFocus());
    QCOMPARE(w.ran("probeSourceField"), 1);
    QCOMPARE(endField->text(), QString("5000"));
    QCOMPARE(endField->selectedText(), QString("5000"));

    QTest::keyClicks(endField, typed);
    QCOMPARE(endField->text(), typed.isEmpty() ? QString("5000") : typed);
    if (way == IntoEndField::ArrowPress) {
        QTest::mouseRelease(endField->upArrow(), Qt::LeftButton);
        QCOMPARE(endField->text(), QString("5001"));
    }
}

// ---- browsing ------------------------------------------------------------------

void TestSourceField::browse_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("preset");
    // clang-format off
    QTest::newRow("confirmed") << true << "/old/name.bin";
    QTest::newRow("cancelled") << false << "/old/name.bin";
    QTest::newRow("confirmed from an empty field") << true << "";
    // clang-format on
}

void TestSourceField::browse()
{
    QFETCH(bool, confirm);
    QFETCH(QString, preset);
    Files files;
    QVERIFY(files.make(777));
    Window w;
    QVERIFY(w.open());
    w.fill(preset, QString(), "0", "123");
    if (confirm) w.platform.openDialogAnswer = files.source;
    w.platform.log.clear();

    QTest::mouseClick(w.control("browseButton"), Qt::LeftButton);

    QCOMPARE(w.platform.log, QStringList({"browseForSource", "open " + kBrowseTitle + " | " + preset}));
    QCOMPARE(w.text("sourceField"), confirm ? files.source : preset);
    QCOMPARE(w.text("endField"), QString("123"));  // not probed
    QVERIFY(w.control("sourceField")->hasFocus());

    // Leaving the field afterwards probes what it now names.
    QTest::keyClick(w.control("sourceField"), Qt::Key_Tab);
    if (confirm) QCOMPARE(w.text("endField"), QString("777"));
    QCOMPARE(w.ran("probeSourceField"), 1);
}

void TestSourceField::realDialog_data()
{
    QTest::addColumn<QString>("focus");   // the field that has the focus when the button is clicked
    QTest::addColumn<QString>("preset");  // below the temporary folder
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QString>("answer");  // the name typed or clicked
    QTest::addColumn<QString>("folder");  // where the dialog starts, below the temporary folder
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("chosen");  // below the temporary folder; empty: the field keeps its text

    // clang-format off
    QTest::newRow("confirm a file that does not exist") << "startField" << "<dir>/src.bin" << Pick::TypeName << "new name.bin" << "" << "<dir>/src.bin" << "new name.bin";
    QTest::newRow("confirm another file in the preset's folder") << "sourceField" << "sub/in.bin" << Pick::TypeName << "other.bin" << "sub" << "in.bin" << "sub/other.bin";
    QTest::newRow("click another file in the preset's folder") << "sourceField" << "sub/in.bin" << Pick::ClickInList << "other.bin" << "sub" << "in.bin" << "sub/other.bin";
    QTest::newRow("cancel") << "sourceField" << "sub/in.bin" << Pick::Cancel << "" << "sub" << "in.bin" << "";
    // It starts in the nearest folder that is there, and the preset comes back whole.
    QTest::newRow("confirm a preset in missing folders") << "sourceField" << "missing/deeper/in.bin" << Pick::AsShown << "" << "" << "missing/deeper/in.bin" << "missing/deeper/in.bin";
    // clang-format on
}

void TestSourceField::realDialog()
{
    QFETCH(QString, focus);
    QFETCH(QString, preset);
    QFETCH(Pick, pick);
    QFETCH(QString, answer);
    QFETCH(QString, folder);
    QFETCH(QString, shownName);
    QFETCH(QString, chosen);
    Files files;
    QVERIFY(files.make(10));
    QVERIFY(QDir(files.dir.path()).mkdir("sub"));
    support::writeFile(files.dir.filePath("sub/other.bin"), "x");
    const QString root = QDir(files.dir.path()).canonicalPath();
    Window w;
    w.platform.realOpenDialog = true;
    QVERIFY(w.open());
    w.control(qPrintable(focus))->setFocus(Qt::TabFocusReason);
    w.fill(root + '/' + preset, QString(), "0", "123");
    w.platform.log.clear();

    DialogSeen seen;
    answerNextDialog(seen, &w.form, pick, answer);
    QTest::mouseClick(w.control("browseButton"), Qt::LeftButton);

    QVERIFY(seen.seen);
    QVERIFY(seen.active);
    QCOMPARE(seen.objectName, QString("openDialog"));
    QCOMPARE(seen.title, kBrowseTitle);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.blocksTheWindow);
    QCOMPARE(seen.fileMode, QFileDialog::AnyFile);
    QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
    QVERIFY2(seen.nameFilters.size() == 1 && seen.nameFilters[0].endsWith("(*)"),
             qPrintable(seen.nameFilters.join(';')));
    QCOMPARE(seen.folder, folder.isEmpty() ? root : root + '/' + folder);
    QCOMPARE(seen.fileName, shownName);

    QCOMPARE(w.text("sourceField"), root + '/' + (chosen.isEmpty() ? preset : chosen));
    QCOMPARE(w.text("endField"), QString("123"));
    // Back in the window, the focus is where it was, and coming back probes nothing.
    QCOMPARE(w.form.focusWidget(), w.control(qPrintable(focus)));
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QCOMPARE(QApplication::focusWidget(), w.control(qPrintable(focus)));
    QCOMPARE(w.ran("probeSourceField"), 0);
}

// OK's key held in the dialog: the dialog takes the press as its own Enter
// and closes, and the repeats that then reach the main window start no
// copy, as a single press would not.
void TestSourceField::heldOkKeyInTheDialog_data() { okKeyRows(); }

void TestSourceField::heldOkKeyInTheDialog()
{
    QFETCH(int, key);
    Files files;
    QVERIFY(files.make(10));
    Window w;
    w.platform.realOpenDialog = true;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", "10");
    w.platform.log.clear();

    HeldKey held(Qt::Key(key), okKeyModifiers(Qt::Key(key)), 20);
    // Once the dialog has gone, the window manager gives the main window the keys.
    held.after = [&](int) {
        if (!QApplication::activeModalWidget() && !w.form.isActiveWindow()) w.form.activateWindow();
    };
    QTimer up;
    connect(&up, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || QGuiApplication::focusWindow() != dialog->windowHandle()) return;
        up.stop();
        held.press();
    });
    up.start(10);
    QTest::mouseClick(w.control("browseButton"), Qt::LeftButton);
    QTRY_VERIFY(held.released());

    QVERIFY2(held.reached.contains(w.form.windowHandle()), "no repeat reached the main window");
    QCOMPARE(w.platform.log, QStringList({"browseForSource", "open " + kBrowseTitle + " | " + files.source}));
    QCOMPARE(w.text("sourceField"), files.source);
    QCOMPARE(readFile(files.destination), QByteArray("<missing>"));
}

// ---- dropping a file -----------------------------------------------------------

void TestSourceField::drop_data()
{
    QTest::addColumn<QString>("over");  // the control the pointer is over
    QTest::addColumn<Dragged>("kind");
    QTest::addColumn<int>("offered");  // the drop actions the other program offers
    QTest::addColumn<bool>("taken");

    const int copyMoveLink = int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // clang-format off
    QTest::newRow("one file onto the bevel") << "frame" << Dragged::OneFile << copyMoveLink << true;
    QTest::newRow("one file onto the destination field") << "destinationField" << Dragged::OneFile << copyMoveLink << true;
    QTest::newRow("one file onto the end field") << "endField" << Dragged::OneFile << copyMoveLink << true;
    QTest::newRow("one file, link only") << "headingLabel" << Dragged::OneFile << int(Qt::LinkAction) << true;
    QTest::newRow("one file, move only") << "headingLabel" << Dragged::OneFile << int(Qt::MoveAction) << false;
    QTest::newRow("two files") << "frame" << Dragged::TwoFiles << copyMoveLink << false;
    QTest::newRow("a folder") << "frame" << Dragged::Folder << copyMoveLink << false;
    QTest::newRow("a web address") << "frame" << Dragged::WebAddress << copyMoveLink << false;
    QTest::newRow("a file on another host") << "frame" << Dragged::FileOnAnotherHost << copyMoveLink << false;
    QTest::newRow("text onto the bevel") << "frame" << Dragged::Text << copyMoveLink << false;
    QTest::newRow("text onto the source field") << "sourceField" << Dragged::Text << copyMoveLink << false;
    // clang-format on
}

void TestSourceField::drop()
{
    QFETCH(QString, over);
    QFETCH(Dragged, kind);
    QFETCH(int, offered);
    QFETCH(bool, taken);
    Files files;
    QVERIFY(files.make(10));
    Window w;
    QVERIFY(w.open());
    w.fill("/before.bin", "/dest.bin", "0", "123");
    w.platform.log.clear();

    QMimeData data;
    const QUrl file = QUrl::fromLocalFile(files.source);
    switch (kind) {
    case Dragged::OneFile: data.setUrls({file}); break;
    case Dragged::TwoFiles: data.setUrls({file, QUrl::fromLocalFile(files.destination)}); break;
    case Dragged::Folder: data.setUrls({QUrl::fromLocalFile(files.dir.path())}); break;
    case Dragged::WebAddress: data.setUrls({QUrl("https://example.org/src.bin")}); break;
    case Dragged::FileOnAnotherHost: data.setUrls({QUrl("file://server/share/src.bin")}); break;
    case Dragged::Text: data.setText(files.source); break;
    }
    // A file manager's drag also carries the address as text.
    if (!data.hasText()) data.setText(file.toString());

    const DragOutcome outcome = dragAndDrop(w.control(qPrintable(over)), data, Qt::DropActions(offered));

    QCOMPARE(outcome.entered, taken);
    QCOMPARE(outcome.dropped, taken);
    QCOMPARE(w.text("sourceField"), taken ? files.source : QString("/before.bin"));
    QCOMPARE(w.text("destinationField"), QString("/dest.bin"));
    QCOMPARE(w.text("endField"), QString("123"));  // not probed
    QCOMPARE(w.platform.log, QStringList());
}

QTEST_MAIN(TestSourceField)
#include "test_sourcefield.moc"
