#pragma once

#include "tcolor.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <span>
#include <string>

struct CommandLine;

// A notation a picked color is printed in.
struct Notation {
    const char* name;
    std::u32string (*write)(TColor color);
};

std::span<const Notation> notations();
const Notation* findNotation(QStringView name);
QString writeColor(const Notation& notation, const QColor& color);

// Takes a color from the screen as the command line asks, prints it on stdout (and copies it),
// and answers the exit status: 0 for a color, 1 when the user gave up or picking failed (told
// in one line on stderr).
int runPick(int& argc, char** argv, const CommandLine& command);
