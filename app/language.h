#pragma once

#include <QString>
#include <QStringList>

// The user's language: the program's texts and Qt's own (file dialog, message
// box buttons, the usage's headings) from the catalogs of the first of
// `languages` that Bytesnip speaks, most wanted first as
// QLocale::uiLanguages() lists them, each found as QTranslator finds a
// catalog for a locale. English, the language of the code's texts, needs no
// catalog, and one listed before any other stops the search. Qt's catalog
// for the same language comes from `qtCatalogs` (by default Qt's
// translations folder); where it is missing, the program's own texts are
// still translated. With a window system, the layout direction is the one
// the catalogs give (QT_LAYOUT_DIRECTION), also after a direction set by
// hand. Replaces the catalogs of an earlier call. Returns the catalog's code
// ("de", "pt_BR"), empty for English.
QString useLanguage(const QStringList& languages, const QString& qtCatalogs = {});

// The desktop's choice: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
QString useDesktopLanguage();
