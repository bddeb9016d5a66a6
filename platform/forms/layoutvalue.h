#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One value of a layout's property line: a number, a 'quoted string', an identifier or a [set].
struct LayoutValue {
    enum class Kind { Number, String, Identifier, Set };

    Kind kind = Kind::Number;
    std::int64_t number = 0;
    QString text;      // the string, or the identifier
    QStringList items; // the identifiers of a set
};

struct LayoutProperty {
    QString name;
    LayoutValue value;
    int line = 0;
};

// An `object Name: TClass ... end` block, with its properties and nested objects in file order.
struct LayoutObject {
    QString name;
    QString className;
    int line = 0;
    QList<LayoutProperty> properties;
    QList<LayoutObject> children;
};
