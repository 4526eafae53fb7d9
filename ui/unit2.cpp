#include "ui/unit2.h"
#include "ui_unit2.h"

#include <algorithm>

#include <QKeyEvent>
#include <QUrl>

#include "bytesnip_version.h"
#include "platform/platform.h"
#include "ui/accessiblewindows.h"
#include "ui/fixedlayout.h"
#include "ui/glyphs.h"
#include "ui/readablecolour.h"
#include "ui/screencentre.h"
#include "ui/speedbutton.h"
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
    setUpLook();
    showTexts();
    showPictures();
    makeRoomForTexts();
    setFixedSize(size());
    fixedlayout::mirror(this);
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

// Where a language's texts need more room than the English ones, the window
// widens: the version grows to the left (it is right-aligned), the
// description to its longest line, each row's labels push those after them,
// and the frame, the separator, the version and the banner follow the right
// edge; OK stays in the middle and widens to its caption.
void TfrmAbout::makeRoomForTexts()
{
    using fixedlayout::Follow;
    constexpr int gap = 4;  // between the description and the banner, as in English
    growToText(ui_->lblV);
    growToText(ui_->Label2);
    const int rowsEnd = std::max(fixedlayout::lineUp({ui_->lblC, ui_->Label3}, gap),
                                 fixedlayout::lineUp({ui_->Label5, ui_->lblURL, ui_->Label6, ui_->lblMail}, gap));
    // The rows end as far inside the frame as they begin.
    const QRect frame = ui_->Bevel1->geometry();
    const int rowsNeed = rowsEnd + (ui_->lblC->x() - frame.left()) - (frame.right() + 1);
    const int versionNeed = ui_->Label1->x() + ui_->Label1->width() + gap - ui_->lblV->x();
    const int descriptionNeed = ui_->Label2->x() + ui_->Label2->width() + gap - ui_->imgBanner->x();
    fixedlayout::widen(this, std::max({rowsNeed, versionNeed, descriptionNeed}),
                       {{ui_->Bevel1, Follow::Stretch},
                        {ui_->Bevel3, Follow::Stretch},
                        {ui_->lblV, Follow::Right},
                        {ui_->imgBanner, Follow::Right},
                        {ui_->sbtOK, Follow::Centre}});
    SpeedButton* ok = ui_->sbtOK;
    const int okWidth = std::max(ok->width(), ok->sizeHint().width());
    ok->setGeometry(ok->x() - (okWidth - ok->width()) / 2, ok->y(), okWidth, ok->height());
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
    // No control takes the keys, so OK's access key alone presses it, as in
    // a Windows dialog; with Alt it comes through the button's own mnemonic.
    const QKeySequence okKey = QKeySequence::mnemonic(ui_->sbtOK->text());
    if (!okKey.isEmpty() && event->key() == okKey[0].key() &&
        !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        ui_->sbtOK->animateClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
