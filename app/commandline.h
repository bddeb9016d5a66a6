#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for.
struct CommandLine {
    enum class Action {
        Start,         // the main window, as with no options at all
        Pick,          // a color from the screen, printed (and copied) in a notation
        KeepClipboard, // in the background: text on the clipboard until another program takes it
        Print,         // `text` on stdout, and the program ends with status 0
        Fail,          // `text`, one line, on stderr, and the program ends with status 2
    };
    Action action = Action::Start;
    QString text;
    QString format; // Pick: the notation's name
    bool copy = false;
};

// Reads the program's arguments, its own path first. Qt's own options (-platform, -display,
// -style and the rest) are let through for the application object to take.
CommandLine parseCommandLine(const QStringList& arguments);

// A message with its control characters and line breaks written out (\x1b, \u2028), as the
// arguments or the environment it quotes may hold them: the line stays one line, and no
// terminal acts on it.
QString printableLine(const QString& message);
