#include "app/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

constexpr char kOwnPrefix[] = "bytesnip_";

// The catalogs in use. A catalog leaves the application when it is destroyed.
struct Catalogs {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Catalogs& catalogs()
{
    static Catalogs inUse;
    return inUse;
}

// The program's catalog for the first language it speaks: "de-AT" finds
// bytesnip_de, while "pt-PT" does not take bytesnip_pt_BR.
std::unique_ptr<QTranslator> ownCatalog(const QStringList& languages)
{
    for (const QString& wanted : languages) {
        const QLocale::Language language = QLocale(wanted).language();
        if (language == QLocale::English || language == QLocale::C) break;
        auto catalog = std::make_unique<QTranslator>();
        if (catalog->load(QLatin1String(kOwnPrefix) + QString(wanted).replace(u'-', u'_'), QStringLiteral(":/i18n")))
            return catalog;
    }
    return nullptr;
}

}  // namespace

QString useLanguage(const QStringList& languages, const QString& qtCatalogs)
{
    Catalogs& inUse = catalogs();
    inUse.qt.reset();
    inUse.own = ownCatalog(languages);
    QString code;
    if (inUse.own) {
        code = QFileInfo(inUse.own->filePath()).completeBaseName().mid(int(sizeof kOwnPrefix) - 1);
        auto qt = std::make_unique<QTranslator>();
        const QString folder = qtCatalogs.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtCatalogs;
        if (qt->load(QStringLiteral("qtbase_") + code, folder)) inUse.qt = std::move(qt);
        // Installed last, ours is asked first.
        if (inUse.qt) QCoreApplication::installTranslator(inUse.qt.get());
        QCoreApplication::installTranslator(inUse.own.get());
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(inUse.own ? QLocale(inUse.own->language()).textDirection()
                                                      : Qt::LeftToRight);
    return code;
}

QString useDesktopLanguage() { return useLanguage(QLocale::system().uiLanguages()); }
