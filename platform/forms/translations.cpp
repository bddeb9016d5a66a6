#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Whether the messages' locale is the POSIX one (C, POSIX, or none set): there, as for gettext,
// LANGUAGE counts for nothing and the texts are the source's, which a script that sets LC_ALL=C
// counts on to read them, and which the plain ASCII of that locale can show.
bool posixMessages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX";
    }
    return true;
}

} // namespace

Translations::Translations(const QString& name, const QString& folder, const QLocale& locale) {
    // One language for the program's texts and Qt's alike, the first of the user's that the
    // program is translated into, so that a menu of both never mixes two languages (whose
    // mnemonics nobody has checked against each other). Where the program has none of the
    // user's languages, Qt's own texts still come in the first of them that Qt has. English,
    // the source, stops the search.
    if (locale == QLocale::system() && posixMessages())
        return;
    const QString catalogs = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder);
    const QString qtCatalogs = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool qtOnly = false; // Qt's texts loaded for a language the program lacks
    for (const QString& language : locale.uiLanguages()) {
        const QLocale candidate(language);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            break;
        if (m_catalog.load(candidate, name, QStringLiteral("_"), catalogs)) {
            QCoreApplication::installTranslator(&m_catalog);
            // A load discards what the translator held: Qt's texts of an earlier language too.
            if (m_qt.load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"), qtCatalogs))
                QCoreApplication::installTranslator(&m_qt);
            return;
        }
        if (!qtOnly)
            qtOnly =
                m_qt.load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"), qtCatalogs);
    }
    if (qtOnly)
        QCoreApplication::installTranslator(&m_qt);
}
