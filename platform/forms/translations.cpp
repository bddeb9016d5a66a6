#include "translations.h"

#include "catalogcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSet>

#include <cstdio>
#include <set>
#include <tuple>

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

// The file of NAME's catalog for a language in folder, as QTranslator looks for one: each of the
// language's tags (de_DE, de) as it is and in lower case, then each cut at its last '_'.
QString findCatalog(const QLocale& language, const QString& name, const QString& folder) {
    const QDir dir(folder);
    const auto readable = [&](const QString& tag) {
        const QString file = dir.filePath(name + u'_' + tag + QStringLiteral(".qm"));
        const QFileInfo info(file);
        return info.isFile() && info.isReadable() ? file : QString();
    };
    QStringList tags;
    for (QString tag : language.uiLanguages()) {
        tag.replace(u'-', u'_');
        tags << tag;
        if (tag != tag.toLower())
            tags << tag.toLower();
    }
    for (const QString& tag : tags)
        if (const QString file = readable(tag); !file.isEmpty())
            return file;
    for (QString tag : tags)
        for (qsizetype cut = tag.lastIndexOf(u'_'); cut > 0; cut = tag.lastIndexOf(u'_')) {
            tag.truncate(cut);
            if (const QString file = readable(tag); !file.isEmpty())
                return file;
        }
    return {};
}

// Says once a process that file is damaged, whichever Translations finds it: the command line's
// and the window's each make one. In the program's language where its catalog is sound, in
// English where that is the damaged one.
void warnDamaged(const QString& file) {
    static QSet<QString> warned;
    if (warned.contains(file))
        return;
    warned.insert(file);
    const QString said =
        Translations::tr("the translation catalog %1 is damaged; its texts stay in English")
            .arg(QDir::toNativeSeparators(file));
    std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                 said.toLocal8Bit().constData());
}

} // namespace

QList<QLocale> Translations::searchOrder(const QStringList& uiLanguages) {
    // A long LANGUAGE repeats itself: each language is looked for once, its catalogs being
    // several files to look for.
    QList<QLocale> order;
    QSet<QString> seenTags;
    std::set<std::tuple<int, int, int>> seen;
    for (const QString& tag : uiLanguages) {
        if (seenTags.contains(tag))
            continue;
        seenTags.insert(tag);
        const QLocale language(tag);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        if (seen.emplace(language.language(), language.script(), language.territory()).second)
            order << language;
    }
    return order;
}

Translations::Found Translations::load(Catalog& catalog, const QLocale& language,
                                       const QString& name, const QString& folder) {
    catalog.file.clear();
    const QString file = findCatalog(language, name, folder);
    if (file.isEmpty())
        return Found::None;
    // The bytes checked are the bytes loaded: a file replaced in between cannot slip past.
    std::optional<QByteArray> data = CatalogCheck::readCatalog(file);
    QString fault = data ? CatalogCheck::fault(file, *data, folder) : file;
    if (fault.isEmpty() &&
        !catalog.translator.load(reinterpret_cast<const uchar*>(data->constData()),
                                 int(data->size()), folder))
        fault = file;
    if (!fault.isEmpty()) {
        warnDamaged(fault);
        return Found::Damaged;
    }
    catalog.data = std::move(*data);
    catalog.file = file;
    return Found::Loaded;
}

Translations::Translations(const QString& name, const QString& folder, const QLocale& locale) {
    // One language for the program's texts and Qt's alike, the first of the user's that the
    // program is translated into, so that a menu of both never mixes two languages (whose
    // mnemonics nobody has checked against each other). Where the program has none of the
    // user's languages, Qt's own texts still come in the first of them that Qt has. English,
    // the source, stops the search. A damaged catalog of the program's stops it too: its
    // texts, and so Qt's, stay English; a damaged one of Qt's leaves Qt's texts English, as
    // where Qt lacks the language.
    if (locale == QLocale::system() && posixMessages())
        return;
    const QString catalogs =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder));
    const QString qtCatalogs = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString qtName = QStringLiteral("qtbase");
    bool qtChosen = false; // Qt's texts found for a language the program lacks
    for (const QLocale& language : searchOrder(locale.uiLanguages())) {
        switch (load(m_catalog, language, name, catalogs)) {
        case Found::Damaged:
            return;
        case Found::Loaded:
            QCoreApplication::installTranslator(&m_catalog.translator);
            // A load discards what the translator held: Qt's texts of an earlier language too.
            if (load(m_qt, language, qtName, qtCatalogs) == Found::Loaded)
                QCoreApplication::installTranslator(&m_qt.translator);
            return;
        case Found::None:
            break;
        }
        if (!qtChosen)
            qtChosen = load(m_qt, language, qtName, qtCatalogs) != Found::None;
    }
    if (!m_qt.file.isEmpty())
        QCoreApplication::installTranslator(&m_qt.translator);
}
