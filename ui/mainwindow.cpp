#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

#include "copy/probe.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/reporttitle.h"
#include "platform/filename.h"
#include "platform/platform.h"
#include "platform/translated.h"
#include "settings/rememberednames.h"
#include "ui/barpaint.h"
#include "ui/copyview.h"
#include "ui/fieldentry.h"
#include "ui/filedrop.h"
#include "ui/fixedlayout.h"
#include "ui/glyphs.h"
#include "ui/readablecolour.h"
#include "ui/speedbutton.h"
#include "ui/textfit.h"
#include "ui/tooltips.h"
#include "ui/aboutwindow.h"

MainWindow::MainWindow(Platform& platform, QByteArray programFile, QWidget* parent)
    : GradientForm(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      platform_(platform),
      programFile_(std::move(programFile)),
      fieldEntry_(new FieldEntry(this)),
      okKeyHeld_([](const QKeyEvent& key) {
          return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && key.modifiers() & Qt::ControlModifier;
      })
{
    setObjectName(QStringLiteral("MainWindow"));
    ui_->setupUi(clientArea());
    setUpLook();
    makeRoomForLabels();
    makeRoomForButtons();
    adoptClientLayout();
    setUpKeyboard();
    connectHandlers();
    handlers_.run(&MainWindow::restoreNames);
}

MainWindow::~MainWindow() = default;

// Fonts, colours, pictures and tooltips.
void MainWindow::setUpLook()
{
    setWindowIcon(programIcon());
    clientArea()->setFont(arialFont(11));
    ui_->headingLabel->setFont(arialFont(15, true, true));
    readable::keepTextColour(ui_->headingLabel);
    for (QLabel* label : clientArea()->findChildren<QLabel*>()) growToText(label);

    ui_->okButton->setIcon(glyphIcon(Glyph::OK));
    ui_->cancelButton->setIcon(glyphIcon(Glyph::Cancel));
    ui_->browseButton->setIcon(glyphIcon(Glyph::Browse));
    ui_->aboutButton->setIcon(glyphIcon(Glyph::About));
    new BarPaint(ui_->progressBar);

    tooltips::setShownFor(this);
    tooltips::followPointer(this);
}

// Where a language's labels need more room than the English ones, the
// fields and all right of them step right and the window widens with them:
// the labels' column ends as far before the fields as "from byte:" does.
void MainWindow::makeRoomForLabels()
{
    using fixedlayout::Follow;
    constexpr int labelsGap = 7;
    int labelsEnd = 0;
    for (const QLabel* label : {ui_->sourceLabel, ui_->destinationLabel, ui_->startLabel, ui_->endLabel})
        labelsEnd = std::max(labelsEnd, label->x() + label->width());
    fixedlayout::widen(clientArea(), labelsEnd + labelsGap - ui_->sourceField->x(),
                       {{ui_->frame, Follow::Stretch},
                        {ui_->sourceField, Follow::Right},
                        {ui_->destinationField, Follow::Right},
                        {ui_->startField, Follow::Right},
                        {ui_->endField, Follow::Right},
                        {ui_->browseButton, Follow::Right},
                        {ui_->progressBar, Follow::Right},
                        {ui_->okButton, Follow::Right},
                        {ui_->cancelButton, Follow::Right}});
}

// OK and Cancel widen to their captions, OK keeping its right edge and
// Cancel its distance from OK. Where they would come near the About button,
// or the heading near its frame's right edge, the window widens, and with it
// the frame and the file fields.
void MainWindow::makeRoomForButtons()
{
    using fixedlayout::Follow;
    constexpr int aboutGap = 8;
    SpeedButton* ok = ui_->okButton;
    SpeedButton* cancel = ui_->cancelButton;
    const int buttonsGap = ok->x() - (cancel->x() + cancel->width());
    const int okWidth = std::max(ok->width(), ok->sizeHint().width());
    const int cancelWidth = std::max(cancel->width(), cancel->sizeHint().width());
    const int buttonsNeed = ui_->aboutButton->x() + ui_->aboutButton->width() + aboutGap + cancelWidth + buttonsGap +
                            okWidth - (ok->x() + ok->width());
    // The heading as far from the frame's right edge as from its left.
    const QRect frame = ui_->frame->geometry();
    const QRect heading = ui_->headingLabel->geometry();
    const int headingNeed = heading.right() + (heading.left() - frame.left()) - frame.right();
    fixedlayout::widen(clientArea(), std::max(buttonsNeed, headingNeed),
                       {{ui_->frame, Follow::Stretch},
                        {ui_->sourceField, Follow::Stretch},
                        {ui_->destinationField, Follow::Stretch},
                        {ui_->browseButton, Follow::Right},
                        {ui_->progressBar, Follow::Right},
                        {ui_->okButton, Follow::Right},
                        {ui_->cancelButton, Follow::Right}});
    const int okEnd = ok->x() + ok->width();
    ok->setGeometry(okEnd - okWidth, ok->y(), okWidth, ok->height());
    cancel->setGeometry(ok->x() - buttonsGap - cancelWidth, cancel->y(), cancelWidth, cancel->height());
}

// The fields' entry and beeps, the access keys and OK's key.
void MainWindow::setUpKeyboard()
{
    for (QLineEdit* field : {ui_->sourceField, ui_->destinationField, static_cast<QLineEdit*>(ui_->startField),
                             static_cast<QLineEdit*>(ui_->endField)})
        fieldEntry_->watch(field);
    for (SpinEdit* field : {ui_->startField, ui_->endField})
        connect(field, &SpinEdit::refused, this, [this] { platform_.beep(); });
    ui_->sourceField->setFocus();

    // An access key goes to the first control in creation order that marks
    // it, and the labels come before the buttons: a button whose key a
    // control before it marks (in English, C and O) shows it but never takes
    // it. Any other button's key clicks it.
    QList<QKeySequence> taken;
    for (QObject* control : clientArea()->children()) {
        QKeySequence key;
        if (auto* label = qobject_cast<QLabel*>(control)) key = QKeySequence::mnemonic(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            key = button->shortcut();
            if (taken.contains(key)) button->setShortcut(QKeySequence());
        }
        if (!key.isEmpty()) taken << key;
    }
    // The buttons take no focus and Alt+O is the end field's: the one key
    // that presses OK, anywhere in the window, is Ctrl+Enter.
    auto* okKey = new QShortcut(this);
    okKey->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // One press, one copy: the keys held start nothing more, also once a
    // report or dialog that took the press has gone (see showEvent).
    okKey->setAutoRepeat(false);
    connect(okKey, &QShortcut::activated, ui_->okButton, &QAbstractButton::click);
}

// Each handler on its event; the copy behind OK; a dropped file into the source field.
void MainWindow::connectHandlers()
{
    // The copies' job on the desktop is made with the window, so the session
    // bus is reached while the user fills the fields, not at OK.
    copy_ = std::make_unique<CopyView>(
        CopyView::Controls{ui_->sourceField, ui_->destinationField, ui_->startField, ui_->endField, ui_->progressBar},
        platform_, [this] { return quitAfterCopy_; }, platform_.desktopJob(this));
    connect(ui_->okButton, &QAbstractButton::clicked, this, &MainWindow::okClicked);
    handlers_.bind(ui_->cancelButton, &QAbstractButton::clicked, &MainWindow::closeWindow);
    handlers_.bind(ui_->browseButton, &QAbstractButton::clicked, &MainWindow::browseForSource);
    handlers_.bind(ui_->aboutButton, &QAbstractButton::clicked, &MainWindow::showAbout);
    connect(qApp, &QApplication::focusChanged, &focusWatch_,
            [this](QWidget* from, QWidget* to) { focusMoved(from, to); });
    new FileDrop(this, ui_->sourceField);
}

bool MainWindow::copying() const { return copy_->running(); }

void MainWindow::restoreNames()
{
    // Filling the source field this way does not probe it.
    const RememberedNames names = readNames(settingsFileToRead(programFile_));
    ui_->sourceField->setText(fileNameText(names.from));
    ui_->destinationField->setText(fileNameText(names.to));
}

void MainWindow::saveNames()
{
    // A failed write raises and so keeps the window open.
    writeNames(settingsFileToWrite(programFile_),
               {fileNameBytes(ui_->sourceField->text()), fileNameBytes(ui_->destinationField->text())});
}

void MainWindow::probeSourceField()
{
    const QString name = ui_->sourceField->text();
    const ProbeResult found = probeSource(fileNameBytes(name).toStdString());
    if (found.code != 0) {
        // The whole text, also in the report: the name is never cut.
        //: A report, titled "Problem.", when the source field is left: %1 is the system's error number, %2 the
        //: field's text. In a right-to-left language set %2 apart with U+2068 ... U+2069.
        platform_.messageReport(this, tr("Error #%1 accessing %2.").arg(QString::number(found.code), name),
                                translated(reporttitle::problem()), ReportKind::Plain);
        return;
    }
    ui_->endField->setText(QString::fromStdString(formatInteger(found.size)));
    // Moving into the end field selected its old text; typing must replace the new one.
    fieldEntry_->textReplaced(ui_->endField);
    if (found.closeError != 0) throw IoError(found.closeError);
}

void MainWindow::browseForSource()
{
    // No probe: the end field follows only when the focus leaves the source field.
    //: The title of the file dialog that picks the source (the button beside the source field).
    const std::optional<QString> chosen = platform_.chooseOpenFile(
        this, tr("select the file of which to exctract a certain portion.."), ui_->sourceField->text());
    if (chosen) ui_->sourceField->setText(*chosen);
}

void MainWindow::copyRange()
{
    // One copy at a time: a second would write the same destination at once.
    if (copying()) {
        platform_.beep();
        return;
    }
    copy_->run();
}

void MainWindow::closeWindow() { close(); }

void MainWindow::showAbout()
{
    auto* about = new AboutWindow(this, platform_);
    about->showModalCentred();
    // Destroyed once the events already queued for it have run.
    about->deleteLater();
}

void MainWindow::okClicked()
{
    handlers_.run(&MainWindow::copyRange);
    // A close asked for during the copy ends the program only now, after the
    // copy's last report: quitting inside it would end the report's own loop.
    if (quitAfterCopy_ && !copying()) {
        quitAfterCopy_ = false;
        hide();
        platform_.quitApplication();
    }
}

void MainWindow::focusMoved(QWidget* from, QWidget* to)
{
    // Only a move to another control of this window leaves the source field;
    // another window taking the focus, or the program losing it, does not.
    if (from == ui_->sourceField && to && to->window() == this) sourceFieldLeft();
}

void MainWindow::sourceFieldLeft() { handlers_.run(&MainWindow::probeSourceField); }

void MainWindow::startWithFile(const QString& name)
{
    ui_->sourceField->setText(name);
    // Not before the event loop runs: the probe's report then comes up over
    // the shown window, and a close during it ends the program as any close.
    QMetaObject::invokeMethod(this, &MainWindow::sourceFieldLeft, Qt::QueuedConnection);
}

void MainWindow::showEvent(QShowEvent* event)
{
    GradientForm::showEvent(event);
    // Where the window system hands the keys in, before any shortcut; its
    // window is made by now.
    windowHandle()->installEventFilter(&okKeyHeld_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!handlers_.run(&MainWindow::saveNames)) return;
    if (copying()) {
        quitAfterCopy_ = true;
        return;
    }
    event->accept();
    platform_.quitApplication();
}
