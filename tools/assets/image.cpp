/*
 * Turns image recipes into PNG files and lays finished PNGs out on a contact sheet. drawImage
 * settles the size, has a Composer run the template of each layer into one SVG document, lets
 * librsvg draw that onto a cairo canvas and encodes the pixels with libpng. Nested layers go
 * through the same path, each inside the groups of its parent and with its own prefix for ids. The
 * borders of a 9-slice image travel inside the PNG as a text chunk, added after encoding. Failures
 * are thrown as Error.
 */
#include "assets/image.h"

#include "core/digest.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace qz::assets {

namespace {

constexpr double kLargestSide = 4096;

// Each row weighs red, green and blue for one output channel, and the last row keeps alpha. White
// becomes .80 .80 .84, a slightly bluish grey. The enlarged region leaves room for shapes that
// reach beyond the layer's bounds, by half its width or height on each side.
constexpr std::string_view kGreyFilter =
    R"(<filter id="grey" x="-50%" y="-50%" width="200%" height="200%"><feColorMatrix )"
    R"(values=".24 .47 .09 0 0 .24 .47 .09 0 0 .25 .49 .1 0 0 0 0 0 1 0"/></filter>)";

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class Canvas {
public:
    Canvas(int width, int height)
        : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                   cairo_surface_destroy),
          mContext(cairo_create(mSurface.get()), cairo_destroy) {}

    cairo_t* context() const { return mContext.get(); }

    /// The picture as PNG, opaque ones without alpha. Rows go unfiltered: the game decodes each
    /// image at its first paint, and that is twice as fast as with filtered rows, for files
    /// hardly larger.
    std::string png() const {
        // Cairo may still hold pending drawing, which must reach the pixels before they are read
        // directly.
        cairo_surface_flush(mSurface.get());
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(cairo_image_surface_get_width(mSurface.get()));
        image.height = static_cast<png_uint_32>(cairo_image_surface_get_height(mSurface.get()));
        image.flags = PNG_IMAGE_FLAG_FAST;
        // This call also sets image.format, so it must come before the two write calls, which read
        // the pixels by that format.
        const std::vector<std::uint8_t> pixels = straightPixels(image.format);
        png_alloc_size_t size = 0;
        // With no buffer to fill, this asks for the size alone; the next call writes the bytes and
        // reports the length it used.
        if (png_image_write_get_memory_size(image, size, false, pixels.data(), 0, nullptr)) {
            std::string bytes(size, '\0');
            if (png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0,
                                          nullptr))
                return bytes.substr(0, size);
        }
        const std::string problem = image.message;
        png_image_free(&image);
        throw Error("cannot be written as PNG: " + problem);
    }

private:
    /// Cairo's premultiplied pixels as RGB when all are opaque, else as RGBA, rounded as cairo's
    /// own PNG writer rounds them.
    std::vector<std::uint8_t> straightPixels(png_uint_32& format) const {
        const int width = cairo_image_surface_get_width(mSurface.get());
        const int height = cairo_image_surface_get_height(mSurface.get());
        const int stride = cairo_image_surface_get_stride(mSurface.get());
        const unsigned char* data = cairo_image_surface_get_data(mSurface.get());
        const auto pixelAt = [&](int x, int y) {
            std::uint32_t pixel = 0;
            // Cairo keeps a pixel as one 32-bit number in native byte order, so reading it whole
            // lets the shifts below work on either endianness. Rows are stride bytes apart, which
            // may be more than width * 4.
            std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
            return pixel;
        };
        bool opaque = true;
        // Stops at the first pixel that is not fully opaque, since one is enough to need the alpha
        // channel.
        for (int y = 0; y < height && opaque; ++y) {
            for (int x = 0; x < width && opaque; ++x)
                opaque = pixelAt(x, y) >> 24 == 0xFF;
        }
        format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> pixels;
        pixels.reserve(static_cast<std::size_t>(width * height * (opaque ? 3 : 4)));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = pixelAt(x, y);
                const std::uint32_t alpha = pixel >> 24;
                for (const int shift : {16, 8, 0}) {
                    const std::uint32_t channel = pixel >> shift & 0xFF;
                    // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128
                    // gives (16320 + 64) / 128 = 128. A fully transparent pixel has no colour to
                    // recover and would divide by zero.
                    pixels.push_back(static_cast<std::uint8_t>(
                        alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha));
                }
                if (!opaque)
                    pixels.push_back(static_cast<std::uint8_t>(alpha));
            }
        }
        return pixels;
    }

    // Must stay declared before mContext, because members are initialised in this order and the
    // context is created from the surface.
    Surface mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
};

// Cairo pulls the bytes in pieces through the callback, which shortens the local view by what it
// has handed out. The loading ends before this returns, so the caller's bytes need not outlive the
// call.
Surface readPng(std::string_view bytes) {
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &bytes), cairo_surface_destroy};
}

/// Where and how a layer lies in its parent.
struct Placement {
    // Takes the placement options out of the layer, so this has to happen before the layer is
    // given to its template. Without a box, the layer gets the size of its parent.
    explicit Placement(Options& options)
        : centre(toPair(options.take("at").value_or("0,0"))),
          rotation(options.takeNumber("rotate", 0)), opacity(options.takeNumber("opacity", 1)),
          flip(options.take("flip").value_or("")), grey(options.takeNumber("grey", 0) != 0) {
        if (const auto text = options.take("box"))
            box = toPair(*text, 'x');
    }

    // SVG applies the transforms from right to left: the layer's centre moves to the origin, is
    // flipped and turned there, and then goes to its place measured from the parent's centre.
    // Positive y points up, hence the minus: in a 100x100 parent, "10,20" puts the centre at
    // 60,30. Two groups are opened, which the caller must close.
    std::string openGroups(Pair parent, Pair size) const {
        const auto pair = [](double x, double y) { return toText(x) + " " + toText(y); };
        return "<g opacity='" + toText(opacity) + (grey ? "' filter='url(#grey)" : "") +
               "'><g transform='translate(" +
               pair(parent.x / 2 + centre.x, parent.y / 2 - centre.y) + ") rotate(" +
               toText(rotation) + ") scale(" + pair(flip == "x" ? -1 : 1, flip == "y" ? -1 : 1) +
               ") translate(" + pair(-size.x / 2, -size.y / 2) + ")'>\n";
    }

    Pair centre;
    double rotation;
    double opacity;
    std::string flip;
    bool grey;
    std::optional<Pair> box;
};

/// Joins layers into one SVG document.
class Composer {
public:
    explicit Composer(const Templates& templates) : mTemplates(templates) {}

    // The template's lines and inner layers arrive through the callbacks in the order it produces
    // them, so the text in mBody nests as the layers do. The prefix is fixed before any inner
    // layer raises the count, so lines that follow an inner layer still get the prefix of their
    // own.
    void add(Layer layer, Pair parent) {
        const Placement placement(layer.options);
        const Pair size = placement.box.value_or(parent);
        const std::string prefix = "layer" + std::to_string(++mLayerCount) + "_";
        mBody += placement.openGroups(parent, size);
        mTemplates.run(layer, {{"w", toText(size.x)}, {"h", toText(size.y)}},
                       {[&](const std::string& line) { addLine(line, prefix); },
                        [&](Layer inner) { add(std::move(inner), size); }});
        mBody += "</g></g>\n";
    }

    // The filter is written once and shared by all grey layers. The sRGB setting makes its weights
    // apply to the colour values as written, where SVG would by default convert them to linear
    // light.
    std::string document(Pair size) const {
        return "<svg xmlns='http://www.w3.org/2000/svg' color-interpolation-filters='sRGB' "
               "width='" +
               toText(size.x) + "' height='" + toText(size.y) + "'>" + std::string(kGreyFilter) +
               mBody + "</svg>";
    }

private:
    // Keeps equal ids in different layers apart by renaming both definitions and references: with
    // the prefix "layer2_", url(#a) becomes url(#layer2_a). The forms with id and href are matched
    // with double quotes only. The group tags bypass this method, so their reference to the grey
    // filter stays intact.
    void addLine(std::string line, const std::string& idPrefix) {
        for (const std::string marker : {" id=\"", "url(#", "href=\"#"})
            replaceAll(line, marker, marker + idPrefix);
        mBody += line + "\n";
    }

    const Templates& mTemplates;
    std::string mBody;
    int mLayerCount = 0;
};

// The recipe's own size wins, then the box of the first layer, then the natural size of that
// layer's template.
Pair sizeOf(const ImageRecipe& recipe, const Templates& templates) {
    std::optional<Pair> size = recipe.size;
    if (!size) {
        // A copy, because reading the placement takes options out that the drawing still needs.
        Layer first = recipe.layers.front();
        const Placement placement(first.options);
        size = placement.box ? placement.box : templates.naturalSize(first);
    }
    if (!size)
        throw Error("this image needs a size");
    if (std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > kLargestSide)
        throw Error("the size is out of range");
    // The canvas needs whole pixels, and rounding up avoids cutting off a fraction: 20.2 becomes
    // 21. The limit is a whole number, so this cannot exceed it.
    return {std::ceil(size->x), std::ceil(size->y)};
}

std::string rasterise(const std::string& svg, Pair size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (handle && rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
        return canvas.png();
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw Error("bad SVG: " + message);
}

std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

/// Puts a text chunk right after the header of a PNG file.
void addText(std::string& png, const std::string& keyword, const std::string& text) {
    // A PNG starts with an 8-byte signature and the IHDR chunk, which takes 4 bytes of length, 4
    // of type, 13 of data and 4 of checksum: 8 + 25 = 33.
    constexpr std::size_t kHeaderEnd = 33;
    const std::string data = keyword + '\0' + text;
    const std::string chunk = "tEXt" + data;
    // The length counts the data alone, while the checksum covers the type and the data.
    png.insert(kHeaderEnd, bigEndian(data.size()) + chunk + bigEndian(core::crc32(chunk)));
}

/// "14" or "14,10,14,10" as four numbers between blanks.
std::string parseInsets(const std::string& text) {
    // One number serves all four sides, so "14" ends up as "14 14 14 14".
    Words sides = split(text, ',');
    if (sides.size() == 1)
        sides.assign(4, text);
    if (sides.size() != 4)
        throw Error("slice takes one number or four");
    for (std::string& side : sides)
        side = toText(toNumber(side));
    return join(sides, " ");
}

void drawCell(cairo_t* context, const SheetEntry& entry, double size) {
    const Surface image = readPng(entry.png);
    const double width = cairo_image_surface_get_width(image.get());
    const double height = cairo_image_surface_get_height(image.get());
    // Shrinks large images but never enlarges small ones; the 1.0 in the maximum prevents a
    // division by zero. A 200x100 image in a cell of 100 gets scale 0.5 and starts 25 below the
    // top.
    const double scale = std::min(1.0, size / std::max({width, height, 1.0}));
    cairo_set_source_rgb(context, 0.8, 0.8, 0.9);
    // The label is placed before the translation and scaling below, which would otherwise move and
    // shrink it too.
    cairo_move_to(context, 0, size + 11);
    cairo_show_text(context, entry.label.c_str());
    cairo_translate(context, std::floor((size - width * scale) / 2),
                    std::floor((size - height * scale) / 2));
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, image.get(), 0, 0);
    cairo_paint(context);
}

} // namespace

ImageRecipe parseImageRecipe(const Words& words) {
    // A first word that begins with a digit is read as the size, and the layers then start at the
    // second word.
    const bool sized = !words.empty() && words[0].find_first_of("0123456789") == 0;
    ImageRecipe recipe{.layers = parseLayers(words, sized ? 1 : 0)};
    if (sized)
        recipe.size = toPair(words[0], 'x');
    // The borders belong to the whole image although they are written on the first layer. Taking
    // them out here keeps the option from reaching that layer's template.
    if (const auto slice = recipe.layers.front().options.take("slice"))
        recipe.insets = parseInsets(*slice);
    return recipe;
}

std::string drawImage(const ImageRecipe& recipe, const Templates& templates) {
    const Pair size = sizeOf(recipe, templates);
    Composer composer(templates);
    for (const Layer& layer : recipe.layers)
        composer.add(layer, size);
    std::string png = rasterise(composer.document(size), size);
    if (!recipe.insets.empty())
        addText(png, "insets", recipe.insets);
    return png;
}

std::string drawSheet(const std::vector<SheetEntry>& entries, int cellSize) {
    constexpr int kSheetWidth = 1560;
    constexpr int kGap = 8;
    constexpr int kLabelHeight = 12;
    // Wide cells still get one column. With cells of 130 there are 1560 / 138 = 11 columns, and 25
    // entries need (25 + 10) / 11 = 3 rows.
    const int columns = std::max(1, kSheetWidth / (cellSize + kGap));
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    const int rowHeight = cellSize + kGap + kLabelHeight;
    const Canvas canvas(columns * (cellSize + kGap) + kGap, rows * rowHeight + kGap);
    cairo_t* context = canvas.context();
    cairo_set_source_rgb(context, 0.09, 0.09, 0.24);
    cairo_paint(context);
    int index = 0;
    for (const SheetEntry& entry : entries) {
        // drawCell shifts and scales the context, and the restore undoes that before the next
        // cell.
        cairo_save(context);
        cairo_translate(context, kGap + index % columns * (cellSize + kGap),
                        kGap + index / columns * rowHeight);
        drawCell(context, entry, cellSize);
        cairo_restore(context);
        ++index;
    }
    return canvas.png();
}

} // namespace qz::assets
