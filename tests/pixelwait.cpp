// Waits until a rectangle of the X screen shows one color at its four corners and its centre,
// as tests/e2e/lib.sh's box_shows looks, but reading only that rectangle, every 2 ms, so that a
// test can say within a few milliseconds when something it did showed on the screen.
//   pixelwait X Y WIDTH HEIGHT [!]RRGGBB SECONDS
// Ends 0 once the color is there (with !, once it is no longer there at all five), printing the
// seconds it waited; ends 1 after SECONDS printing what the five points showed last.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// The bits a pixel takes in an image of the depth given.
int bitsPerPixel(const xcb_setup_t* setup, uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: pixelwait X Y WIDTH HEIGHT [!]RRGGBB SECONDS\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    const bool away = argv[5][0] == '!';
    const unsigned long wanted = std::strtoul(argv[5] + (away ? 1 : 0), nullptr, 16);
    const auto limit = std::chrono::duration<double>(std::atof(argv[6]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) || width < 1 || height < 1) {
        std::fprintf(stderr, "pixelwait: no X display, or an empty rectangle\n");
        return 2;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (bitsPerPixel(setup, screen->root_depth) != 32) {
        std::fprintf(stderr, "pixelwait: the screen's pixels are not 32 bits\n");
        return 2;
    }
    const int points[5][2] = {
        {0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}, {width / 2, height / 2}};
    const auto start = std::chrono::steady_clock::now();
    std::string seen;
    for (;;) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(x),
                          int16_t(y), uint16_t(width), uint16_t(height), ~0u),
            nullptr);
        bool all = image != nullptr;
        seen.clear();
        if (image) {
            const uint8_t* data = xcb_get_image_data(image);
            for (const auto& point : points) {
                // 32 bits a pixel, blue first.
                const uint8_t* pixel = data + (std::size_t(point[1]) * width + point[0]) * 4;
                const unsigned long color = (pixel[2] << 16) | (pixel[1] << 8) | pixel[0];
                char text[8];
                std::snprintf(text, sizeof text, " %06lX", color);
                seen += text;
                all = all && color == wanted;
            }
            std::free(image);
        }
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        if (image && all != away) {
            std::printf("%.3f\n", waited.count());
            return 0;
        }
        if (waited > limit) {
            std::printf("after %.1f s the rectangle shows%s\n", waited.count(), seen.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
