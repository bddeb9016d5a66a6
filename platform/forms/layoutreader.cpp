/*
 * Parses layout text line by line into one LayoutObject tree. Each line is trimmed, and blank
 * lines and lines starting with // are skipped. A line starting with 'object ' opens a nested
 * block, 'end' closes the current one, and any other line is a property. Line numbers are 1-based,
 * and every error throws LayoutError naming the file and the line.
 */
#include "layoutreader.h"

#include "layouterror.h"

namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Only ASCII letters, digits and '_' pass, because anything above 0x7F is rejected even where
// QChar calls it a letter. The first character must be a letter or '_', so Btn1 passes and 1Btn
// fails.
bool isIdentifier(QStringView word) {
    if (word.isEmpty() || !isNameStart(word.front()))
        return false;
    for (QChar c : word)
        if (!isNameChar(c) || c.unicode() > 0x7F)
            return false;
    return true;
}

// A property name: an identifier, or two joined by a dot (Font.Name).
bool isPropertyName(QStringView word) {
    // Only the first dot splits the name, so Font.Style.Bold fails: its right part, Style.Bold,
    // holds a dot, which is not a name character.
    const qsizetype dot = word.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return isIdentifier(word);
    return isIdentifier(word.left(dot)) && isIdentifier(word.mid(dot + 1));
}

class Reader {
public:
    // The text is split on newlines only; a carriage return before a newline is removed by the
    // trim in nextLine.
    Reader(const QString& text, const QString& fileName)
        : m_lines(text.split(QLatin1Char('\n'))), m_file(fileName) {}

    LayoutObject readRoot() {
        const auto [line, words] = nextLine();
        if (line == 0)
            fail(1, QStringLiteral("the layout is empty"));
        LayoutObject root = readObject(line, words);
        const auto [extra, rest] = nextLine();
        if (extra != 0)
            fail(extra, QStringLiteral("text after the last 'end'"));
        return root;
    }

private:
    struct Line {
        int number = 0; // 0 at the end of the text
        QString text;
    };

    // m_next is incremented before it is returned, so the line at index 0 is numbered 1.
    Line nextLine() {
        while (m_next < m_lines.size()) {
            const QString text = m_lines[m_next++].trimmed();
            if (!text.isEmpty() && !text.startsWith(QLatin1String("//")))
                return {int(m_next), text};
        }
        return {};
    }

    [[noreturn]] void fail(int line, const QString& message) const {
        throw LayoutError(m_file, line, message);
    }

    LayoutObject readObject(int line, const QString& header) {
        // object Name: TClass
        const qsizetype colon = header.indexOf(QLatin1Char(':'));
        // 7 is the length of 'object '. For 'object Button1: TButton' the colon is at 14, so the
        // name is the 7 characters starting at 7.
        const QStringView name =
            colon < 0 ? QStringView() : QStringView(header).mid(7, colon - 7).trimmed();
        const QStringView className =
            colon < 0 ? QStringView() : QStringView(header).mid(colon + 1).trimmed();
        if (!header.startsWith(QLatin1String("object ")) || !isIdentifier(name) ||
            !isIdentifier(className))
            fail(line, QStringLiteral("expected 'object Name: TClass', found '%1'").arg(header));
        LayoutObject object{name.toString(), className.toString(), line, {}, {}};
        for (;;) {
            const auto [number, text] = nextLine();
            // When the text runs out, the error reports the line of the unclosed object's header.
            if (number == 0)
                fail(line, QStringLiteral("object '%1' has no 'end'").arg(object.name));
            if (text == QLatin1String("end"))
                return object;
            if (text.startsWith(QLatin1String("object ")))
                object.children.append(readObject(number, text));
            else
                object.properties.append(readProperty(number, text));
        }
    }

    LayoutProperty readProperty(int line, const QString& text) {
        // The name ends at the first '=', so any later '=' stays in the value: Caption = 'a=b' has
        // the value 'a=b'. Without any '=', the check below fails.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        const QString name = text.left(equals).trimmed();
        const QString value = text.mid(equals + 1).trimmed();
        if (equals < 0 || !isPropertyName(name) || value.isEmpty())
            fail(line, QStringLiteral("expected 'Property = value', found '%1'").arg(text));
        return {name, readValue(line, value), line};
    }

    // The first character picks the kind: a quote gives a string and '[' gives a set. Otherwise an
    // identifier such as True stays an identifier, and anything else must be a whole number,
    // decimal or hex after '$'. So $FF gives 255, and a lone $ fails.
    LayoutValue readValue(int line, const QString& text) {
        LayoutValue value;
        if (text.startsWith(QLatin1Char('\''))) {
            value.kind = LayoutValue::Kind::String;
            value.text = readString(line, text);
        } else if (text.startsWith(QLatin1Char('['))) {
            if (!text.endsWith(QLatin1Char(']')))
                fail(line, QStringLiteral("a set must end with ']'"));
            value.kind = LayoutValue::Kind::Set;
            const QString inner = text.mid(1, text.size() - 2).trimmed();
            // [] gives an empty set, while an empty item, as in [a,,b], fails.
            if (!inner.isEmpty()) {
                for (const QString& item : inner.split(QLatin1Char(','))) {
                    const QString name = item.trimmed();
                    if (!isIdentifier(name))
                        fail(line, QStringLiteral("'%1' is not a name in a set").arg(name));
                    value.items.append(name);
                }
            }
        } else if (isIdentifier(text)) {
            value.kind = LayoutValue::Kind::Identifier;
            value.text = text;
        } else {
            bool ok = false;
            value.kind = LayoutValue::Kind::Number;
            value.number = text.startsWith(QLatin1Char('$')) ? text.mid(1).toLongLong(&ok, 16)
                                                             : text.toLongLong(&ok, 10);
            if (!ok)
                fail(line, QStringLiteral("'%1' is not a value").arg(text));
        }
        return value;
    }

    // A 'quoted string', where '' stands for one quote.
    QString readString(int line, const QString& text) {
        // Reading starts after the opening quote at index 0. For 'it''s', the doubled quote at 3
        // and 4 adds one quote and the final quote ends the string, giving it's.
        QString result;
        qsizetype i = 1;
        for (;;) {
            if (i >= text.size())
                fail(line, QStringLiteral("a string has no closing quote"));
            if (text[i] == QLatin1Char('\'')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                    result += QLatin1Char('\'');
                    i += 2;
                    continue;
                }
                // Anything after the closing quote, as in 'a'b, is an error.
                if (i + 1 != text.size())
                    fail(line, QStringLiteral("text after a closing quote"));
                return result;
            }
            result += text[i++];
        }
    }

    QStringList m_lines;
    QString m_file;
    qsizetype m_next = 0;
};

} // namespace

LayoutObject readLayout(const QString& text, const QString& fileName) {
    return Reader(text, fileName).readRoot();
}
