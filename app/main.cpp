#include <QApplication>

#include "ui/startup.h"
#include "ui/unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    TForm1 form;
    Form1 = &form;
    form.showCentred();
    return app.exec();
}
