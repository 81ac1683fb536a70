#include "platform/gfx/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace gfx {

namespace {
constexpr int kRgbBytes = 3;
}

bool WritePng(const Surface& surface, const std::string& path) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(surface.width) * surface.height * kRgbBytes);
    for (size_t i = 0; i < surface.pixels.size(); ++i) {
        Colour c = surface.pixels[i];
        rgb[i * kRgbBytes] = static_cast<unsigned char>(RedOf(c));
        rgb[i * kRgbBytes + 1] = static_cast<unsigned char>(GreenOf(c));
        rgb[i * kRgbBytes + 2] = static_cast<unsigned char>(BlueOf(c));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        std::remove(path.c_str());
        return false;
    }
    return true;
}

std::optional<Surface> ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    png_color black{0, 0, 0};
    if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Surface s = MakeSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    for (size_t i = 0; i < s.pixels.size(); ++i)
        s.pixels[i] = Rgb(rgb[i * kRgbBytes], rgb[i * kRgbBytes + 1], rgb[i * kRgbBytes + 2]);
    return s;
}

}  // namespace gfx
