#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QString& name, const QString& folder) {
    const QLocale locale;
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    if (m_catalog.load(locale, name, QStringLiteral("_"), catalogFolder(folder)))
        QCoreApplication::installTranslator(&m_catalog);
}

QString Translations::catalogFolder(const QString& folder) {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder);
}
