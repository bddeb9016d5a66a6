#pragma once

#include <QString>
#include <QTranslator>

// Qt's own translations and a program's catalog, in the user's language, installed on the
// application object for as long as this lives. The language is QLocale()'s, as Qt reads it
// from the environment: LANGUAGE first (a list, the first one there is wins), then LC_ALL,
// LC_MESSAGES and LANG. A language with no catalog leaves the source texts.
class Translations {
public:
    // The catalog is read from NAME_LANGUAGE.qm in folder, a path relative to the program's
    // own folder (so that it is found beside an installed program and in the build tree
    // alike), or an absolute one.
    Translations(const QString& name, const QString& folder);

    // Where the catalog came from, empty when none fits the user's language.
    QString catalogFile() const { return m_catalog.filePath(); }
    QString qtFile() const { return m_qt.filePath(); }

    static QString catalogFolder(const QString& folder);

private:
    QTranslator m_qt;
    QTranslator m_catalog;
};
