#include "ui/unit2.h"

#include <QKeyEvent>
#include <QUrl>

#include "bytesnip_version.h"
#include "platform/platform.h"
#include "ui/glyphs.h"
#include "ui/screencentre.h"
#include "ui/textfit.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* owner, Platform& platform)
    // A title bar and nothing on it: no system menu, no minimise, maximise or close button.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), platform_(platform)
{
    setupUi(this);
    setFixedSize(size());
    setWindowIcon(programIcon());

    setFont(arialFont(11));
    Label1->setFont(arialFont(21, true, true));
    for (QLabel* link : {lblURL, lblMail}) {
        QFont font = msSansSerifFont(11);
        font.setUnderline(true);
        link->setFont(font);
    }

    lblV->setText(QStringLiteral("Version %1.%2").arg(BYTESNIP_VERSION_MAJOR).arg(BYTESNIP_VERSION_MINOR));
    lblC->setText(QString::fromUtf8(maker::kCopyrightHeading));
    Label3->setText(QString::fromUtf8(maker::kCopyrightNotice));
    lblURL->setText(QString::fromUtf8(maker::kWebAddress));
    lblMail->setText(QString::fromUtf8(maker::kMailAddress));
    for (QLabel* label : {Label1, lblC, Label3, Label5, Label6, static_cast<QLabel*>(lblURL),
                          static_cast<QLabel*>(lblMail)})
        growToText(label);

    Image1->setPixmap(programIcon().pixmap(32, 32));
    const QPixmap banner = bannerPicture();
    if (!banner.isNull()) {
        imgBanner->setPixmap(banner);
        imgBanner->resize(banner.size());
    }
    sbtOK->setIcon(glyphIcon(Glyph::OK));

    connect(lblURL, &ClickLabel::clicked, this, [this] { guarded(platform_, [this] { lblURLClick(); }); });
    connect(imgBanner, &ClickLabel::clicked, this, [this] { guarded(platform_, [this] { lblURLClick(); }); });
    connect(lblMail, &ClickLabel::clicked, this, [this] { guarded(platform_, [this] { lblMailClick(); }); });
    connect(sbtOK, &QAbstractButton::clicked, this, [this] { guarded(platform_, [this] { sbtOKClick(); }); });
}

void TfrmAbout::lblURLClick()
{
    platform_.openUrl(QUrl(QString::fromUtf8(maker::kWebAddress)));
}

void TfrmAbout::lblMailClick()
{
    platform_.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(maker::kMailAddress)));
}

void TfrmAbout::sbtOKClick()
{
    close();
}

int TfrmAbout::showModalCentred()
{
    moveToScreenCentre(this);
    const int result = exec();
    // The owner is active again, as on Windows; without a window manager
    // nothing else would give it the keyboard back.
    if (QWidget* owner = parentWidget()) owner->activateWindow();
    return result;
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // No default or cancel button: Escape does nothing (Enter already does not).
    if (event->matches(QKeySequence::Cancel)) return;
    // No control takes the keys, so a plain O is OK's access key, as in a
    // Windows dialog; Alt+O comes through the button's own mnemonic.
    if (event->key() == Qt::Key_O && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        sbtOK->animateClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
