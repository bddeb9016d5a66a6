#pragma once

#include <chrono>

// What a display server did when asked, before the application object connects, whether it
// takes a client.
enum class DisplayAnswer {
    Answers, // it answered
    Refuses, // nobody is there, or it turned the client away
    Silent,  // it took the connection and said nothing within the time given
};

// How long a display server is given to answer: 5 s, more on a machine loaded beyond its
// processors (times the load average per processor, at most four times), in whole seconds. A
// live server answers in milliseconds; a loaded machine may take a while to run it at all.
std::chrono::seconds displayAnswerTime();

// Whether the file descriptor has something to read (or has reached its end) before `deadline`.
bool readableBefore(int fd, std::chrono::steady_clock::time_point deadline);
