#pragma once

#include <QString>

#include <cstdio>

// Descriptors 0 to 2 that whoever started the program left closed would go to the next file or
// socket it opens, the display's connection say, and what it prints would go there. Each is
// opened on /dev/null, against its use, so that reading standard input or writing the others
// still fails as it would have. Called first thing in main().
void occupyClosedStandardStreams();

// Writes text on stream and flushes it: empty where that worked, else why not.
QString writeText(std::FILE* stream, const QString& text);

// Prints what the program was asked for on stdout. Where that fails, says so in one line on
// stderr (where it can) and answers false: the caller ends with status 1.
bool printOutput(const QString& text);
