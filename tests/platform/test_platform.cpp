// The desktop services: message reports, the framework error report and the
// guard that every window handler runs in.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "tests/platform/recordingplatform.h"

namespace {

// Inspects the first message box that appears and dismisses it with its OK
// button, from inside the box's own wait.
struct BoxSeen {
    bool seen = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    int buttons = 0;
    bool ownerUsable = false;
};

void dismissNextBox(BoxSeen& seen, QWidget* owner = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, owner] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            seen.seen = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.modality = box->windowModality();
            seen.parent = box->parentWidget();
            seen.buttons = box->buttons().size();
            // The owner is usable when no modal window blocks it.
            seen.ownerUsable = owner && !QApplication::activeModalWidget();
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
    poll->start();
}

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void errorReportFullStop_data();
    void errorReportFullStop();
    void guardShowsEscapingErrors_data();
    void guardShowsEscapingErrors();
    void messageReportLeavesWindowsUsable_data();
    void messageReportLeavesWindowsUsable();
    void errorReportIsApplicationModal();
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

void TestPlatform::messageReportLeavesWindowsUsable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    // clang-format off
    QTest::newRow("plain") << int(ReportKind::Plain) << int(QMessageBox::NoIcon);
    QTest::newRow("error") << int(ReportKind::Error) << int(QMessageBox::Critical);
    // clang-format on
}

void TestPlatform::messageReportLeavesWindowsUsable()
{
    QFETCH(int, kind);
    QFETCH(int, icon);
    QWidget owner;
    owner.show();
    BoxSeen seen;
    dismissNextBox(seen, &owner);
    QtPlatform().messageReport(&owner, "4000 bytes have been written.", "Succeeded.", ReportKind(kind));
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Succeeded."));
    QCOMPARE(seen.text, QString("4000 bytes have been written."));
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.modality, Qt::NonModal);
    QCOMPARE(seen.parent, nullptr);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.ownerUsable);
}

void TestPlatform::errorReportIsApplicationModal()
{
    BoxSeen seen;
    dismissNextBox(seen);
    QtPlatform().errorReport(nullptr, "I/O error 22");
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Byte Snip"));
    QCOMPARE(seen.text, QString("I/O error 22."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.buttons, 1);
}

void TestPlatform::emptyErrorReportShowsNothing()
{
    BoxSeen seen;
    dismissNextBox(seen);
    QtPlatform desktop;
    desktop.errorReport(nullptr, QString());
    QTest::qWait(50);
    QVERIFY(!seen.seen);
    // The poll is still waiting; give it a box to finish with.
    desktop.errorReport(nullptr, "x");
    QVERIFY(seen.seen);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
