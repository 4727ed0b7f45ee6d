/*
 * Finds the size of an image and the insets stored with it, without decoding the pixels of a PNG.
 * The first bytes of the file decide the way, not its name: a PNG is walked chunk by chunk until
 * its pixels begin, and the rest is loaded as a Bitmap and has no insets. Both ways end in the
 * same check of the sides.
 */
#include "engine/image_header.h"

#include "engine/bitmap.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qz::engine {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The sv suffix keeps the zero byte that ends the keyword in a tEXt chunk. Without it, a longer
// keyword that starts with "insets" would match too.
constexpr std::string_view kInsetsKeyword = "insets\0"sv;
constexpr std::uint32_t kLongestReadChunk = 256;
constexpr std::uint32_t kChecksumBytes = 4;
constexpr float kLongestSide = 4096;

// The string has count bytes even after a short read, with zeros at its end, so only the state of
// the stream tells that data ran out.
std::string readBytes(std::istream& in, std::size_t count) {
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Insets parseInsets(const std::string& text, Size size) {
    Insets insets;
    std::istringstream in(text);
    in >> insets.left >> insets.top >> insets.right >> insets.bottom;
    // Insets may meet but not overlap: "10 20 30 40" just fits an image of 40 by 60.
    const bool fits =
        insets.left + insets.right <= size.width && insets.top + insets.bottom <= size.height;
    if (!in || !fits || text.find('-') != std::string::npos)
        throw std::runtime_error("the insets \"" + text + "\" do not fit the image");
    return insets;
}

ImageHeader readPngChunks(std::istream& in) {
    ImageHeader header;
    for (;;) {
        const std::uint32_t length = bigEndian(readBytes(in, 4));
        const std::string type = readBytes(in, 4);
        if (!in)
            throw std::runtime_error("the PNG ends before its pixels");
        if (type == "IDAT")
            return header;

        const std::string data = readBytes(in, std::min(length, kLongestReadChunk));
        // A chunk of 1000 bytes has 256 read and 744 + 4 skipped, which lands on the next length.
        // The checksum is not compared.
        in.seekg(static_cast<std::streamoff>(length - data.size() + kChecksumBytes), std::ios::cur);
        if (type == "IHDR" && data.size() >= 8)
            header.size = {bigEndian(data), bigEndian(data.substr(4))};
        else if (type == "tEXt" && data.starts_with(kInsetsKeyword))
            header.insets = parseInsets(data.substr(kInsetsKeyword.size()), header.size);
    }
}

} // namespace

ImageHeader readImageHeader(const std::string& file) {
    ImageHeader header;
    std::ifstream in(file, std::ios::binary);
    if (readBytes(in, kPngSignature.size()) == kPngSignature) {
        header = readPngChunks(in);
    } else {
        const Bitmap bitmap = Bitmap::load(file);
        header.size = {bitmap.width, bitmap.height};
    }
    if (header.size.empty() || header.size.width > kLongestSide ||
        header.size.height > kLongestSide)
        throw std::runtime_error("the sides of an image must be from 1 to 4096 pixels");
    return header;
}

} // namespace qz::engine
