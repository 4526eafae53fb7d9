
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QtTest>

// Each picture is loaded the way the windows load it; a picture that is missing,
// of the wrong size, blank, or painted on a solid background fails here rather
// than showing up as an odd-looking button.
class TestResources : public QObject {
    Q_OBJECT

private slots:

    void picture_data();
    void picture();
    void desktopIcon_data();
    void desktopIcon();
};

namespace {

enum Background { Transparent, Opaque };

int countOpaque(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) == 255;
    return n;
}

// A transparent picture must show the button or window behind it at its
// corners: the bottom-left one above all, the pixel the glyphs always took
// their transparent colour from.
void checkCorners(const QImage& img)
{
    const QList<QPoint> corners = {
        {0, img.height() - 1}, {0, 0}, {img.width() - 1, 0}, {img.width() - 1, img.height() - 1}};
    for (const QPoint& c : corners)
        QVERIFY2(qAlpha(img.pixel(c)) == 0,
                 qPrintable(QStringLiteral("corner (%1, %2) is not transparent").arg(c.x()).arg(c.y())));
}

void checkPicture(const QString& path, QSize size, Background background)
{
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path + QStringLiteral(" cannot be loaded")));
    QCOMPARE(img.size(), size);

    const int opaque = countOpaque(img);
    const int all = size.width() * size.height();
    if (background == Opaque) {
        QCOMPARE(opaque, all);
    } else {
        QVERIFY(img.hasAlphaChannel());
        checkCorners(img);
        // Something is drawn: at least a tenth of the pixels are solid.
        QVERIFY2(opaque * 10 >= all, qPrintable(QStringLiteral("only %1 of %2 pixels drawn").arg(opaque).arg(all)));
    }
}

}  // namespace

void TestResources::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("background");

    // clang-format off
    QTest::newRow("icon") << ":/icons/bytesnip.png" << QSize(32, 32) << int(Transparent);
    QTest::newRow("ok") << ":/glyphs/ok.png" << QSize(20, 20) << int(Transparent);
    QTest::newRow("cancel") << ":/glyphs/cancel.png" << QSize(20, 20) << int(Transparent);
    QTest::newRow("browse") << ":/glyphs/browse.png" << QSize(16, 15) << int(Transparent);
    QTest::newRow("about") << ":/glyphs/about.png" << QSize(21, 18) << int(Transparent);
    QTest::newRow("banner") << ":/images/banner.png" << QSize(88, 32) << int(Opaque);
    // clang-format on
}

void TestResources::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, background);
    checkPicture(path, size, Background(background));
}

void TestResources::desktopIcon_data()
{
    QTest::addColumn<int>("size");
    for (int s : {32, 48, 64, 128}) QTest::newRow(qPrintable(QString::number(s))) << s;
}

void TestResources::desktopIcon()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(BYTESNIP_ICON_DIR "/%1x%1/apps/bytesnip.png").arg(size);
    checkPicture(path, QSize(size, size), Transparent);
}

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
