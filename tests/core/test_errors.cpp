// The I/O error's texts. A system error reads as its condition where the
// program has a word for it, else by its number; the file layer's own
// conditions have texts of their own, which no system error may take even
// where the numbers meet.
#include <QtTest>

#include <cerrno>

#include "core/errors.h"

using Own = IoError::Own;
Q_DECLARE_METATYPE(Own)

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void systemError_data();
    void systemError();
    void ownCondition_data();
    void ownCondition();
    void noSystemErrorReadsAsAnOwnCondition();
};

void TestErrors::systemError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("missing file") << ENOENT << "File not found";
    QTest::newRow("a file taken for a folder") << ENOTDIR << "Invalid filename";
    QTest::newRow("name too long") << ENAMETOOLONG << "Invalid filename";
    QTest::newRow("too many open in the program") << EMFILE << "Too many open files";
    QTest::newRow("too many open in the system") << ENFILE << "Too many open files";
    QTest::newRow("permission bits") << EACCES << "File access denied";
    QTest::newRow("operation not permitted") << EPERM << "File access denied";
    QTest::newRow("read-only file system") << EROFS << "File access denied";
    // No word of the program's own: the number.
    QTest::newRow("device error") << EIO << QString("I/O error %1").arg(EIO);
    QTest::newRow("no space left") << ENOSPC << QString("I/O error %1").arg(ENOSPC);
    QTest::newRow("bad descriptor") << EBADF << QString("I/O error %1").arg(EBADF);
    // The numbers of the layer's own conditions: a network share gone away is no full disk.
    QTest::newRow("100, ENETDOWN") << 100 << "I/O error 100";
    QTest::newRow("101, ENETUNREACH") << 101 << "I/O error 101";
    QTest::newRow("106, EISCONN") << 106 << "I/O error 106";
    // clang-format on
}

void TestErrors::systemError()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    const IoError e(code);
    QCOMPARE(e.code(), code);
    QVERIFY(!e.isOwn());
    QCOMPARE(QString::fromUtf8(e.what()), message);
}

void TestErrors::ownCondition_data()
{
    QTest::addColumn<Own>("condition");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("fewer bytes read than asked") << Own::ReadBeyondEnd << 100 << "Read beyond end of file";
    QTest::newRow("fewer bytes written than asked") << Own::DiskFull << 101 << "Disk full";
    QTest::newRow("bad numeric text") << Own::InvalidNumericInput << 106 << "Invalid numeric input";
    // clang-format on
}

void TestErrors::ownCondition()
{
    QFETCH(Own, condition);
    QFETCH(int, code);
    QFETCH(QString, message);
    const IoError e(condition);
    QCOMPARE(e.code(), code);
    QVERIFY(e.isOwn());
    QCOMPARE(QString::fromUtf8(e.what()), message);
}

// Whatever number the system gives, up to the kernel's highest error number.
void TestErrors::noSystemErrorReadsAsAnOwnCondition()
{
    QStringList ownTexts;
    for (const Own condition : {Own::ReadBeyondEnd, Own::DiskFull, Own::InvalidNumericInput})
        ownTexts << QString::fromUtf8(IoError(condition).what());
    for (int code = 0; code < 4096; ++code) {
        const QString text = QString::fromUtf8(IoError(code).what());
        QVERIFY2(!ownTexts.contains(text), qPrintable(QString("%1 reads \"%2\"").arg(code).arg(text)));
    }
}

QTEST_APPLESS_MAIN(TestErrors)
#include "test_errors.moc"
