#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// Whether a Qt translation catalog (.qm) holds what QTranslator reads from it, before it is
// loaded. QTranslator trusts a catalog: it follows its lengths and offsets unchecked when a text
// is looked up, reading outside the file where one is wrong, and loads each catalog it names as
// a dependency anew, itself too, until the stack runs out. What it checks here is the file's
// structure as QTranslator reads it, not its texts: a catalog that passes may still translate
// badly, but looking texts up in it reads only the file.
namespace CatalogCheck {

// Larger than any catalog (Qt's biggest are a few hundred kilobytes); a file above it is taken
// for damaged rather than read at every start.
inline constexpr qsizetype kLargest = 64 * 1024 * 1024;
// How many catalogs one may bring in, itself and its dependencies, counting each time one is
// named, as QTranslator loads each mention anew.
inline constexpr int kMostLoaded = 64;

// Whether data is a catalog whose parts lie within it: the magic number; each tagged section
// within the data; the messages a run of records, each of known fields within the section and
// ending with its end mark; every hash entry pointing at a record's start; the contexts' hash
// table and the names it points at within their section; numerus rules that QTranslator can
// evaluate; the dependency list a run of whole strings. The dependencies themselves are not
// looked at.
bool wellFormed(QByteArrayView data);

// The catalogs data names as its dependencies, in order; nullopt when it is not well formed.
std::optional<QStringList> dependencies(QByteArrayView data);

// The file QTranslator loads for a dependency called name, relative to folder unless absolute:
// NAME.qm or NAME, then the same with the name cut at its last '_' or '.', and so on. Empty when
// there is none.
QString dependencyFile(const QString& name, const QString& folder);

// The file read at most kLargest bytes of it; nullopt when it cannot be read or is larger.
std::optional<QByteArray> readCatalog(const QString& file);

// Where the catalog file, which holds data, is damaged: empty when it is well formed, and so is
// each dependency it names in turn (found in folder, as QTranslator finds them), none of them
// names one that names it back, and they are at most kMostLoaded in all. Otherwise the file at
// fault: the one not well formed, the one that names a missing dependency or one that names it
// back, or the catalog itself when there are too many.
QString fault(const QString& file, QByteArrayView data, const QString& folder);

} // namespace CatalogCheck
