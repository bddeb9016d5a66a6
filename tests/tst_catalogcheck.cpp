// The check of translation catalogs before they are loaded: small catalogs made byte by byte,
// each with one fault (or none), the catalogs Qt installs and the program's own, and chains of
// dependencies in a folder of the test's own.
#include "catalogcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <random>
#include <utility>

namespace {

// Writes the low `bytes` bytes of value, most significant first. For example, be(0x1234, 2) gives
// 12 34 and be(1) gives 00 00 00 01; bits above the chosen width are dropped.
QByteArray be(quint32 value, int bytes = 4) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// Every catalog built here starts with these sixteen bytes. The rows "no magic" and "shorter than
// the magic" expect wellFormed to refuse data that starts otherwise or is shorter.
const QByteArray kMagic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

// A one-byte tag, the body's length as four big-endian bytes, then the body. field below lays out
// its bytes the same way and is used for the fields inside a record.
QByteArray section(quint8 tag, const QByteArray& body) {
    return char(tag) + be(quint32(body.size())) + body;
}
QByteArray field(quint8 tag, const QByteArray& body) {
    return char(tag) + be(quint32(body.size())) + body;
}
// Each UTF-16 unit as two big-endian bytes, so "ab" takes four bytes and a character outside the
// BMP takes eight.
QByteArray utf16(const QString& text) {
    QByteArray out;
    for (QChar c : text)
        out += be(c.unicode(), 2);
    return out;
}
// A record: its translation, source text and context, then its end.
QByteArray record(const QString& translation = QStringLiteral("Hallo")) {
    // record() is 39 bytes: 15 for the UTF-16 "Hallo" field, 10 for "Hello", 13 for "Greeting" and
    // 1 for the end. A second record placed after it therefore starts at offset 39.
    return field(3, utf16(translation)) + field(6, "Hello") + field(7, "Greeting") + char(1);
}
// Each entry is eight bytes: the fixed value 0x1234, then an offset into the messages body. Offset
// 0 is the first record.
QByteArray hashes(std::initializer_list<quint32> offsets) {
    QByteArray body;
    for (quint32 offset : offsets)
        body += be(0x1234) + be(offset);
    return section(0x42, body);
}
QByteArray messages(const QByteArray& body) {
    return section(0x69, body);
}
// Each name is preceded by its length in bytes, twice its UTF-16 units, so "qtbase_de" is preceded
// by 18.
QByteArray dependencies(const QStringList& names) {
    QByteArray body;
    for (const QString& name : names)
        body += be(quint32(name.size() * 2)) + utf16(name);
    return section(0x96, body);
}
// The smallest catalog the rows treat as sound: the magic, one hash entry at offset 0 and one
// record. That is 16 + 13 + 44 = 73 bytes.
QByteArray sound() {
    return kMagic + hashes({0}) + messages(record());
}

// The inverse of be for four bytes: reading be(0x1234) back at offset 0 gives 0x1234.
quint32 readBe(const QByteArray& data, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint8(data.at(at + i));
    return value;
}

// The context and source text of each message a sound catalog holds, read from its messages
// section, so that a damaged copy is asked for every text the real one translates.
QList<std::pair<QByteArray, QByteArray>> messagesOf(const QByteArray& data) {
    QList<std::pair<QByteArray, QByteArray>> found;
    qsizetype at = kMagic.size();
    // Fewer than five bytes left is too few for a tag and a length, so the walk ends there.
    while (at + 5 <= data.size()) {
        const quint8 tag = quint8(data.at(at));
        // The body starts after the five-byte header. The next section starts right after this
        // one's body, whatever its tag.
        const qsizetype length = readBe(data, at + 1), body = at + 5;
        if (tag == 0x69) {
            QByteArray context, source;
            for (qsizetype field = body; field < body + length;) {
                const quint8 kind = quint8(data.at(field++));
                if (kind == 1) { // the record's end
                    found.append({context, source});
                    continue;
                }
                if (kind == 5) { // four bytes of no interest
                    field += 4;
                    continue;
                }
                const quint32 size = readBe(data, field);
                field += 4;
                // A size of 0xFFFFFFFF marks a field with no bytes, as in the row "a translation
                // left untranslated", and the walk steps over nothing for it.
                const qsizetype taken = size == 0xFFFFFFFF ? 0 : qsizetype(size);
                if (kind == 6)
                    source = data.mid(field, taken);
                else if (kind == 7)
                    context = data.mid(field, taken);
                // The translation and every other kind are stepped over unread.
                field += taken;
            }
        }
        at = body + length;
    }
    return found;
}

} // namespace

class tst_catalogcheck : public QObject {
    Q_OBJECT

private slots:
    void wellFormed_data();
    void wellFormed();
    void installedCatalogs_data();
    void installedCatalogs();
    void dependencyChains_data();
    void dependencyChains();
    void damagedCopiesReadSafely_data();
    void damagedCopiesReadSafely();
};

void tst_catalogcheck::wellFormed_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("wellFormed");

    // The second record begins at offset 39, which the hash-entry rows below point at or just
    // miss.
    const QByteArray twoRecords = record() + record(QStringLiteral("Tag"));
    QTest::newRow("nothing but the magic") << kMagic << true;
    QTest::newRow("a record and its hash") << sound() << true;
    QTest::newRow("no magic") << QByteArray(sound()).replace(0, 1, "x") << false;
    QTest::newRow("shorter than the magic") << kMagic.left(10) << false;
    QTest::newRow("truncated") << sound().left(sound().size() - 3) << false;
    QTest::newRow("a section's length past the end")
        << kMagic + char(0x69) + be(100) + record() << false;
    QTest::newRow("a zero length ends the sections, as for Qt")
        << sound() + char(0x69) + be(0) + QByteArray(20, '\xff') << true;
    // The body is twelve bytes, which is not a whole number of eight-byte entries.
    QTest::newRow("hash entries not whole")
        << kMagic + section(0x42, be(1) + be(0) + be(2)) + messages(record()) << false;
    // Offset 0x40000000 lies far past the 78-byte body of two records.
    QTest::newRow("a hash entry past the messages")
        << kMagic + hashes({0, 0x40000000}) + messages(twoRecords) << false;
    // Offset 3 falls inside the first record's translation field.
    QTest::newRow("a hash entry inside a record")
        << kMagic + hashes({0, 3}) + messages(twoRecords) << false;
    QTest::newRow("a hash entry at the second record")
        << kMagic + hashes({0, quint32(record().size())}) + messages(twoRecords) << true;
    QTest::newRow("hashes with no messages") << kMagic + hashes({0}) << false;
    QTest::newRow("a record without its end")
        << kMagic + hashes({0}) + messages(record().chopped(1)) << false;
    QTest::newRow("a field past the messages")
        << kMagic + hashes({0}) + messages(char(6) + be(50) + "Hello" + char(1)) << false;
    QTest::newRow("a translation of odd length")
        << kMagic + hashes({0}) + messages(field(3, "abc") + char(1)) << false;
    QTest::newRow("a translation left untranslated")
        << kMagic + hashes({0}) + messages(char(3) + be(0xffffffff) + field(6, "Hi") + char(1))
        << true;
    // 0x80000000 is negative when read as a signed 32-bit number.
    QTest::newRow("a translation's length read as negative")
        << kMagic + hashes({0}) + messages(char(3) + be(0x80000000) + char(1)) << false;
    QTest::newRow("a field of no known kind")
        << kMagic + hashes({0}) + messages(field(2, "ab") + char(1)) << false;
    // Only two of the four bytes that kind 5 needs follow it.
    QTest::newRow("an unread field cut short")
        << kMagic + hashes({0}) + messages(char(5) + be(0, 2)) << false;
    QTest::newRow("contexts of one byte") << sound() + section(0x2f, "\x01") << false;
    QTest::newRow("contexts of no bucket") << sound() + section(0x2f, be(0, 2)) << false;
    QTest::newRow("a context bucket past the section")
        << sound() + section(0x2f, be(1, 2) + be(9, 2) + QByteArray(4, '\0')) << false;
    QTest::newRow("a context name past the section")
        << sound() + section(0x2f, be(1, 2) + be(1, 2) + QByteArray(2, '\0') + "\x09" + "Gr")
        << false;
    QTest::newRow("contexts as lrelease lays them out")
        << sound() + section(0x2f, be(2, 2) + be(1, 2) + be(0, 2) + QByteArray(2, '\0') + "\x08" +
                                       "Greeting" + QByteArray(1, '\0'))
        << true;
    QTest::newRow("numerus rules: n == 1") << sound() + section(0x88, "\x01\x01") << true;
    QTest::newRow("numerus rules: 2 <= n % 10 <= 4, or n == 1")
        << sound() + section(0x88, "\x14\x02\x04\xfe\x01\x01") << true;
    QTest::newRow("numerus rules: an operand missing")
        << sound() + section(0x88, "\x04\x02") << false;
    QTest::newRow("numerus rules: a dangling and")
        << sound() + section(0x88, "\x01\x01\xfd") << false;
    QTest::newRow("numerus rules: no operator")
        << sound() + section(0x88, QByteArray("\x00\x01", 2)) << false;
    QTest::newRow("a dependency") << sound() + dependencies({QStringLiteral("qtbase_de")}) << true;
    // A length of 3 is not a whole number of UTF-16 units.
    QTest::newRow("a dependency of odd length") << sound() + section(0x96, be(3) + "abc") << false;
    // The list declares 40 bytes, but only 4 follow.
    QTest::newRow("a dependency past its list")
        << sound() + section(0x96, be(40) + utf16(QStringLiteral("ab"))) << false;
}

void tst_catalogcheck::wellFormed() {
    QFETCH(QByteArray, data);
    QFETCH(bool, wellFormed);
    QCOMPARE(CatalogCheck::wellFormed(data), wellFormed);
}

// Every catalog of Qt's that the program may load (qt_LANG, which names the others as its
// dependencies, and qtbase_LANG) and the program's own pass, their dependencies too: the check
// refuses nothing that lrelease writes.
void tst_catalogcheck::installedCatalogs_data() {
    QTest::addColumn<QString>("file");
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QDir folders[] = {QDir(qt), QDir(QStringLiteral(TESSARO_BUILD_TRANSLATIONS))};
    for (const QDir& folder : folders)
        for (const QString& name :
             folder.entryList({QStringLiteral("qt_*.qm"), QStringLiteral("qtbase_*.qm"),
                               QStringLiteral("tessaro_*.qm")},
                              QDir::Files))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    // Without this check, a machine lacking Qt's translations would yield almost no rows and pass
    // unnoticed. More than 20 qtbase catalogs are required.
    QVERIFY2(QDir(qt).entryList({QStringLiteral("qtbase_*.qm")}).size() > 20,
             "Qt's translations are not installed");
}

void tst_catalogcheck::installedCatalogs() {
    QFETCH(QString, file);
    const std::optional<QByteArray> data = CatalogCheck::readCatalog(file);
    QVERIFY(data);
    QVERIFY(CatalogCheck::wellFormed(*data));
    // An empty string means no fault. The catalog's own folder is where its dependencies are
    // looked for.
    QCOMPARE(CatalogCheck::fault(file, *data, QFileInfo(file).path()), QString());
}

// Catalogs in a folder, each naming the ones after its colon ("a:b,c"); "!" for one damaged.
// The first is checked; the fault is the file named, or none.
void tst_catalogcheck::dependencyChains_data() {
    QTest::addColumn<QStringList>("catalogs");
    QTest::addColumn<QString>("fault");

    QTest::newRow("no dependency") << QStringList{"a:"} << QString();
    QTest::newRow("one that names itself") << QStringList{"a:a"} << "a";
    QTest::newRow("a loop of two") << QStringList{"a:b", "b:a"} << "b";
    QTest::newRow("a loop of three") << QStringList{"a:b", "b:c", "c:a"} << "c";
    QTest::newRow("a loop below a sound one") << QStringList{"a:b", "b:c", "c:b"} << "c";
    QTest::newRow("a missing dependency") << QStringList{"a:b"} << "a";
    QTest::newRow("a damaged dependency") << QStringList{"a:b", "b!"} << "b";
    QTest::newRow("two that name one, no loop")
        << QStringList{"a:b,c", "b:d", "c:d", "d:"} << QString();
    QTest::newRow("a dependency found by a shorter name, as Qt finds it")
        << QStringList{"a:b_de", "b:"} << QString();
    QStringList many{"b:"};
    // "a" names "b" 64 times, so checking "a" would take 65 loads.
    many.prepend(QStringLiteral("a:") + QStringList(64, QStringLiteral("b")).join(u','));
    QTest::newRow("more than 64 to load") << many << "a";
    QStringList doubling;
    // "a" to "g" each name the next letter twice and "h" names none. The loads double at each
    // level: 1 + 2 + 4 + … + 128 = 255.
    for (char c = 'a'; c < 'h'; ++c)
        doubling << QStringLiteral("%1:%2,%2").arg(QChar(c)).arg(QChar(c + 1));
    doubling << QStringLiteral("h:");
    QTest::newRow("each naming the next twice, 255 loads") << doubling << "a";
}

void tst_catalogcheck::dependencyChains() {
    QFETCH(QStringList, catalogs);
    QFETCH(QString, fault);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& catalog : catalogs) {
        // The name is the part before the first ':' or '!'. Both "a:b,c" and "a!" give "a".
        const QString name = catalog.section(QRegularExpression(QStringLiteral("[:!]")), 0, 0);
        QFile file(folder.filePath(name + QStringLiteral(".qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two bytes chopped off sound() cut its record's end and the last byte before it.
        if (catalog.endsWith(u'!'))
            file.write(sound().chopped(2));
        else
            file.write(sound() +
                       dependencies(catalog.section(u':', 1).split(u',', Qt::SkipEmptyParts)));
    }
    // The first entry's name is taken as its first character, so file names in these rows must be
    // single letters.
    const QString first = folder.filePath(catalogs.first().left(1) + QStringLiteral(".qm"));
    const std::optional<QByteArray> data = CatalogCheck::readCatalog(first);
    QVERIFY(data);
    // The expected fault is the full path of the named catalog in the temporary folder.
    QCOMPARE(CatalogCheck::fault(first, *data, folder.path()),
             fault.isEmpty() ? QString() : folder.filePath(fault + QStringLiteral(".qm")));
}

// Bytes replaced at random in real catalogs, the program's and Qt's: each copy that passes the
// check loads, and every text of the sound catalog is looked up in it, reading only the copy
// (the sanitizer build sees a read outside it). Without the check, some copies crash here.
void tst_catalogcheck::damagedCopiesReadSafely_data() {
    QTest::addColumn<QString>("file");
    const QDir ours(QStringLiteral(TESSARO_BUILD_TRANSLATIONS));
    for (const QString& name : ours.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << ours.filePath(name);
    const QString qtbase =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm");
    QVERIFY2(QFile::exists(qtbase), "Qt's translations are not installed");
    QTest::newRow("qtbase_de.qm") << qtbase;
}

void tst_catalogcheck::damagedCopiesReadSafely() {
    QFETCH(QString, file);
    // The catalog as read from disk, which every damaged copy starts from.
    const std::optional<QByteArray> sound = CatalogCheck::readCatalog(file);
    QVERIFY(sound);
    const auto texts = messagesOf(*sound);
    // A catalog with ten messages or fewer would give the lookups below too little to read.
    QVERIFY2(texts.size() > 10, qPrintable(QStringLiteral("%1 messages").arg(texts.size())));
    const QTemporaryDir nowhere; // where a damaged dependency name finds nothing
    // Enough to meet each kind of damage many times over; more made minutes under the sanitizers.
    constexpr unsigned kCopies = 150;
    int passed = 0;
    for (unsigned seed = 0; seed < kCopies; ++seed) {
        // Seeding with the copy's number makes each copy the same on every run, so a crash can be
        // traced to its seed.
        std::mt19937 chance(seed);
        QByteArray copy = *sound;
        // Between one and eight bytes are replaced in each copy.
        const int replaced = 1 + int(chance() % 8);
        for (int i = 0; i < replaced; ++i)
            copy[kMagic.size() + qsizetype(chance() % quint32(copy.size() - kMagic.size()))] =
                char(chance() % 256);
        const QString name = QStringLiteral("copy-%1.qm").arg(seed);
        // Only copies the check passes go on to the translator. Those it refuses are not loaded at
        // all.
        if (!CatalogCheck::fault(name, copy, nowhere.path()).isEmpty())
            continue;
        ++passed;
        QTranslator translator;
        // Loaded from memory with an empty folder, so dependency names in the copy find no files.
        // A copy the translator itself refuses is skipped.
        if (!translator.load(reinterpret_cast<const uchar*>(copy.constData()), int(copy.size()),
                             nowhere.path()))
            continue;
        // Only the reads matter here; the translations found are discarded.
        for (const auto& [context, source] : texts)
            (void)translator.translate(context.constData(), source.constData());
    }
    // The count is reported for information only, and no number is required to pass.
    qInfo("%s: %d of %u damaged copies passed the check and were read", qPrintable(file), passed,
          kCopies);
}

QTEST_GUILESS_MAIN(tst_catalogcheck)
#include "tst_catalogcheck.moc"
