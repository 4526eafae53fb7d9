#include "ui/unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>

#include "copy/probe.h"
#include "platform/platform.h"
#include "settings/rememberednames.h"
#include "ui/eventpump.h"
#include "ui/fieldentry.h"
#include "ui/filedrop.h"
#include "ui/glyphs.h"
#include "ui/textfit.h"
#include "ui/tooltips.h"
#include "ui/unit2.h"

TForm1* Form1 = nullptr;

template <class F>
bool TForm1::run(const char* name, F&& handler)
{
    emit handlerStarted(QString::fromLatin1(name));
    return guarded(std::forward<F>(handler));
}

TForm1::TForm1(QWidget* parent) : GradientForm(parent), fieldEntry_(new FieldEntry(this))
{
    setObjectName(QStringLiteral("Form1"));
    setupUi(clientArea());
    adoptClientLayout();
    setWindowIcon(programIcon());

    clientArea()->setFont(arialFont(11));
    Label1->setFont(arialFont(15, true, true));
    for (QLabel* label : clientArea()->findChildren<QLabel*>()) growToText(label);

    // Button access keys are drawn but never taken: the labels come first
    // for both C and O, so Alt+C and Alt+O go to the fields.
    sbtOK->setShortcut(QKeySequence());
    sbtCancel->setShortcut(QKeySequence());

    sbtOK->setIcon(glyphIcon(Glyph::OK));
    sbtCancel->setIcon(glyphIcon(Glyph::Cancel));
    sbtFileSelect->setIcon(glyphIcon(Glyph::Browse));
    sbtAbout->setIcon(glyphIcon(Glyph::About));

    for (QLineEdit* field : {eSrcFile, eDestFile, static_cast<QLineEdit*>(spe1), static_cast<QLineEdit*>(spe2)})
        fieldEntry_->watch(field);
    eSrcFile->setFocus();
    tooltips::setShownFor(this);
    tooltips::followPointer(this);
    new FileDrop(this, eSrcFile);

    connect(sbtOK, &QAbstractButton::clicked, this, &TForm1::okClicked);
    connect(sbtCancel, &QAbstractButton::clicked, this, [this] { run("sbtCancelClick", [this] { sbtCancelClick(); }); });
    connect(sbtFileSelect, &QAbstractButton::clicked, this,
            [this] { run("sbtFileSelectClick", [this] { sbtFileSelectClick(); }); });
    connect(sbtAbout, &QAbstractButton::clicked, this, [this] { run("sbtAboutClick", [this] { sbtAboutClick(); }); });
    connect(qApp, &QApplication::focusChanged, this, &TForm1::focusMoved);

    run("FormCreate", [this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // Closing the window moves the focus; this half-destroyed window must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate()
{
    // Filling the source field this way does not probe it.
    const RememberedNames names = readNames(settingsFileToRead());
    eSrcFile->setText(names.from);
    eDestFile->setText(names.to);
}

void TForm1::FormClose()
{
    // A failed write raises and so keeps the window open.
    writeNames(settingsFileToWrite(), {eSrcFile->text(), eDestFile->text()});
}

void TForm1::eSrcFileExit()
{
    probeSource(*this, [this](const std::string& endText) {
        spe2->setText(QString::fromStdString(endText));
        // Moving into the end field selected its old text; typing must replace the new one.
        fieldEntry_->textReplaced(spe2);
    });
}

void TForm1::sbtFileSelectClick()
{
    // No probe: the end field follows only when the focus leaves the source field.
    const std::optional<QString> chosen = Platform::current().chooseOpenFile(
        this, QStringLiteral("select the file of which to exctract a certain portion.."), eSrcFile->text());
    if (chosen) eSrcFile->setText(*chosen);
}

void TForm1::sbtOKClick()
{
    // One copy at a time: a second would write the same destination at once.
    if (copying()) {
        Platform::current().beep();
        return;
    }
    const SkipIdleWakeUpPoll quickPumps;  // the copy pumps events after every chunk
    copy_.run();
}

void TForm1::sbtCancelClick()
{
    close();
}

void TForm1::sbtAboutClick()
{
    frmAbout = new TfrmAbout(this);
    frmAbout->showModalCentred();
    // Destroyed once the events already queued for it have run.
    frmAbout->deleteLater();
    frmAbout = nullptr;
}

void TForm1::okClicked()
{
    run("sbtOKClick", [this] { sbtOKClick(); });
    // A close asked for during the copy ends the program only now, after the
    // copy's last report: quitting inside it would end the report's own loop.
    if (quitAfterCopy_ && !copying()) {
        quitAfterCopy_ = false;
        hide();
        Platform::current().quitApplication();
    }
}

void TForm1::focusMoved(QWidget* from, QWidget* to)
{
    // Only a move to another control of this window leaves the source field;
    // another window taking the focus, or the program losing it, does not.
    if (from == eSrcFile && to && to->window() == this) run("eSrcFileExit", [this] { eSrcFileExit(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!run("FormClose", [this] { FormClose(); })) return;
    if (copying()) {
        quitAfterCopy_ = true;
        return;
    }
    event->accept();
    Platform::current().quitApplication();
}

std::string TForm1::fieldText(Field field)
{
    switch (field) {
    case Field::SrcFile: return eSrcFile->text().toStdString();
    case Field::DestFile: return eDestFile->text().toStdString();
    case Field::Start: return spe1->text().toStdString();
    case Field::End: return spe2->text().toStdString();
    }
    return {};
}

std::int64_t TForm1::fieldNumber(Field field)
{
    if (field != Field::Start && field != Field::End) return CopyHost::fieldNumber(field);
    // Straight from the field's own UTF-16: no UTF-8 copy on every pass. A
    // text that does not convert goes the long way, for the error's message.
    std::int64_t value;
    if ((field == Field::Start ? spe1 : spe2)->tryValue(value)) return value;
    return StrToInt(fieldText(field));
}

void TForm1::report(const std::string& text, const std::string& title, ReportKind kind)
{
    Platform::current().messageReport(QString::fromStdString(text), QString::fromStdString(title),
                                      kind == ReportKind::Error ? Platform::ReportKind::Error
                                                                : Platform::ReportKind::Plain);
}

void TForm1::showBar()
{
    pBar->show();
}

void TForm1::setBar(std::int64_t position)
{
    // Mostly the same value chunk after chunk: nothing to do then.
    if (position < pBar->minimum() || position > pBar->maximum() || position == pBar->value()) return;
    pBar->setValue(static_cast<int>(position));
    // The bar itself skips repainting steps it deems too small to see; the
    // copy's event step draws every one.
    pBar->update();
}

void TForm1::pumpEvents()
{
    QCoreApplication::processEvents();
}
