#include "app/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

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

// Qt takes the windows' direction from this text of the catalogs in use, the
// same message as in its own catalogs.
struct MarkedText {
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr MarkedText kDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// A catalog for `locale` as Qt looks for one: "de-AT" finds NAME_de_AT, then
// NAME_de; "pt-PT" never finds NAME_pt_BR.
std::unique_ptr<QTranslator> catalogFor(const QLocale& locale, const QString& name, const QString& folder)
{
    auto catalog = std::make_unique<QTranslator>();
    if (!catalog->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
    return catalog;
}

}  // namespace

QString useLanguage(const QStringList& languages, const QString& qtCatalogs)
{
    Catalogs& inUse = catalogs();
    inUse.qt.reset();
    inUse.own.reset();
    for (const QString& wanted : languages) {
        const QLocale locale(wanted);
        // The code's texts are English: no catalog, and no other language after it.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
        inUse.own = catalogFor(locale, QStringLiteral("bytesnip"), QStringLiteral(":/i18n"));
        if (!inUse.own) continue;
        const QString folder = qtCatalogs.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtCatalogs;
        inUse.qt = catalogFor(locale, QStringLiteral("qtbase"), folder);
        break;
    }
    // Installed last, ours is asked first.
    if (inUse.qt) QCoreApplication::installTranslator(inUse.qt.get());
    if (inUse.own) QCoreApplication::installTranslator(inUse.own.get());
    // Qt reads the direction from the catalogs whenever they change, unless
    // it was set by hand; this hands it back to them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    // bytesnip_pt_BR.qm: "pt_BR".
    return inUse.own ? QFileInfo(inUse.own->filePath()).completeBaseName().section(u'_', 1) : QString();
}

QString useDesktopLanguage() { return useLanguage(QLocale::system().uiLanguages()); }
