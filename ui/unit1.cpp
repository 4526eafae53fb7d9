#include "ui/unit1.h"
#include "ui_unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QShortcut>

#include "copy/copyhost.h"
#include "copy/probe.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "platform/filename.h"
#include "platform/platform.h"
#include "settings/rememberednames.h"
#include "ui/barpaint.h"
#include "ui/fieldentry.h"
#include "ui/filedrop.h"
#include "ui/glyphs.h"
#include "ui/readablecolour.h"
#include "ui/textfit.h"
#include "ui/tooltips.h"
#include "ui/unit2.h"

// The copy's view of the window: its four fields, its reports, the bar and
// the event step. Private, so that none of it is the window's public face.
class TForm1::CopyView final : public CopyHost {
public:
    explicit CopyView(TForm1& form) : form_(form) {}
    ~CopyView() override
    {
        for (const Number& number : numbers_) QObject::disconnect(number.textChanged);
    }

    // The names' texts may hold bytes that are no UTF-8 (see fileNameText).
    std::string fieldText(Field field) override { return fileNameBytes(line(field)->text()).toStdString(); }
    std::int64_t fieldNumber(Field field) override
    {
        if (field != Field::Start && field != Field::End) return StrToInt(fieldText(field));
        // A field's text changes only while events run, so the number stays
        // good until its text changes: the copy asks at every event step.
        Number& number = numbers_[field == Field::Start ? 0 : 1];
        if (number.known) return number.value;
        SpinEdit* spin = field == Field::Start ? form_.ui_->spe1 : form_.ui_->spe2;
        if (!number.textChanged)
            number.textChanged = QObject::connect(spin, &QLineEdit::textChanged, [&number] { number.known = false; });
        // Straight from the field's own UTF-16; a text that does not convert
        // goes the long way, for the error's message.
        if (!spin->tryValue(number.value)) return StrToInt(fieldText(field));
        number.known = true;
        return number.value;
    }
    void report(const std::string& text, const std::string& title, ReportKind kind) override
    {
        form_.platform_.messageReport(QString::fromStdString(text), QString::fromStdString(title), kind);
    }
    void showBar() override { form_.ui_->pBar->show(); }
    void setBar(std::int64_t position) override
    {
        QProgressBar* bar = form_.ui_->pBar;
        // Mostly the same value step after step: nothing to do then.
        if (position < bar->minimum() || position > bar->maximum() || position == bar->value()) return;
        // The copy's event step draws every value.
        setBarValue(bar, static_cast<int>(position));
    }
    void pumpEvents() override { form_.platform_.processEvents(); }
    bool closeRequested() override { return form_.quitAfterCopy_; }

private:
    QLineEdit* line(Field field) const
    {
        switch (field) {
        case Field::SrcFile: return form_.ui_->eSrcFile;
        case Field::DestFile: return form_.ui_->eDestFile;
        case Field::Start: return form_.ui_->spe1;
        case Field::End: return form_.ui_->spe2;
        }
        return form_.ui_->eSrcFile;
    }

    // The start or end field's number as last converted.
    struct Number {
        bool known = false;
        std::int64_t value = 0;
        QMetaObject::Connection textChanged;
    };

    TForm1& form_;
    Number numbers_[2];
};

TForm1::TForm1(Platform& platform, QByteArray programFile, QWidget* parent)
    : GradientForm(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      platform_(platform),
      programFile_(std::move(programFile)),
      fieldEntry_(new FieldEntry(this)),
      copyView_(std::make_unique<CopyView>(*this)),
      copy_(*copyView_)
{
    setObjectName(QStringLiteral("Form1"));
    ui_->setupUi(clientArea());
    adoptClientLayout();
    setWindowIcon(programIcon());

    clientArea()->setFont(arialFont(11));
    ui_->Label1->setFont(arialFont(15, true, true));
    readable::keepTextColour(ui_->Label1);
    for (QLabel* label : clientArea()->findChildren<QLabel*>()) growToText(label);

    // Button access keys are drawn but never taken: the labels come first
    // for both C and O, so Alt+C and Alt+O go to the fields.
    ui_->sbtOK->setShortcut(QKeySequence());
    ui_->sbtCancel->setShortcut(QKeySequence());

    ui_->sbtOK->setIcon(glyphIcon(Glyph::OK));
    ui_->sbtCancel->setIcon(glyphIcon(Glyph::Cancel));
    ui_->sbtFileSelect->setIcon(glyphIcon(Glyph::Browse));
    ui_->sbtAbout->setIcon(glyphIcon(Glyph::About));
    new BarPaint(ui_->pBar);

    for (QLineEdit* field :
         {ui_->eSrcFile, ui_->eDestFile, static_cast<QLineEdit*>(ui_->spe1), static_cast<QLineEdit*>(ui_->spe2)})
        fieldEntry_->watch(field);
    for (SpinEdit* field : {ui_->spe1, ui_->spe2})
        connect(field, &SpinEdit::refused, this, [this] { platform_.beep(); });
    ui_->eSrcFile->setFocus();
    tooltips::setShownFor(this);
    tooltips::followPointer(this);
    new FileDrop(this, ui_->eSrcFile);

    connect(ui_->sbtOK, &QAbstractButton::clicked, this, &TForm1::okClicked);
    // The buttons take no focus and Alt+O is the end field's: the one key
    // that presses OK, anywhere in the window, is Ctrl+Enter.
    auto* okKey = new QShortcut(this);
    okKey->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(okKey, &QShortcut::activated, ui_->sbtOK, &QAbstractButton::click);
    handlers_.bind(ui_->sbtCancel, &QAbstractButton::clicked, &TForm1::sbtCancelClick);
    handlers_.bind(ui_->sbtFileSelect, &QAbstractButton::clicked, &TForm1::sbtFileSelectClick);
    handlers_.bind(ui_->sbtAbout, &QAbstractButton::clicked, &TForm1::sbtAboutClick);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::focusMoved);

    handlers_.run(&TForm1::FormCreate);
}

TForm1::~TForm1()
{
    // Closing the window moves the focus; this half-destroyed window must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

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
        platform_.messageReport("Error #" + QString::number(found.code) + " accessing " + name + ".",
                                QStringLiteral("Problem."), ReportKind::Plain);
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
        this, QStringLiteral("select the file of which to exctract a certain portion.."), ui_->eSrcFile->text());
    if (chosen) ui_->eSrcFile->setText(*chosen);
}

void TForm1::sbtOKClick()
{
    // One copy at a time: a second would write the same destination at once.
    if (copying()) {
        platform_.beep();
        return;
    }
    copy_.run();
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
