// Pictures of both windows in English, every shipped language and the tests'
// pseudo-language, on a light and on a dark palette, to look at how each
// language fits:
//   i18n_screenshots FOLDER      (FOLDER/<code>-<light|dark>-<main|about>.png)
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include <cstdio>

#include "app/language.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "tests/i18n/catalogs.h"
#include "tests/i18n/inlanguage.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: i18n_screenshots FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    setUpApplication();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) return 1;
    const QStringList codes =
        QStringList{QStringLiteral("en")} + catalogs::shippedLanguages() + QStringList{inlanguage::kPseudo};
    // What a dark desktop theme (Adwaita dark) gives: dark grey behind the fields.
    const QList<std::pair<QString, QPalette>> palettes{{QStringLiteral("light"), QApplication::palette()},
                                                       {QStringLiteral("dark"), QPalette(QColor(0x32, 0x32, 0x32))}};
    QTemporaryDir names;
    Platform desktop;
    for (const auto& [shade, palette] : palettes) {
        QApplication::setPalette(palette);
        for (const QString& code : codes) {
            const inlanguage::Use language(code == u"en" ? QString() : code);
            TForm1 main(desktop, QFile::encodeName(names.filePath(QStringLiteral("bytesnip"))));
            main.showCentred();
            TfrmAbout about(&main, desktop);
            about.show();
            const QString stem = out.filePath(code + u'-' + shade + u'-');
            if (!main.grab().save(stem + QStringLiteral("main.png")) ||
                !about.grab().save(stem + QStringLiteral("about.png")))
                return 1;
        }
    }
    return 0;
}
