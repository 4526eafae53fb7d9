#include "ui/unit2.h"
#include "ui_unit2.h"

#include <QKeyEvent>
#include <QUrl>

#include "bytesnip_version.h"
#include "platform/platform.h"
#include "ui/accessiblewindows.h"
#include "ui/glyphs.h"
#include "ui/readablecolour.h"
#include "ui/screencentre.h"
#include "ui/textfit.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* owner, Platform& platform)
    // A title bar and nothing on it: no system menu, no minimise, maximise or close button.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TfrmAbout>()),
      platform_(platform)
{
    accessiblewindows::add(staticMetaObject);
    ui_->setupUi(this);
    setFixedSize(size());
    setUpLook();
    showTexts();
    showPictures();
    connectHandlers();
}

// Fonts and colours.
void TfrmAbout::setUpLook()
{
    setFont(arialFont(11));
    ui_->Label1->setFont(arialFont(21, true, true));
    for (QLabel* link : {ui_->lblURL, ui_->lblMail}) {
        QFont font = msSansSerifFont(11);
        font.setUnderline(true);
        link->setFont(font);
    }
    for (QLabel* label :
         {ui_->Label1, ui_->Label3, static_cast<QLabel*>(ui_->lblURL), static_cast<QLabel*>(ui_->lblMail)})
        readable::keepTextColour(label);
}

// The version and the maker's values, each label sized to its text.
void TfrmAbout::showTexts()
{
    ui_->lblV->setText(
        tr("Version %1.%2").arg(QString::number(BYTESNIP_VERSION_MAJOR), QString::number(BYTESNIP_VERSION_MINOR)));
    ui_->lblC->setText(tr(maker::kCopyrightHeading));
    ui_->Label3->setText(tr(maker::kCopyrightNotice));
    ui_->lblURL->setText(QString::fromUtf8(maker::kWebAddress));
    ui_->lblMail->setText(QString::fromUtf8(maker::kMailAddress));
    for (QLabel* label : {ui_->Label1, ui_->lblC, ui_->Label3, ui_->Label5, ui_->Label6,
                          static_cast<QLabel*>(ui_->lblURL), static_cast<QLabel*>(ui_->lblMail)})
        growToText(label);
}

// The icon, the banner and OK's picture.
void TfrmAbout::showPictures()
{
    setWindowIcon(programIcon());
    ui_->Image1->setPixmap(programIcon().pixmap(32, 32));
    const QPixmap banner = bannerPicture();
    if (!banner.isNull()) {
        ui_->imgBanner->setPixmap(banner);
        ui_->imgBanner->resize(banner.size());
    }
    ui_->sbtOK->setIcon(glyphIcon(Glyph::OK));
}

void TfrmAbout::connectHandlers()
{
    handlers_.bind(ui_->lblURL, &ClickLabel::clicked, &TfrmAbout::lblURLClick);
    handlers_.bind(ui_->imgBanner, &ClickLabel::clicked, &TfrmAbout::lblURLClick);
    handlers_.bind(ui_->lblMail, &ClickLabel::clicked, &TfrmAbout::lblMailClick);
    handlers_.bind(ui_->sbtOK, &QAbstractButton::clicked, &TfrmAbout::sbtOKClick);
}

void TfrmAbout::lblURLClick() { platform_.openUrl(QUrl(QString::fromUtf8(maker::kWebAddress))); }

void TfrmAbout::lblMailClick()
{
    platform_.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(maker::kMailAddress)));
}

void TfrmAbout::sbtOKClick() { close(); }

int TfrmAbout::showModalCentred()
{
    moveToScreenCentre(this);
    const int result = exec();
    // The owner is active again, as on Windows; without a window manager
    // nothing else would give it the keyboard back.
    if (QWidget* owner = parentWidget()) owner->activateWindow();
    return result;
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // No default or cancel button: Escape does nothing (Enter already does not).
    if (event->matches(QKeySequence::Cancel)) return;
    // No control takes the keys, so a plain O is OK's access key, as in a
    // Windows dialog; Alt+O comes through the button's own mnemonic.
    if (event->key() == Qt::Key_O && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        ui_->sbtOK->animateClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
