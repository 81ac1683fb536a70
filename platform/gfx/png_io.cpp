#include "platform/gfx/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/gfx/indexed_colours.h"

namespace gfx {

namespace {
constexpr int kRgbBytes = 3;
constexpr int kDeflateWindowBits = 12;   // a 4 KB window (zlib's largest: 32 KB)
constexpr int kDeflateMemoryLevel = 4;   // a 4096-entry hash table (zlib's default level 8: 32768)

// libpng's allocations, noting a failure: libpng reports it as any other error, and a picture
// not written for want of memory is the program's shortage, not the file's fault.
struct PngMemory {
    bool exhausted = false;
};

png_voidp AllocateForPng(png_structp png, png_alloc_size_t size) {
    void* block = std::malloc(size);
    if (block == nullptr) static_cast<PngMemory*>(png_get_mem_ptr(png))->exhausted = true;
    return block;
}

void FreeForPng(png_structp, png_voidp block) { std::free(block); }

// Writes the picture as an 8-bit PNG to an open file: indexed when `indexed` holds it, else
// from the surface's rows in RGB (libpng drops each pixel's unused fourth byte itself, so the
// rows need no copy of their own). Charts are flat areas of few colours: no row filter and the
// fastest deflate keep them small at a fraction of the cost of libpng's default search for the
// best filter of every row, and their repeats lie within a row or two, so a small deflate
// window and hash table find them as well as the largest ones (whose quarter megabyte would be
// mostly fresh memory). Only plain data lives in this frame, as libpng leaves it by longjmp on
// an error.
bool WritePicture(std::FILE* file, png_uint_32 width, png_uint_32 height, const Colour* pixels,
                  const IndexedColours* indexed, PngMemory* memory) {
    static_assert(sizeof(Colour) == 4 && RedOf(0x00030201u) == 1 && BlueOf(0x00030201u) == 3,
                  "a pixel's bytes in memory are red, green, blue and an unused one");
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr, memory,
                                                AllocateForPng, FreeForPng);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[kMaxIndexedColours];
    if (indexed) {
        for (std::size_t i = 0; i < indexed->palette.size(); ++i) {
            const Colour colour = indexed->palette[i];
            palette[i] = {static_cast<png_byte>(RedOf(colour)), static_cast<png_byte>(GreenOf(colour)),
                          static_cast<png_byte>(BlueOf(colour))};
        }
        png_set_PLTE(png, info, palette, static_cast<int>(indexed->palette.size()));
    }
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_window_bits(png, kDeflateWindowBits);
    png_set_compression_mem_level(png, kDeflateMemoryLevel);
    png_write_info(png, info);
    if (indexed) {
        for (png_uint_32 row = 0; row < height; ++row)
            png_write_row(png, indexed->indices.data() + static_cast<size_t>(row) * width);
    } else {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        for (png_uint_32 row = 0; row < height; ++row)
            png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(row) * width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WritePng(const Surface& surface, const std::string& path) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    // A chart of a few dozen colours is written indexed: a third of the bytes to compress.
    const std::optional<IndexedColours> indexed = IndexColours(surface.pixels);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    PngMemory memory;
    const bool written =
        WritePicture(file, static_cast<png_uint_32>(surface.width), static_cast<png_uint_32>(surface.height),
                     surface.pixels.data(), indexed ? &*indexed : nullptr, &memory);
    // A file that could not be written whole (a full disk shows at the close) is no picture.
    if (std::fclose(file) != 0 || !written) {
        std::remove(path.c_str());
        // Short of memory, as when the rows above could not be had.
        if (memory.exhausted) throw std::bad_alloc();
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
