#pragma once

// How long a wait may take: a quiet machine's limit, scaled as the wait begins by how busy the
// machine is then, by the same rule as scripts/desktop.sh's wait_limit and tests/e2e/waitlimit.py:
// TESSARO_WAIT_SCALE where set, otherwise the one-minute load average per online processor,
// twice over, at least 1 and at most 10. A quiet machine fails a wait that will not end soon; a
// loaded one waits longer.
#include <QByteArray>
#include <QtGlobal>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

inline double waitScale() {
    const QByteArray forced = qgetenv("TESSARO_WAIT_SCALE");
    if (!forced.isEmpty()) {
        bool ok = false;
        const double scale = forced.toDouble(&ok);
        if (!ok || !(scale > 0))
            qFatal("TESSARO_WAIT_SCALE is '%s': a number above 0 scales every wait's limit",
                   forced.constData());
        return scale;
    }
    double load = 0;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    if (getloadavg(&load, 1) != 1 || processors < 1)
        return 1;
    return std::clamp(load / double(processors) * 2, 1.0, 10.0);
}

// The milliseconds a wait beginning now may take, for a limit of `quiet` on a quiet machine.
inline int waitLimit(int quiet) {
    return int(std::ceil(quiet * waitScale()));
}

// Qt's own waits with their default limits, scaled: QTRY_* wait 5 s unless told otherwise.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, waitLimit(5000))
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, waitLimit(5000))
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, waitLimit(5000))
