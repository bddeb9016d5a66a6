"""How long a wait may take: a quiet machine's limit, scaled as the wait begins by how busy the
machine is then, by the same rule as scripts/desktop.sh's wait_limit and tests/waitlimit.h:
TESSARO_WAIT_SCALE where set, otherwise the one-minute load average per online processor, twice
over, at least 1 and at most 10."""

import os

CAP = 10.0


def scale():
    forced = os.environ.get("TESSARO_WAIT_SCALE", "")
    if forced:
        value = float(forced)
        if value <= 0:
            raise ValueError("TESSARO_WAIT_SCALE is '%s': a number above 0" % forced)
        return value
    return min(CAP, max(1.0, os.getloadavg()[0] / os.sysconf("SC_NPROCESSORS_ONLN") * 2))


def limit(seconds):
    """The seconds a wait beginning now may take, for a limit of SECONDS on a quiet machine."""
    return seconds * scale()
