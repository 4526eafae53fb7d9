#include "ui/unit1.h"
#include "ui_unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QShortcut>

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
#include "ui/glyphs.h"
#include "ui/readablecolour.h"
#include "ui/textfit.h"
#include "ui/tooltips.h"
#include "ui/unit2.h"

TForm1::TForm1(Platform& platform, QByteArray programFile, QWidget* parent)
    : GradientForm(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      platform_(platform),
      programFile_(std::move(programFile)),
      fieldEntry_(new FieldEntry(this))
{
    setObjectName(QStringLiteral("Form1"));
    ui_->setupUi(clientArea());
    adoptClientLayout();
    setUpLook();
    setUpKeyboard();
    connectHandlers();
    handlers_.run(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

// Fonts, colours, pictures and tooltips.
void TForm1::setUpLook()
{
    setWindowIcon(programIcon());
    clientArea()->setFont(arialFont(11));
    ui_->Label1->setFont(arialFont(15, true, true));
    readable::keepTextColour(ui_->Label1);
    for (QLabel* label : clientArea()->findChildren<QLabel*>()) growToText(label);

    ui_->sbtOK->setIcon(glyphIcon(Glyph::OK));
    ui_->sbtCancel->setIcon(glyphIcon(Glyph::Cancel));
    ui_->sbtFileSelect->setIcon(glyphIcon(Glyph::Browse));
    ui_->sbtAbout->setIcon(glyphIcon(Glyph::About));
    new BarPaint(ui_->pBar);

    tooltips::setShownFor(this);
    tooltips::followPointer(this);
}

// The fields' entry and beeps, the access keys and OK's key.
void TForm1::setUpKeyboard()
{
    for (QLineEdit* field :
         {ui_->eSrcFile, ui_->eDestFile, static_cast<QLineEdit*>(ui_->spe1), static_cast<QLineEdit*>(ui_->spe2)})
        fieldEntry_->watch(field);
    for (SpinEdit* field : {ui_->spe1, ui_->spe2})
        connect(field, &SpinEdit::refused, this, [this] { platform_.beep(); });
    ui_->eSrcFile->setFocus();

    // Button access keys are drawn but never taken: the labels come first
    // for both C and O, so Alt+C and Alt+O go to the fields.
    ui_->sbtOK->setShortcut(QKeySequence());
    ui_->sbtCancel->setShortcut(QKeySequence());
    // The buttons take no focus and Alt+O is the end field's: the one key
    // that presses OK, anywhere in the window, is Ctrl+Enter.
    auto* okKey = new QShortcut(this);
    okKey->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(okKey, &QShortcut::activated, ui_->sbtOK, &QAbstractButton::click);
}

// Each handler on its event; the copy behind OK; a dropped file into the source field.
void TForm1::connectHandlers()
{
    // The copies' job on the desktop is made with the window, so the session
    // bus is reached while the user fills the fields, not at OK.
    copy_ = std::make_unique<CopyView>(
        CopyView::Controls{ui_->eSrcFile, ui_->eDestFile, ui_->spe1, ui_->spe2, ui_->pBar}, platform_,
        [this] { return quitAfterCopy_; }, platform_.desktopJob(this));
    connect(ui_->sbtOK, &QAbstractButton::clicked, this, &TForm1::okClicked);
    handlers_.bind(ui_->sbtCancel, &QAbstractButton::clicked, &TForm1::sbtCancelClick);
    handlers_.bind(ui_->sbtFileSelect, &QAbstractButton::clicked, &TForm1::sbtFileSelectClick);
    handlers_.bind(ui_->sbtAbout, &QAbstractButton::clicked, &TForm1::sbtAboutClick);
    connect(qApp, &QApplication::focusChanged, &focusWatch_,
            [this](QWidget* from, QWidget* to) { focusMoved(from, to); });
    new FileDrop(this, ui_->eSrcFile);
}

bool TForm1::copying() const { return copy_->running(); }

void TForm1::FormCreate()
{
    // Filling the source field this way does not probe it.
    const RememberedNames names = readNames(settingsFileToRead(programFile_));
    ui_->eSrcFile->setText(fileNameText(names.from));
    ui_->eDestFile->setText(fileNameText(names.to));
}

void TForm1::FormClose()
{
    // A failed write raises and so keeps the window open.
    writeNames(settingsFileToWrite(programFile_),
               {fileNameBytes(ui_->eSrcFile->text()), fileNameBytes(ui_->eDestFile->text())});
}

void TForm1::eSrcFileExit()
{
    const QString name = ui_->eSrcFile->text();
    const ProbeResult found = probeSource(fileNameBytes(name).toStdString());
    if (found.code != 0) {
        // The whole text, also in the report: the name is never cut.
        platform_.messageReport(tr("Error #%1 accessing %2.").arg(QString::number(found.code), name),
                                translated(reporttitle::problem()), ReportKind::Plain);
        return;
    }
    ui_->spe2->setText(QString::fromStdString(IntToStr(found.size)));
    // Moving into the end field selected its old text; typing must replace the new one.
    fieldEntry_->textReplaced(ui_->spe2);
    if (found.closeError != 0) throw EInOutError(found.closeError);
}

void TForm1::sbtFileSelectClick()
{
    // No probe: the end field follows only when the focus leaves the source field.
    const std::optional<QString> chosen = platform_.chooseOpenFile(
        this, tr("select the file of which to exctract a certain portion.."), ui_->eSrcFile->text());
    if (chosen) ui_->eSrcFile->setText(*chosen);
}

void TForm1::sbtOKClick()
{
    // One copy at a time: a second would write the same destination at once.
    if (copying()) {
        platform_.beep();
        return;
    }
    copy_->run();
}

void TForm1::sbtCancelClick() { close(); }

void TForm1::sbtAboutClick()
{
    frmAbout = new TfrmAbout(this, platform_);
    frmAbout->showModalCentred();
    // Destroyed once the events already queued for it have run.
    frmAbout->deleteLater();
    frmAbout = nullptr;
}

void TForm1::okClicked()
{
    handlers_.run(&TForm1::sbtOKClick);
    // A close asked for during the copy ends the program only now, after the
    // copy's last report: quitting inside it would end the report's own loop.
    if (quitAfterCopy_ && !copying()) {
        quitAfterCopy_ = false;
        hide();
        platform_.quitApplication();
    }
}

void TForm1::focusMoved(QWidget* from, QWidget* to)
{
    // Only a move to another control of this window leaves the source field;
    // another window taking the focus, or the program losing it, does not.
    if (from == ui_->eSrcFile && to && to->window() == this) srcFileLeft();
}

void TForm1::srcFileLeft() { handlers_.run(&TForm1::eSrcFileExit); }

void TForm1::startWithFile(const QString& name)
{
    ui_->eSrcFile->setText(name);
    // Not before the event loop runs: the probe's report then comes up over
    // the shown window, and a close during it ends the program as any close.
    QMetaObject::invokeMethod(this, &TForm1::srcFileLeft, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!handlers_.run(&TForm1::FormClose)) return;
    if (copying()) {
        quitAfterCopy_ = true;
        return;
    }
    event->accept();
    platform_.quitApplication();
}
