#include "catalogcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The sections' tags.
enum : std::uint8_t {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
};

// The fields of a message record, and the mark that ends it.
enum : std::uint8_t {
    kEnd = 1,
    kTranslation = 3,
    kObsolete = 5, // four bytes that nothing reads
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};
constexpr std::uint32_t kUntranslated = 0xffffffffu;

// The numerus rules' byte program: comparisons of the count with one or two operands, joined by
// "and" and "or", rules apart by "new rule".
enum : std::uint8_t {
    kOperatorMask = 0x07,
    kEqual = 0x01,
    kBetween = 0x04,
    kJoinedByAnd = 0xfd,
    kJoinedByOr = 0xfe,
    kNewRule = 0xff,
};

// One part of the catalog: where it starts in the data and how long it is.
struct Section {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Reads big-endian numbers from data, each only if it lies wholly before end.
class Reader {
public:
    Reader(QByteArrayView data, qsizetype at, qsizetype end) : m_data(data), m_at(at), m_end(end) {}

    qsizetype at() const { return m_at; }
    bool atEnd() const { return m_at >= m_end; }
    qsizetype left() const { return m_end - m_at; }

    std::optional<std::uint32_t> number(int bytes) {
        if (left() < bytes)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<std::uint8_t>(m_data[m_at++]);
        return value;
    }
    bool skip(std::uint32_t bytes) {
        if (static_cast<quint64>(left()) < bytes)
            return false;
        m_at += bytes;
        return true;
    }

private:
    QByteArrayView m_data;
    qsizetype m_at;
    qsizetype m_end;
};

// The sections as QTranslator reads them: from after the magic, a tag byte and a 32-bit length
// each, until a zero tag or length or fewer than six bytes are left. Nullopt when one runs past
// the data's end. A tag given twice keeps its last section, as QTranslator does; dependency
// lists are all kept.
struct Sections {
    Section contexts, hashes, messages, numerusRules;
    std::vector<Section> dependencies;
};

std::optional<Sections> readSections(QByteArrayView data) {
    if (data.size() < qsizetype(sizeof kMagic) ||
        std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    Sections sections;
    Reader reader(data, sizeof kMagic, data.size());
    while (reader.left() > 5) {
        const std::uint32_t tag = *reader.number(1);
        const std::uint32_t length = *reader.number(4);
        if (tag == 0 || length == 0)
            break;
        const Section section{reader.at(), qsizetype(length)};
        if (!reader.skip(length))
            return std::nullopt;
        switch (tag) {
        case kContexts:
            sections.contexts = section;
            break;
        case kHashes:
            sections.hashes = section;
            break;
        case kMessages:
            sections.messages = section;
            break;
        case kNumerusRules:
            sections.numerusRules = section;
            break;
        case kDependencies:
            sections.dependencies.push_back(section);
            break;
        default: // the language, the source language, and tags QTranslator skips
            break;
        }
    }
    return sections;
}

// Where each record of the messages starts, in order; nullopt when a record has a field of no
// known kind, runs past the section or lacks its end mark. A lookup reads a record field by field
// from where the hash table points, trusting each length: a translation of an odd or negative
// length, or a comment read for its first byte, must all lie within.
std::optional<std::vector<qsizetype>> recordStarts(QByteArrayView data, Section messages) {
    std::vector<qsizetype> starts;
    Reader reader(data, messages.start, messages.start + messages.length);
    while (!reader.atEnd()) {
        starts.push_back(reader.at());
        for (;;) {
            const std::optional<std::uint32_t> field = reader.number(1);
            if (!field)
                return std::nullopt;
            if (*field == kEnd)
                break;
            if (*field == kObsolete) {
                if (!reader.skip(4))
                    return std::nullopt;
                continue;
            }
            if (*field != kTranslation && *field != kSourceText && *field != kContext &&
                *field != kComment)
                return std::nullopt;
            const std::optional<std::uint32_t> length = reader.number(4);
            if (!length)
                return std::nullopt;
            // A translation is UTF-16, of an even length; all ones marks one left untranslated,
            // where QTranslator stops reading the record.
            if (*field == kTranslation && *length == kUntranslated)
                continue;
            if ((*field == kTranslation && (*length & 1) != 0) || !reader.skip(*length))
                return std::nullopt;
        }
    }
    return starts;
}

// Whether the hash table is whole entries of a hash and an offset, each at a record's start
// (starts count from the messages' own start, as the offsets do).
bool hashesPointAtRecords(QByteArrayView data, Section hashes,
                          const std::vector<qsizetype>& starts) {
    if (hashes.length % 8 != 0)
        return false;
    Reader reader(data, hashes.start, hashes.start + hashes.length);
    while (!reader.atEnd()) {
        reader.number(4); // the hash
        const qsizetype offset = *reader.number(4);
        if (!std::binary_search(starts.begin(), starts.end(), offset))
            return false;
    }
    return true;
}

// Whether the contexts' table lies within its section: its size (at least one bucket, as a
// context's hash is taken modulo it), a 16-bit offset a bucket, and for each bucket in use a run
// of names of a length byte each, ended by a zero length, in the section.
bool contextsWithin(QByteArrayView data, Section contexts) {
    if (contexts.length == 0)
        return true;
    const qsizetype end = contexts.start + contexts.length;
    Reader table(data, contexts.start, end);
    const std::optional<std::uint32_t> buckets = table.number(2);
    if (!buckets || *buckets == 0 || table.left() < qsizetype(*buckets) * 2)
        return false;
    const qsizetype names = contexts.start + 2 + qsizetype(*buckets) * 2;
    for (std::uint32_t bucket = 0; bucket < *buckets; ++bucket) {
        const std::uint32_t offset = *table.number(2);
        if (offset == 0)
            continue;
        Reader run(data, names + qsizetype(offset) * 2, end);
        if (run.left() <= 0)
            return false;
        for (;;) {
            const std::optional<std::uint32_t> length = run.number(1);
            if (!length || (*length != 0 && !run.skip(*length)))
                return false;
            if (*length == 0)
                break;
        }
    }
    return true;
}

// Whether the numerus rules are a program QTranslator can run to its end: comparisons of a known
// operator, each with its operands, joined by "and", "or" or "new rule", none left dangling.
bool numerusRulesRun(QByteArrayView data, Section rules) {
    if (rules.length == 0)
        return true;
    Reader reader(data, rules.start, rules.start + rules.length);
    for (;;) {
        const std::uint32_t comparison = *reader.number(1);
        const std::uint32_t op = comparison & kOperatorMask;
        if ((comparison & 0x80) != 0 || op < kEqual || op > kBetween)
            return false;
        if (!reader.skip(op == kBetween ? 2 : 1))
            return false;
        if (reader.atEnd())
            return true;
        const std::uint32_t join = *reader.number(1);
        if ((join != kJoinedByAnd && join != kJoinedByOr && join != kNewRule) || reader.atEnd())
            return false;
    }
}

// The names in the dependency lists, each a string as QDataStream writes one: a 32-bit length in
// bytes (all ones for a null string), then UTF-16, big-endian.
std::optional<QStringList> dependencyNames(QByteArrayView data, const std::vector<Section>& lists) {
    QStringList names;
    for (const Section& list : lists) {
        Reader reader(data, list.start, list.start + list.length);
        while (!reader.atEnd()) {
            const std::optional<std::uint32_t> bytes = reader.number(4);
            if (!bytes)
                return std::nullopt;
            if (*bytes == 0xffffffffu) {
                names << QString();
                continue;
            }
            if ((*bytes & 1) != 0 || static_cast<quint64>(reader.left()) < *bytes)
                return std::nullopt;
            QString name;
            for (std::uint32_t i = 0; i < *bytes / 2; ++i)
                name += QChar(char16_t(*reader.number(2)));
            names << name;
        }
    }
    return names;
}

std::optional<Sections> wellFormedSections(QByteArrayView data) {
    const std::optional<Sections> sections = readSections(data);
    if (!sections)
        return std::nullopt;
    const std::optional<std::vector<qsizetype>> starts = recordStarts(data, sections->messages);
    if (!starts)
        return std::nullopt;
    // Offsets count from the messages' start.
    std::vector<qsizetype> relative(starts->size());
    std::transform(starts->begin(), starts->end(), relative.begin(),
                   [&](qsizetype start) { return start - sections->messages.start; });
    if (!hashesPointAtRecords(data, sections->hashes, relative) ||
        !contextsWithin(data, sections->contexts) ||
        !numerusRulesRun(data, sections->numerusRules) ||
        !dependencyNames(data, sections->dependencies))
        return std::nullopt;
    return sections;
}

// Walks the dependencies depth first, each file read and checked once, keeping the files on the
// way down to find one that names its way back.
class DependencyWalk {
public:
    DependencyWalk(QString folder, QString top)
        : m_folder(std::move(folder)), m_top(std::move(top)) {}

    // The file at fault below file (whose data is given), or empty.
    QString fault(const QString& file, QByteArrayView data) {
        if (++m_loaded > CatalogCheck::kMostLoaded)
            return m_top;
        const std::optional<QStringList> names = CatalogCheck::dependencies(data);
        if (!names)
            return file;
        const QString self = QFileInfo(file).canonicalFilePath();
        m_down.push_back(self);
        for (const QString& name : *names) {
            const QString found = CatalogCheck::dependencyFile(name, m_folder);
            if (found.isEmpty() || std::find(m_down.begin(), m_down.end(),
                                             QFileInfo(found).canonicalFilePath()) != m_down.end())
                return file;
            const QByteArray* held = read(found);
            if (!held)
                return found;
            const QString below = fault(found, *held);
            if (!below.isEmpty())
                return below;
        }
        m_down.pop_back();
        return {};
    }

private:
    const QByteArray* read(const QString& file) {
        const QString key = QFileInfo(file).canonicalFilePath();
        auto held = m_read.find(key);
        if (held == m_read.end())
            held = m_read.insert(key, CatalogCheck::readCatalog(file));
        return held->has_value() ? &**held : nullptr;
    }

    QString m_folder;
    QString m_top;
    int m_loaded = 0;
    std::vector<QString> m_down;
    QHash<QString, std::optional<QByteArray>> m_read;
};

} // namespace

namespace CatalogCheck {

bool wellFormed(QByteArrayView data) {
    return wellFormedSections(data).has_value();
}

std::optional<QStringList> dependencies(QByteArrayView data) {
    const std::optional<Sections> sections = wellFormedSections(data);
    if (!sections)
        return std::nullopt;
    return dependencyNames(data, sections->dependencies);
}

QString dependencyFile(const QString& name, const QString& folder) {
    QString prefix;
    if (QFileInfo(name).isRelative() && !folder.isEmpty())
        prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const auto readable = [](const QString& file) {
        const QFileInfo info(file);
        return info.isFile() && info.isReadable();
    };
    QString stem = name;
    for (;;) {
        for (const QString& file : {prefix + stem + QStringLiteral(".qm"), prefix + stem})
            if (readable(file))
                return file;
        const qsizetype cut = std::max(stem.lastIndexOf(u'_'), stem.lastIndexOf(u'.'));
        if (cut <= 0)
            return {};
        stem.truncate(cut);
    }
}

std::optional<QByteArray> readCatalog(const QString& file) {
    QFile catalog(file);
    if (!catalog.open(QIODevice::ReadOnly) || catalog.size() > kLargest)
        return std::nullopt;
    QByteArray data = catalog.read(kLargest + 1);
    if (data.size() > kLargest || catalog.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

QString fault(const QString& file, QByteArrayView data, const QString& folder) {
    return DependencyWalk(folder, file).fault(file, data);
}

} // namespace CatalogCheck
