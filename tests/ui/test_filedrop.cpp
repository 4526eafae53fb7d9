// A file dropped from the file manager under a name of any bytes: the source
// field names that very file, so the probe and a copy work on it.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filename.h"
#include "windowfixture.h"

namespace {

// Creates a file of `bytes` under a name of raw bytes; Qt's own file classes
// would take the name as UTF-8.
bool writeRaw(const QByteArray& name, const QByteArray& bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QByteArray readRaw(const QByteArray& name)
{
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<cannot open>";
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// The address a file manager puts on the drag: every byte that is not plain
// ASCII percent-escaped, whatever the name's encoding.
QUrl fileAddress(const QByteArray& path) { return QUrl::fromEncoded("file://" + path.toPercentEncoding("/")); }

// Drags the data onto the window and drops it there; whether it was taken.
bool drop(QWidget* window, const QMimeData& data)
{
    const QPoint at = window->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

}  // namespace

class TestFileDrop : public QObject {
    Q_OBJECT

private slots:
    void anyName_data();
    void anyName();
    void refused_data();
    void refused();
};

void TestFileDrop::anyName_data()
{
    QTest::addColumn<QByteArray>("name");
    // clang-format off
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.bin");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.bin");
    QTest::newRow("a byte that starts no character") << QByteArray("\x80\xff.bin");
    QTest::newRow("signs that mean something in an address") << QByteArray("50% #1?a=b;c.bin");
    QTest::newRow("an escape as it is spelt") << QByteArray("%41%e9.bin");
    // clang-format on
}

void TestFileDrop::anyName()
{
    QFETCH(QByteArray, name);
    testfiles::TempDir dir;
    const QByteArray source = QFile::encodeName(dir.path()) + '/' + name;
    const QByteArray destination = QFile::encodeName(dir.path()) + "/out.bin";
    const QByteArray bytes = testfiles::pattern(5000);
    QVERIFY(writeRaw(source, bytes));
    Window w;
    QVERIFY(w.open());
    w.fill("/before.bin", fileNameText(destination), "1000", "0");
    w.platform.log.clear();

    QMimeData data;
    data.setUrls({fileAddress(source)});
    QVERIFY(drop(&w.form, data));
    QCOMPARE(fileNameBytes(w.text("sourceField")), source);
    QCOMPARE(w.text("endField"), QString("0"));  // a drop alone does not probe

    // Leaving the source field probes the dropped file.
    w.control("sourceField")->setFocus();
    QTest::keyClick(w.control("sourceField"), Qt::Key_Tab);
    QCOMPARE(w.platform.log, QStringList({"probeSourceField"}));
    QCOMPARE(w.text("endField"), QString("5000"));

    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);
    QCOMPARE(w.platform.log.last(), QString("report Succeeded. | 4000 bytes have been written."));
    QCOMPARE(readRaw(destination), bytes.mid(1000));
}

void TestFileDrop::refused_data()
{
    // Dragged things whose name only comes through whole as bytes.
    QTest::addColumn<QByteArray>("address");  // with $DIR for the temporary folder
    // clang-format off
    QTest::newRow("a folder of a Latin-1 name") << QByteArray("file://$DIR/d%E9j%E0");
    QTest::newRow("a NUL in the name") << QByteArray("file://$DIR/caf%E9.bin%00.txt");
    QTest::newRow("a name that is not absolute") << QByteArray("file:caf%E9.bin");
    QTest::newRow("the file on another host") << QByteArray("file://server$DIR/caf%E9.bin");
    // clang-format on
}

void TestFileDrop::refused()
{
    QFETCH(QByteArray, address);
    testfiles::TempDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    QVERIFY(writeRaw(folder + "/caf\xe9.bin", "x"));
    QVERIFY(writeRaw(folder + "/caf\xe9.bin.txt", "x"));
    QCOMPARE(::mkdir(QByteArray(folder + "/d\xe9j\xe0").constData(), 0755), 0);
    Window w;
    QVERIFY(w.open());
    w.fill("/before.bin", "/dest.bin", "0", "123");
    w.platform.log.clear();

    QMimeData data;
    data.setUrls({QUrl::fromEncoded(QByteArray(address).replace("$DIR", folder.toPercentEncoding("/")))});
    QVERIFY(!drop(&w.form, data));
    QCOMPARE(w.text("sourceField"), QString("/before.bin"));
    QCOMPARE(w.platform.log, QStringList());
}

QTEST_MAIN(TestFileDrop)
#include "test_filedrop.moc"
