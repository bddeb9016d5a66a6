#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Qt's own translations and a program's catalog, in the user's language, installed on the
// application object for as long as this lives. The user's languages are QLocale()'s, as Qt
// reads them from the environment: the list in LANGUAGE first, then LC_ALL, LC_MESSAGES or
// LANG. The first of them that the program has a catalog for is the one, for its texts and
// Qt's; with none before English, the program's texts stay in English, the source, and Qt's are
// in the first of the user's languages that Qt has, if any comes before English.
// Where the messages' locale is C or POSIX (or none is set), everything stays English, whatever
// LANGUAGE says, as with gettext.
// A catalog is checked before it is installed (CatalogCheck): where the program's is damaged,
// its texts and Qt's stay English; where Qt's is, Qt's do. Either says so in one line on stderr,
// once a process for each file.
class Translations {
    Q_DECLARE_TR_FUNCTIONS(Translations)

public:
    // The catalog is read from NAME_LANGUAGE.qm in folder, a path relative to the program's
    // own folder (so that it is found beside an installed program and in the build tree
    // alike), or an absolute one. Another locale than the user's is for tests.
    Translations(const QString& name, const QString& folder, const QLocale& locale = QLocale());

    // Where the catalog came from, empty when none fits the user's language or it is damaged.
    QString catalogFile() const { return m_catalog.file; }
    QString qtFile() const { return m_qt.file; }

    // The languages to look for catalogs in, from a locale's uiLanguages(): each once, in the
    // order given, up to the first English (the source) or unknown one.
    static QList<QLocale> searchOrder(const QStringList& uiLanguages);

private:
    // A translator with the checked bytes it reads, which must outlive it.
    struct Catalog {
        QByteArray data;
        QString file;
        QTranslator translator;
    };
    enum class Found { None, Loaded, Damaged };
    static Found load(Catalog& catalog, const QLocale& language, const QString& name,
                      const QString& folder);

    Catalog m_qt;
    Catalog m_catalog;
};
