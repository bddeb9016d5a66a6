/*
 * Each reader checks the value's kind with expect and returns the matching field, or throws
 * through fail with the property's name and line; toBool reads an identifier, so only True and
 * False pass.
 */
#include "valuereader.h"

#include <limits>

const LayoutValue& ValueReader::expect(LayoutValue::Kind kind, const char* what) const {
    if (m_property.value.kind != kind)
        fail(QStringLiteral("%1 needs %2").arg(m_property.name, QLatin1String(what)));
    return m_property.value;
}

int ValueReader::toInt() const {
    const auto number = expect(LayoutValue::Kind::Number, "a number").number;
    // The range is checked before the cast, so a number beyond int, such as 3000000000, fails
    // instead of being converted.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(QStringLiteral("%1 is out of range").arg(m_property.name));
    return int(number);
}

bool ValueReader::toBool() const {
    return toEnum<bool>({{"True", true}, {"False", false}});
}

QString ValueReader::toString() const {
    return expect(LayoutValue::Kind::String, "a 'string'").text;
}

QString ValueReader::toIdentifier() const {
    return expect(LayoutValue::Kind::Identifier, "a name").text;
}

QStringList ValueReader::toSet() const {
    return expect(LayoutValue::Kind::Set, "a [set]").items;
}
