#include "ui/aboutwindow.h"
#include "ui_aboutwindow.h"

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

AboutWindow::AboutWindow(QWidget* owner, Platform& platform)
    // A title bar and nothing on it: no system menu, no minimise, maximise or close button.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::AboutWindow>()),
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
void AboutWindow::setUpLook()
{
    setFont(arialFont(11));
    ui_->headingLabel->setFont(arialFont(21, true, true));
    for (QLabel* link : {ui_->webLink, ui_->mailLink}) {
        QFont font = msSansSerifFont(11);
        font.setUnderline(true);
        link->setFont(font);
    }
    for (QLabel* label :
         {ui_->headingLabel, ui_->noticeLabel, static_cast<QLabel*>(ui_->webLink), static_cast<QLabel*>(ui_->mailLink)})
        readable::keepTextColour(label);
}

// The version and the maker's values, each label sized to its text.
void AboutWindow::showTexts()
{
    //: The About window: %1 and %2 are the major and minor version numbers.
    ui_->versionLabel->setText(
        tr("Version %1.%2").arg(QString::number(BYTESNIP_VERSION_MAJOR), QString::number(BYTESNIP_VERSION_MINOR)));
    ui_->copyrightLabel->setText(tr(maker::kCopyrightHeading));
    ui_->noticeLabel->setText(tr(maker::kCopyrightNotice));
    ui_->webLink->setText(QString::fromUtf8(maker::kWebAddress));
    ui_->mailLink->setText(QString::fromUtf8(maker::kMailAddress));
    for (QLabel* label : {ui_->headingLabel, ui_->copyrightLabel, ui_->noticeLabel, ui_->websiteLabel, ui_->mailLabel,
                          static_cast<QLabel*>(ui_->webLink), static_cast<QLabel*>(ui_->mailLink)})
        growToText(label);
}

// The icon, the banner and OK's picture.
void AboutWindow::showPictures()
{
    setWindowIcon(programIcon());
    ui_->iconImage->setPixmap(programIcon().pixmap(32, 32));
    const QPixmap banner = bannerPicture();
    if (!banner.isNull()) {
        ui_->banner->setPixmap(banner);
        ui_->banner->resize(banner.size());
    }
    ui_->okButton->setIcon(glyphIcon(Glyph::OK));
}

// Where a language's texts need more room than the English ones, the window
// widens: the version grows to the left (it is right-aligned), the
// description to its longest line, each row's labels push those after them,
// and the frame, the separator, the version and the banner follow the right
// edge; OK stays in the middle and widens to its caption.
void AboutWindow::makeRoomForTexts()
{
    using fixedlayout::Follow;
    constexpr int gap = 4;  // between the description and the banner, as in English
    growToText(ui_->versionLabel);
    growToText(ui_->descriptionLabel);
    const int rowsEnd =
        std::max(fixedlayout::lineUp({ui_->copyrightLabel, ui_->noticeLabel}, gap),
                 fixedlayout::lineUp({ui_->websiteLabel, ui_->webLink, ui_->mailLabel, ui_->mailLink}, gap));
    // The rows end as far inside the frame as they begin.
    const QRect frame = ui_->frame->geometry();
    const int rowsNeed = rowsEnd + (ui_->copyrightLabel->x() - frame.left()) - (frame.right() + 1);
    const int versionNeed = ui_->headingLabel->x() + ui_->headingLabel->width() + gap - ui_->versionLabel->x();
    const int descriptionNeed = ui_->descriptionLabel->x() + ui_->descriptionLabel->width() + gap - ui_->banner->x();
    fixedlayout::widen(this, std::max({rowsNeed, versionNeed, descriptionNeed}),
                       {{ui_->frame, Follow::Stretch},
                        {ui_->separator, Follow::Stretch},
                        {ui_->versionLabel, Follow::Right},
                        {ui_->banner, Follow::Right},
                        {ui_->okButton, Follow::Centre}});
    SpeedButton* ok = ui_->okButton;
    const int okWidth = std::max(ok->width(), ok->sizeHint().width());
    ok->setGeometry(ok->x() - (okWidth - ok->width()) / 2, ok->y(), okWidth, ok->height());
}

void AboutWindow::connectHandlers()
{
    handlers_.bind(ui_->webLink, &ClickLabel::clicked, &AboutWindow::openWebsite);
    handlers_.bind(ui_->banner, &ClickLabel::clicked, &AboutWindow::openWebsite);
    handlers_.bind(ui_->mailLink, &ClickLabel::clicked, &AboutWindow::startMail);
    handlers_.bind(ui_->okButton, &QAbstractButton::clicked, &AboutWindow::closeWindow);
}

void AboutWindow::openWebsite() { platform_.openUrl(QUrl(QString::fromUtf8(maker::kWebAddress))); }

void AboutWindow::startMail()
{
    platform_.openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(maker::kMailAddress)));
}

void AboutWindow::closeWindow() { close(); }

int AboutWindow::showModalCentred()
{
    moveToScreenCentre(this);
    const int result = exec();
    // The owner is active again, as on Windows; without a window manager
    // nothing else would give it the keyboard back.
    if (QWidget* owner = parentWidget()) owner->activateWindow();
    return result;
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // No default or cancel button: Escape does nothing (Enter already does not).
    if (event->matches(QKeySequence::Cancel)) return;
    // No control takes the keys, so OK's access key alone presses it, as in
    // a Windows dialog; with Alt it comes through the button's own mnemonic.
    const QKeySequence okKey = QKeySequence::mnemonic(ui_->okButton->text());
    if (!okKey.isEmpty() && event->key() == okKey[0].key() &&
        !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        ui_->okButton->animateClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
