// Pictures of both windows and of the reports in English, every shipped
// language and the tests' pseudo-language, on a light and on a dark palette,
// to look at how each language fits:
//   i18n_screenshots FOLDER
// FOLDER/<code>-<light|dark>-<main|about|succeeded|problem|error>.png: the
// windows, a copy's "Succeeded." report, the probe's "Error #2 accessing ..."
// report and an error report.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "app/language.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "tests/platform/recordingplatform.h"
#include "tests/i18n/catalogs.h"
#include "tests/i18n/inlanguage.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"

namespace {

// Each report that comes next, drawn into its picture and dismissed as soon as
// it is up: the real reports of the desktop, through the tests' stand-in.
struct Pictures {
    explicit Pictures(RecordingPlatform& desktop) : desktop(desktop) { desktop.realReports = true; }

    // The next report into `file`, looked for until it is up: a copy's event
    // steps run before its report comes.
    void next(const QString& file, int triesLeft = 500)
    {
        QTimer::singleShot(10, [this, file, triesLeft] {
            QMessageBox* box = shownReport();
            if (!box && triesLeft > 0) return next(file, triesLeft - 1);
            failed = failed || !box || !box->grab().save(file);
            if (box) box->done(QMessageBox::Ok);
        });
    }

    static QMessageBox* shownReport()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return box;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible()) return shown;
        return nullptr;
    }

    RecordingPlatform& desktop;
    bool failed = false;
};

// The reports, each into its picture: a copy of a small file, a source that
// is not there, and a start that is no number.
bool drawReports(MainWindow& main, Pictures& pictures, const QDir& work, const QString& stem)
{
    QFile source(work.filePath(QStringLiteral("piece.bin")));
    if (!source.open(QIODevice::WriteOnly) || source.write(QByteArray(5000, 'x')) != 5000) return false;
    source.close();
    const auto field = [&main](const char* name) { return main.findChild<QLineEdit*>(QLatin1String(name)); };
    field("sourceField")->setText(source.fileName());
    field("destinationField")->setText(work.filePath(QStringLiteral("copy.bin")));
    field("startField")->setText(QStringLiteral("1000"));
    field("endField")->setText(QStringLiteral("5000"));
    pictures.next(stem + QStringLiteral("succeeded.png"));
    main.copyRange();
    field("sourceField")->setText(work.filePath(QStringLiteral("missing.bin")));
    pictures.next(stem + QStringLiteral("problem.png"));
    main.probeSourceField();
    field("sourceField")->setText(source.fileName());
    field("startField")->setText(QStringLiteral("abc"));
    pictures.next(stem + QStringLiteral("error.png"));
    guarded(pictures.desktop, &main, [&main] { main.copyRange(); });
    return !pictures.failed;
}

}  // namespace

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
    QTemporaryDir work;
    RecordingPlatform desktop;
    Pictures pictures(desktop);
    for (const auto& [shade, palette] : palettes) {
        QApplication::setPalette(palette);
        for (const QString& code : codes) {
            const inlanguage::Use language(code == u"en" ? QString() : code);
            MainWindow main(desktop, QFile::encodeName(work.filePath(QStringLiteral("bytesnip"))));
            main.showCentred();
            AboutWindow about(&main, desktop);
            about.show();
            const QString stem = out.filePath(code + u'-' + shade + u'-');
            if (!main.grab().save(stem + QStringLiteral("main.png")) ||
                !about.grab().save(stem + QStringLiteral("about.png")))
                return 1;
            about.hide();
            if (!drawReports(main, pictures, QDir(work.path()), stem)) return 1;
        }
    }
    return 0;
}
