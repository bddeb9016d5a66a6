#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

Translations::Translations(const QString& name, const QString& folder, const QLocale& locale) {
    // One language for the program's texts and Qt's alike, the first of the user's that the
    // program is translated into, so that a menu of both never mixes two languages (whose
    // mnemonics nobody has checked against each other). English, the source, stops the search.
    const QString catalogs = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder);
    for (const QString& language : locale.uiLanguages()) {
        const QLocale candidate(language);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            return;
        if (!m_catalog.load(candidate, name, QStringLiteral("_"), catalogs))
            continue;
        QCoreApplication::installTranslator(&m_catalog);
        if (m_qt.load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}
