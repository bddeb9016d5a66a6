// Start-up of the real program beside a bare Qt window, in one run on the current X display:
// for each start, the time from exec to the window being mapped, the time until the color box
// shows white on the screen, and the resident memory at that moment.
//
//   bench_startup PROGRAM BASELINE [STARTS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What one start measured: the milliseconds from fork until the window is found viewable, and
// until the box reads white, and the child's resident memory at that moment.
struct Start {
    double mappedMs;
    double whiteMs;
    double residentMb;
};

// Depth-first search under parent for a viewable window whose WM_NAME equals title. A child's
// subtree is searched only when the child itself does not match, and the loop stops at the first
// match. Because it recurses, it finds the window below any frame a window manager puts around it.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& title) {
    Window root, ignored, *children = nullptr;
    unsigned count = 0;
    // A failed query counts as no match.
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable)
                    found = children[i];
            }
            XFree(name);
        }
        if (!found)
            found = findWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// Reads the pixel at (84, 76) of the window, which is 40 + 44 and 32 + 44 for a box of 89. It
// reads from the root window, so it sees what is on the screen. Only the low 24 bits are compared.
bool boxIsWhite(Display* display, Window window) {
    // The middle of the color box, which both windows place at (40, 32) with a size of 89.
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 84, 76, &x, &y, &child);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == 0xFFFFFF;
}

// VmRSS is given in kB, and dividing by 1024 gives MB. A process whose status cannot be read gives
// 0.
double residentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Times one start. It forks, runs the program with no arguments, and polls every 250 µs for up to
// 10 s, first for the window and then for the white box. It answers nothing when the box does not
// turn white in time. The child is ended and reaped either way.
std::optional<Start> startOnce(Display* display, const char* program, const std::string& title) {
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, nullptr);
        // Reached only where execl failed. _exit skips the atexit handlers and the stdio buffers
        // that the child inherited from the parent.
        _exit(127);
    }
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    };
    std::optional<Start> result;
    std::optional<Window> window;
    double mapped = 0;
    while (since() < 10000) {
        if (!window) {
            window = findWindow(display, DefaultRootWindow(display), title);
            if (window)
                mapped = since();
        }
        if (window && boxIsWhite(display, *window)) {
            result = Start{mapped, since(), residentMb(pid)};
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Waits until the server has handled every request sent so far.
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the window go
    return result;
}

struct Summary {
    double median, min, max;
};

// Sorts a copy. With an odd count the median is the middle value; with an even count it is the
// mean of the two middle values, so {4, 1, 3, 2} gives 2.5.
Summary summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE [STARTS]\n", argv[0]);
        return 2;
    }
    const int starts = argc > 3 ? std::atoi(argv[3]) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 1;
    }
    const struct {
        const char* program;
        const char* title;
    } subjects[] = {{argv[1], "Tessaro"}, {argv[2], "Baseline"}};
    std::vector<Start> runs[2];
    for (int i = 0; i < starts; ++i) {
        for (int s = 0; s < 2; ++s) { // interleaved, so that both see the same machine
            const auto start = startOnce(display, subjects[s].program, subjects[s].title);
            if (!start) {
                std::fprintf(stderr, "bench_startup: %s showed no white box\n",
                             subjects[s].program);
                return 1;
            }
            runs[s].push_back(*start);
        }
    }
    XCloseDisplay(display);

    std::printf("%d starts each, interleaved; %u cores\n", starts,
                std::thread::hardware_concurrency());
    std::printf("%-22s %-28s %-28s %s\n", "", "program median (min-max)",
                "baseline median (min-max)", "ratio");
    const struct {
        const char* name;
        // A pointer to the Start member this row reads, so one loop summarizes all three figures.
        double Start::*field;
        const char* unit;
    } figures[] = {{"exec to mapped", &Start::mappedMs, "ms"},
                   {"exec to white box", &Start::whiteMs, "ms"},
                   {"resident at white box", &Start::residentMb, "MB"}};
    for (const auto& figure : figures) {
        Summary s[2];
        for (int k = 0; k < 2; ++k) {
            std::vector<double> values;
            for (const Start& start : runs[k])
                values.push_back(start.*(figure.field));
            s[k] = summarize(values);
        }
        char program[64], baseline[64];
        std::snprintf(program, sizeof program, "%.1f %s (%.1f-%.1f)", s[0].median, figure.unit,
                      s[0].min, s[0].max);
        std::snprintf(baseline, sizeof baseline, "%.1f %s (%.1f-%.1f)", s[1].median, figure.unit,
                      s[1].min, s[1].max);
        // The ratio is the program's median over the baseline's, so a value above 1 means the
        // program is slower or larger.
        std::printf("%-22s %-28s %-28s %.3fx\n", figure.name, program, baseline,
                    s[0].median / s[1].median);
    }
    return 0;
}
