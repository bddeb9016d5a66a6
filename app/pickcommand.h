#pragma once

#include <QColor>
#include <QString>

#include <optional>

struct CommandLine;

// What a screen reader hears as a pick ends: the color picked, or copied, that picking was given
// up, or why it gave no color (failure) or the color could not be kept (problem).
QString pickOutcome(std::optional<QColor> picked, bool copy, const QString& failure,
                    const QString& problem = {});

// Takes a color from the screen as the command line asks, prints it on stdout (and copies it),
// and answers the exit status: 0 for a color, 1 when the user gave up or picking failed (told
// in one line on stderr). The caller has found the display, and for --copy chosen the platform
// (LastingClipboard::choosePlatform) before.
int runPick(int& argc, char** argv, const CommandLine& command);
