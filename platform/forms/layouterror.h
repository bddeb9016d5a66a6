#pragma once

#include <QString>

#include <stdexcept>

// A layout that does not resolve: a file, a line and what is wrong there.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const QString& file, int line, const QString& message)
        : std::runtime_error(
              QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message).toStdString()),
          m_line(line), m_message(message) {}

    int line() const { return m_line; }
    const QString& message() const { return m_message; }

private:
    int m_line;
    QString m_message;
};
