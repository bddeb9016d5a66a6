/*
 * Typed accessors over one parsed property: the scalar and set readers are defined out of line,
 * while the enum and flag readers are templates that map identifier names to values; all of them
 * throw LayoutError through fail.
 */
#pragma once

#include "layouterror.h"
#include "layoutvalue.h"

#include <initializer_list>
#include <utility>

// Reads one property's value as the type its setter wants, failing with the property's line.
// Knows no toolkit type: a color is read by readColor (colorvalue.h), beside the system colors.
class ValueReader {
public:
    // Keeps references, not copies, so the property and the file name must outlive the reader.
    ValueReader(const LayoutProperty& property, const QString& file)
        : m_property(property), m_file(file) {}

    int toInt() const;
    bool toBool() const;
    QString toString() const;
    QString toIdentifier() const;
    QStringList toSet() const;

    // The first matching name wins; an unknown identifier throws, so control never reaches the end
    // without a value.
    template <class T> T toEnum(std::initializer_list<std::pair<const char*, T>> names) const {
        const QString name = toIdentifier();
        for (const auto& [candidate, value] : names)
            if (name == QLatin1String(candidate))
                return value;
        fail(QStringLiteral("unknown value '%1' for %2").arg(name, m_property.name));
    }

    // Each set item must name a flag, and its value is ORed onto none; e.g. [A, B] with A=1 and
    // B=2 gives 3, and an empty set gives none.
    template <class T>
    T toFlags(std::initializer_list<std::pair<const char*, T>> names, T none = T()) const {
        T flags = none;
        for (const QString& item : toSet()) {
            bool known = false;
            for (const auto& [candidate, value] : names) {
                if (item == QLatin1String(candidate)) {
                    flags |= value;
                    known = true;
                }
            }
            if (!known)
                fail(QStringLiteral("unknown value '%1' in %2").arg(item, m_property.name));
        }
        return flags;
    }

    const LayoutProperty& property() const { return m_property; }

    [[noreturn]] void fail(const QString& message) const {
        throw LayoutError(m_file, m_property.line, message);
    }

private:
    const LayoutValue& expect(LayoutValue::Kind kind, const char* what) const;

    const LayoutProperty& m_property;
    const QString& m_file;
};
