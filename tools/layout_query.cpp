// Answers a script's questions about a stored layout, read by the reader the program builds its
// forms with, so that a script finds a control where the program puts it. Needs no display.
//
//   layout_query LAYOUT rect NAME              x y width height of the control in the form's
//                                              client area, its parents' Left and Top added
//   layout_query LAYOUT value OBJECT PROPERTY  the value as the layout writes it, numbers in
//                                              decimal
//
// What the layout lacks is one line on stderr naming the file, and status 1; a wrong command
// line is status 2.
#include "layouterror.h"
#include "layoutreader.h"
#include "valuereader.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace {

// What the layout lacks, or cannot give as asked: the whole message.
struct Missing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void missing(const QString& file, const QString& what) {
    throw Missing(QStringLiteral("%1 has no %2").arg(file, what).toStdString());
}

LayoutObject readLayoutFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Missing(
            QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return readLayout(QString::fromUtf8(file.readAll()), path);
}

// The object named and the objects that hold it, the form first; empty if there is none.
QList<const LayoutObject*> pathTo(const LayoutObject& object, const QString& name) {
    if (object.name == name)
        return {&object};
    for (const LayoutObject& child : object.children) {
        QList<const LayoutObject*> path = pathTo(child, name);
        if (!path.isEmpty()) {
            path.prepend(&object);
            return path;
        }
    }
    return {};
}

const LayoutObject& find(const LayoutObject& form, const QString& name, const QString& file) {
    const QList<const LayoutObject*> path = pathTo(form, name);
    if (path.isEmpty())
        missing(file, QStringLiteral("object %1").arg(name));
    return *path.last();
}

const LayoutProperty* findProperty(const LayoutObject& object, const QString& name) {
    for (const LayoutProperty& property : object.properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

// A number the object stores, read as the form reads it; an absent Left or Top is 0, as the form
// leaves it.
int number(const LayoutObject& object, const QString& name, const QString& file) {
    const LayoutProperty* property = findProperty(object, name);
    if (!property) {
        if (name == QLatin1String("Left") || name == QLatin1String("Top"))
            return 0;
        missing(file,
                QStringLiteral("%1 for %2, so no place in the window").arg(name, object.name));
    }
    return ValueReader(*property, file).toInt();
}

QString rect(const LayoutObject& form, const QString& name, const QString& file) {
    const QList<const LayoutObject*> path = pathTo(form, name);
    if (path.isEmpty())
        missing(file, QStringLiteral("control %1").arg(name));
    const LayoutObject& control = *path.last();
    const int width = number(control, QStringLiteral("Width"), file);
    const int height = number(control, QStringLiteral("Height"), file);
    // The form itself is placed on the screen, not in its client area: only what it holds adds.
    int x = 0, y = 0;
    for (const LayoutObject* object : path.mid(1)) {
        x += number(*object, QStringLiteral("Left"), file);
        y += number(*object, QStringLiteral("Top"), file);
    }
    return QStringLiteral("%1 %2 %3 %4").arg(x).arg(y).arg(width).arg(height);
}

// A value in the layout's own notation.
QString written(const LayoutValue& value) {
    switch (value.kind) {
    case LayoutValue::Kind::Number:
        return QString::number(value.number);
    case LayoutValue::Kind::String:
        return QLatin1Char('\'') +
               QString(value.text).replace(QLatin1Char('\''), QLatin1String("''")) +
               QLatin1Char('\'');
    case LayoutValue::Kind::Identifier:
        return value.text;
    case LayoutValue::Kind::Set:
        return QLatin1Char('[') + value.items.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    return {};
}

QString value(const LayoutObject& form, const QString& name, const QString& propertyName,
              const QString& file) {
    const LayoutProperty* property = findProperty(find(form, name, file), propertyName);
    if (!property)
        missing(file, QStringLiteral("%1.%2").arg(name, propertyName));
    return written(property->value);
}

int usage() {
    std::fputs("usage: layout_query LAYOUT rect NAME\n"
               "       layout_query LAYOUT value OBJECT PROPERTY\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const bool isRect = args.size() == 3 && args[1] == QLatin1String("rect");
    const bool isValue = args.size() == 4 && args[1] == QLatin1String("value");
    if (!isRect && !isValue)
        return usage();
    try {
        const QString& file = args[0];
        const LayoutObject form = readLayoutFile(file);
        const QString answer =
            isRect ? rect(form, args[2], file) : value(form, args[2], args[3], file);
        std::fputs(qUtf8Printable(answer + QLatin1Char('\n')), stdout);
    } catch (const std::runtime_error& error) {
        // Missing, or a LayoutError: the layout does not parse, or a value is not what it must be.
        std::fprintf(stderr, "layout_query: %s\n", error.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
