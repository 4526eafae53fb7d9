#pragma once

// The shipped languages and their catalogs as the sources in i18n/ hold them.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace catalogs {

// One message of a catalog: its context, source text and translation (each
// plural form, for a text with a count).
struct Message {
    QString context;
    QString source;
    QStringList translations;
};

// The codes in i18n/languages.
inline QStringList shippedLanguages()
{
    QFile list(QStringLiteral(I18N_DIR "/languages"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("no i18n/languages");
    QStringList codes;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) codes << line;
    }
    return codes;
}

inline QList<Message> read(const QString& code)
{
    QFile file(QStringLiteral(I18N_DIR "/bytesnip_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no catalog for %s", qPrintable(code));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.append({context, {}, {}});
        } else if (name == u"source") {
            messages.last().source = xml.readElementText();
        } else if (name == u"translation") {
            // A translation with a count holds its plural forms; a plain one its text.
            QString text;
            QStringList forms;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") forms << xml.readElementText();
            }
            messages.last().translations = forms.isEmpty() ? QStringList{text} : forms;
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

}  // namespace catalogs
