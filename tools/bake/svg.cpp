/*
 * Renders SVG text into PNG bytes with librsvg and cairo, for a single picture or for each named
 * text in the table that a script returns. Both go through SvgToPng, which draws on a cairo
 * surface, has ToImage convert that to an Image, and lets Bleed fill in colour round the edges
 * before encoding. Bleed has to follow ToImage, since it copies colours that are no longer
 * multiplied by alpha.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/assets/image.h"
#include "job.h"
#include "script.h"

namespace mirelo::bake {
namespace {

constexpr int kBleedPixels = 4;

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, decltype([](T* object) { kRelease(object); })>;

// The message is copied first because g_error_free releases its text as well.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Cairo's rows run from the top and are multiplied by alpha.
Image ToImage(cairo_surface_t* surface) {
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* from = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint8_t* to = &image.rgba[size_t(image.height - 1 - y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
            // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha, hence 2
            // - c. Adding half of alpha rounds the division: 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. Clear pixels have nothing to divide by and turn white.
            for (int c = 0; c < 3; ++c) to[c] = from[3] ? (from[2 - c] * 255 + from[3] / 2) / from[3] : 255;
            to[3] = from[3];
        }
    }
    return image;
}

/// Spreads colours into the clear pixels around them, so that filtering leaves no fringe.
void Bleed(Image& image) {
    const int count = image.width * image.height;
    std::vector<bool> colored(count);
    for (int i = 0; i < count; ++i) colored[i] = image.rgba[i * 4 + 3] > 0;
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // Looking at the flags from before the pass limits the spread to one pixel a pass; with
        // the live ones, colour would run on along the scan. Alpha stays 0.
        const std::vector<bool> before = colored;
        for (int i = 0; i < count; ++i) {
            for (const int from : {i - 1, i + 1, i - image.width, i + image.width}) {
                if (colored[i] || from < 0 || from >= count || !before[from]) continue;
                std::copy_n(&image.rgba[from * 4], 3, &image.rgba[i * 4]);
                colored[i] = true;
            }
        }
    }
}

std::string SvgToPng(const std::string& svg) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) Throw(error);
    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &area.width, &area.height) || area.width < 1 ||
        area.height < 1) {
        throw std::runtime_error("the picture needs a width and a height");
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(area.width), std::lround(area.height)));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &area, &error)) Throw(error);
    // ToImage reads the surface's memory directly, so cairo must finish any pending drawing first.
    cairo_surface_flush(surface.get());
    Image image = ToImage(surface.get());
    Bleed(image);
    return EncodePng(image);
}

void BakePicture(Job& job) {
    job.Write(job.PathWith(".png"), SvgToPng(job.Text()));
}

void BakePictureSet(Job& job) {
    Script script(job);
    const Value pictures = script.Run();
    for (const std::string& name : pictures.Keys()) {
        try {
            job.Write(job.Folder() + name + ".png", SvgToPng(pictures[name].String()));
        } catch (const std::exception& error) {
            // The picture's name is put in front, as one script can hold many.
            throw std::runtime_error(name + ": " + error.what());
        }
    }
}

const AddKind kPicture({"picture", 1, "", ".svg", BakePicture});
const AddKind kPictureSet({"pictures", 1, "", ".svg.lua", BakePictureSet});

}  // namespace
}  // namespace mirelo::bake
