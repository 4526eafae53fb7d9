// Both windows in Hebrew are the mirror image of the same windows laid out
// left to right: every control, the spin fields' arrows, the flat buttons'
// pictures, the caption bar's title, close box and gradient.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

#include "app/language.h"
#include "tests/ui/windowfixture.h"
#include "ui/speedbutton.h"
#include "ui/spinedit.h"

namespace {

const QString kHebrew = QStringLiteral("he");

// The controls of an area that are not where `ltr`'s twins' mirror images are.
QStringList unmirrored(QWidget* rtl, QWidget* ltr)
{
    QStringList faults;
    if (rtl->size() != ltr->size()) faults << QStringLiteral("sizes differ");
    for (QWidget* control : rtl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* twin = ltr->findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
        const QRect expected = QStyle::visualRect(Qt::RightToLeft, ltr->rect(), twin->geometry());
        if (control->geometry() != expected) faults << control->objectName();
    }
    return faults;
}

QRect in(QWidget* window, QWidget* control) { return QRect(control->mapTo(window, QPoint()), control->size()); }

}  // namespace

class TestMirrored : public QObject {
    Q_OBJECT

private slots:
    void init() { QCOMPARE(useLanguage({kHebrew}), kHebrew); }
    void cleanup() { useLanguage({}); }
    void mirrorImage();
    void mainWindowAsReadRightToLeft();
    void aboutWindowAsReadRightToLeft();
};

// Each window against its twin built in Hebrew but left to right.
void TestMirrored::mirrorImage()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Window rtl;
    AboutWindow rtlAbout(&rtl.form, rtl.platform);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Window ltr;
    AboutWindow ltrAbout(&ltr.form, ltr.platform);
    QCOMPARE(rtl.form.size(), ltr.form.size());
    QStringList faults = unmirrored(rtl.form.clientArea(), ltr.form.clientArea()) + unmirrored(&rtlAbout, &ltrAbout);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
    // The mirror is taken once the layout is final: the twin's layout is the English rule's.
    QVERIFY(ltr.control("browseButton")->x() > ltr.control("sourceField")->x());
}

// What a right-to-left reader expects where: the start at the right.
void TestMirrored::mainWindowAsReadRightToLeft()
{
    Window main;
    QVERIFY(main.open());
    GradientForm& form = main.form;
    QWidget* window = &form;
    // The browse button before (left of) the source field; each label right of its field.
    // (The English layout lets them touch by a pixel.)
    QVERIFY(in(window, main.control("browseButton")).center().x() < in(window, main.control("sourceField")).left());
    for (const char* name : {"sourceLabel", "destinationLabel", "startLabel", "endLabel"}) {
        auto* label = main.control<QLabel>(name);
        QVERIFY2(in(window, label).center().x() > in(window, label->buddy()).right(), name);
    }
    // The progress bar, right of the spin fields in English, in the left half.
    QVERIFY(in(window, main.control("progressBar")).right() < form.width() / 2);
    // OK at the far left, Cancel right of it, the About button at the right.
    QVERIFY(main.control("okButton")->x() < main.control("cancelButton")->x());
    QVERIFY(main.control("cancelButton")->x() < main.control("aboutButton")->x());
    // A flat button's picture right of its caption.
    auto* ok = main.control<SpeedButton>("okButton");
    QVERIFY(ok->glyphRect().left() > ok->captionRect().right());
    QVERIFY(ok->rect().contains(ok->captionRect()));
    // The spin arrows at the field's left end, the number at its right.
    for (const char* name : {"startField", "endField"}) {
        auto* field = main.control<SpinEdit>(name);
        QVERIFY2(field->upArrow()->geometry().right() < field->width() / 2, name);
        QCOMPARE(field->downArrow()->x(), field->upArrow()->x());
        QVERIFY(field->alignment() & Qt::AlignRight);
        QVERIFY(field->textMargins().left() > field->textMargins().right());
    }
    // The caption bar: close box at the left, the gradient from black at the right.
    QVERIFY(in(window, form.closeBox()).right() < form.width() / 4);
    const QImage bar = form.grab().toImage();
    const int y = in(window, form.closeBox()).bottom() + 1;
    QCOMPARE(bar.pixelColor(form.width() - 4, y), form.gradientStartColor());
    QVERIFY(bar.pixelColor(form.width() / 3, y) != form.gradientStartColor());
    // The title at the right end: no white text in the left half.
    bool titleLeft = false;
    for (int x = in(window, form.closeBox()).right() + 2; x < form.width() / 2; ++x) {
        for (int row = in(window, form.closeBox()).top(); row <= in(window, form.closeBox()).bottom(); ++row)
            titleLeft = titleLeft || bar.pixelColor(x, row) == Qt::white;
    }
    QVERIFY(!titleLeft);
}

void TestMirrored::aboutWindowAsReadRightToLeft()
{
    RecordingPlatform platform;
    AboutWindow about(nullptr, platform);
    auto at = [&](const char* name) { return about.findChild<QWidget*>(QString::fromLatin1(name))->geometry(); };
    // The name at the right, beside its picture; the version at the left.
    QVERIFY(at("iconImage").left() > at("headingLabel").right());
    QVERIFY(at("versionLabel").right() < at("headingLabel").left());
    // Each heading right of its value; the banner left of the description.
    QVERIFY(at("copyrightLabel").left() > at("noticeLabel").right());
    QVERIFY(at("websiteLabel").left() > at("webLink").right());
    QVERIFY(at("mailLabel").left() > at("mailLink").right());
    QVERIFY(at("banner").right() < at("descriptionLabel").left());
}

QTEST_MAIN(TestMirrored)
#include "test_mirrored.moc"
