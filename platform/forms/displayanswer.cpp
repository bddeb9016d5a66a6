/*
 * Sizes the wait given to a display server, and waits within it using poll.
 */
#include "displayanswer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

std::chrono::seconds displayAnswerTime() {
    constexpr double kSeconds = 5;
    constexpr double kMostLoad = 4;
    double load = 0;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    double perProcessor = 1;
    // Load per processor is held to 1..4: a load of 10 on 2 processors gives 5, held to 4, so 20
    // s; without a load reading the wait stays 5 s.
    if (getloadavg(&load, 1) == 1 && processors > 0)
        perProcessor = std::clamp(load / double(processors), 1.0, kMostLoad);
    return std::chrono::seconds(long(std::ceil(kSeconds * perProcessor)));
}

bool readableBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wanted{fd, POLLIN, 0};
        const int ready = poll(&wanted, 1, int(std::max<long>(left.count(), 0)));
        if (ready > 0)
            return true;
        // On EINTR the call is repeated, with the time left worked out again from the deadline.
        // errno is only meaningful when poll returned -1, so a timeout is tested first.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}
