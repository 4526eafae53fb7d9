#include <QApplication>

#include "platform/platform.h"
#include "settings/rememberednames.h"
#include "ui/startup.h"
#include "ui/unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Platform desktop;
    TForm1 form(desktop, programFilePath());
    Form1 = &form;
    form.showCentred();
    return app.exec();
}
