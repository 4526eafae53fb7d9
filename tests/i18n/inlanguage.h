#pragma once

// A test in one language at a time: each shipped one, and the pseudo-language
// whose every text is 40 % longer (made at build time, at PSEUDO_CATALOG).

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "app/language.h"
#include "tests/i18n/catalogs.h"

namespace inlanguage {

inline const QString kPseudo = QStringLiteral("pseudo");

// The rows of a data function: column "code", a row per shipped language,
// then the pseudo-language.
inline void addRows()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : catalogs::shippedLanguages()) QTest::newRow(qPrintable(code)) << code;
    QTest::newRow("pseudo") << kPseudo;
}

// The program speaks `code` (English when empty) while this lives, and
// English again after. The pseudo-language reads left to right, as English does.
class Use {
public:
    explicit Use(const QString& code)
    {
        if (code != kPseudo) {
            if (useLanguage(code.isEmpty() ? QStringList() : QStringList{code}) != code)
                qFatal("no catalog for %s", qPrintable(code));
            return;
        }
        useLanguage({});
        if (!pseudo_.load(QStringLiteral(PSEUDO_CATALOG))) qFatal("the pseudo-language is missing: " PSEUDO_CATALOG);
        QCoreApplication::installTranslator(&pseudo_);
    }
    ~Use() { useLanguage({}); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    QTranslator pseudo_;  // leaves the application with this
};

}  // namespace inlanguage
