// window_grab: what a person sees of a window on an X display, for the desktop
// window test. Read off the screen, not the window, so another window's pixels
// left in it show as they would to the eye.
//   window_grab grab WINDOW OUT.ppm    the window's area of the screen, as a binary PPM
//   window_grab same A.ppm B.ppm       the per cent of pixels equal in two pictures of one size
//   window_grab new REF.ppm PIC.ppm    the per mille of PIC's pixels in a colour REF never shows
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row from the top
};

int grab(unsigned long window, const std::string& out) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "window_grab: no display\n";
        return 1;
    }
    XWindowAttributes attributes;
    Window child;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        std::cerr << "window_grab: no window " << window << "\n";
        return 1;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, attributes.width, attributes.height, AllPlanes,
                              ZPixmap);
    if (!image) {
        std::cerr << "window_grab: the screen cannot be read\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << "P6\n" << image->width << " " << image->height << "\n255\n";
    for (int row = 0; row < image->height; ++row) {
        for (int column = 0; column < image->width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            const char rgb[3] = {char((pixel >> 16) & 0xff), char((pixel >> 8) & 0xff), char(pixel & 0xff)};
            file.write(rgb, 3);
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return file ? 0 : 1;
}

bool read(const std::string& path, Picture& picture) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int depth = 0;
    file >> magic >> picture.width >> picture.height >> depth;
    file.get();
    if (!file || magic != "P6" || depth != 255 || picture.width <= 0 || picture.height <= 0) {
        std::cerr << "window_grab: " << path << " is no picture of ours\n";
        return false;
    }
    std::vector<unsigned char> bytes(size_t(picture.width) * size_t(picture.height) * 3);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        std::cerr << "window_grab: " << path << " is cut short\n";
        return false;
    }
    picture.pixels.resize(bytes.size() / 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = uint32_t(bytes[i * 3]) << 16 | uint32_t(bytes[i * 3 + 1]) << 8 | bytes[i * 3 + 2];
    return true;
}

int same(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return 0;
    size_t equal = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) equal += a.pixels[i] == b.pixels[i];
    return int(equal * 100 / a.pixels.size());
}

int fresh(const Picture& reference, const Picture& picture) {
    const std::unordered_set<uint32_t> known(reference.pixels.begin(), reference.pixels.end());
    size_t unknown = 0;
    for (uint32_t pixel : picture.pixels) unknown += known.count(pixel) == 0;
    return int(unknown * 1000 / picture.pixels.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "grab") return grab(std::strtoul(argv[2], nullptr, 0), argv[3]);
    Picture a, b;
    if ((mode == "same" || mode == "new") && read(argv[2], a) && read(argv[3], b)) {
        std::cout << (mode == "same" ? same(a, b) : fresh(a, b)) << "\n";
        return 0;
    }
    if (mode != "same" && mode != "new")
        std::cerr << "usage: window_grab grab WINDOW OUT.ppm | same A.ppm B.ppm | new REF.ppm PIC.ppm\n";
    return 2;
}
