#pragma once

#include "copy/bytecopy.h"
#include "copy/copyhost.h"
#include "ui/gradientform.h"
#include "ui_unit1.h"

class FieldEntry;

// The main window. Every piece of the program's own logic is one of its
// handlers; the fields' texts are the only state they share.
class TForm1 : public GradientForm, public CopyHost, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers, each run inside the error guard.
    void FormCreate();
    void FormClose();
    void eSrcFileExit();
    void sbtFileSelectClick();
    void sbtOKClick();
    void sbtCancelClick();
    void sbtAboutClick();

    bool copying() const { return copy_.running(); }

    // CopyHost: the copy's view of this window.
    std::string fieldText(Field field) override;
    std::int64_t fieldNumber(Field field) override;
    void report(const std::string& text, const std::string& title, ReportKind kind) override;
    void showBar() override;
    void setBar(std::int64_t position) override;
    void pumpEvents() override;
    bool closeRequested() override { return quitAfterCopy_; }

signals:
    // Emitted as each handler starts, with its name; lets tests see what ran.
    void handlerStarted(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <class F>
    bool run(const char* name, F&& handler);
    void focusMoved(QWidget* from, QWidget* to);
    void okClicked();

    FieldEntry* fieldEntry_;
    ByteCopy copy_{*this};
    bool quitAfterCopy_ = false;
};

// The program's single main window, set by the start-up.
extern TForm1* Form1;
