// What the screen shows, for the real-desktop test: `grab X Y W H` prints a
// hash of the pixels of that rectangle of the screen, so that two grabs tell
// whether the picture there changed. Exits 1 if the screen cannot be read.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: grab X Y W H\n");
        return 2;
    }
    const auto x = int16_t(std::atoi(argv[1])), y = int16_t(std::atoi(argv[2]));
    const auto w = uint16_t(std::atoi(argv[3])), h = uint16_t(std::atoi(argv[4]));

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_image_reply_t *image =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, w, h, ~0u), nullptr);
    if (!image)
        return 1;

    // FNV-1a over the raw pixels.
    uint64_t hash = 14695981039346656037ull;
    const uint8_t *data = xcb_get_image_data(image);
    for (int i = 0, n = xcb_get_image_data_length(image); i < n; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    std::free(image);
    xcb_disconnect(c);
    return 0;
}
