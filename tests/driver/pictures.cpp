/*
 * Builds contact sheets by averaging screenshots down to half their size and pasting them into a
 * grid. Captions take the same path: each is drawn as a scene of its own, captured and halved,
 * which is why a window is needed. writeGallerySheets() collects the saved screenshots, cuts them
 * into pages and passes each page to contactSheet() and savePicture().
 */
#include "driver/pictures.h"

#include "core/format.h"
#include "engine/director.h"
#include "engine/label.h"

#include <algorithm>
#include <filesystem>

namespace qz::driver {
namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Color;

constexpr int kCaptionWidth = 320;
constexpr int kCaptionHeight = 24;
constexpr int kGap = 6;
constexpr int kColumns = 5;
// Two full rows. Only writeGallerySheets() splits by it; contactSheet() takes any number.
constexpr std::size_t kPicturesOnSheet = 2 * kColumns;

/// The mean of the four pixels that make one at half the size.
Color halved(const Bitmap& source, int x, int y) {
    int red = 0;
    int green = 0;
    int blue = 0;
    // Corners 0 to 3 are the offsets (0,0), (1,0), (0,1) and (1,1), so pixel (3,2) is the mean of
    // columns 6 and 7 in rows 4 and 5.
    for (int corner = 0; corner < 4; ++corner) {
        const Color pixel = source.at(2 * x + corner % 2, 2 * y + corner / 2);
        red += pixel.r;
        green += pixel.g;
        blue += pixel.b;
    }
    return {red / 4, green / 4, blue / 4};
}

// Width and height are those of the result, so the source must be at least twice as large.
void pasteHalved(const Bitmap& source, int width, int height, Bitmap& sheet, int left, int top) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sheet.at(left + x, top + y) = halved(source, x, y);
    }
}

/// A screenful with the text along its top edge.
Bitmap drawCaption(engine::Director& director, const std::string& text) {
    auto& label = director.runScene<engine::Node>().add<engine::Label>(text);
    label.setFontSize(30);
    label.setWraps(false);
    label.setBox({engine::kDesignSize.width, 0});
    // The strip that is kept is 24 pixels high after halving, so 48 before, and 24 below the top
    // edge is its middle.
    label.setPosition(engine::kDesignSize.width / 2, engine::kDesignSize.height - kCaptionHeight);
    return director.screenshot();
}

} // namespace

Bitmap contactSheet(const std::vector<Picture>& pictures) {
    const int count = static_cast<int>(pictures.size());
    // Screenshots of one window size; a larger window gets larger cells.
    int thumbWidth = kCaptionWidth;
    int thumbHeight = 0;
    for (const Picture& picture : pictures) {
        thumbWidth = std::max(thumbWidth, picture.bitmap.width / 2);
        thumbHeight = std::max(thumbHeight, picture.bitmap.height / 2);
    }
    const int cellWidth = thumbWidth + kGap;
    const int cellHeight = kCaptionHeight + thumbHeight + kGap;
    // Seven pictures make min(7, 5) = 5 columns and (7 + 4) / 5 = 2 rows.
    Bitmap sheet(std::min(count, kColumns) * cellWidth,
                 (count + kColumns - 1) / kColumns * cellHeight, {60, 60, 60});
    engine::Director director([](const std::string&) { return std::string(); });
    int cell = 0;
    for (const Picture& picture : pictures) {
        const int left = cell % kColumns * cellWidth;
        const int top = cell / kColumns * cellHeight;
        pasteHalved(drawCaption(director, picture.caption), kCaptionWidth, kCaptionHeight, sheet,
                    left, top);
        pasteHalved(picture.bitmap, picture.bitmap.width / 2, picture.bitmap.height / 2, sheet,
                    left, top + kCaptionHeight);
        ++cell;
    }
    return sheet;
}

void savePicture(const Bitmap& bitmap, const std::string& file) {
    // fs::absolute() gives a bare file name a parent folder too.
    fs::create_directories(fs::absolute(file).parent_path());
    bitmap.savePng(file);
}

std::vector<std::string> writeGallerySheets(const std::string& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // "home.png" is taken, but the stem of "home.failed.png" or "01.sheet.png" has an
        // extension itself, so failures and earlier sheets are left out.
        if (entry.path().extension() == ".png" && entry.path().stem().extension().empty())
            files.push_back(entry.path());
    }
    // The iterator promises no order; sorting keeps the pages the same from run to run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> sheets;
    std::vector<Picture> page;
    for (const fs::path& file : files) {
        page.push_back({fs::relative(file, folder).replace_extension(), Bitmap::load(file)});
        // A page is written when it is full or the files end: 23 files make pages of 10, 10 and 3.
        if (page.size() < kPicturesOnSheet && file != files.back())
            continue;
        sheets.push_back(format("%s/%02d.sheet.png", folder, sheets.size() + 1));
        savePicture(contactSheet(std::exchange(page, {})), sheets.back());
    }
    return sheets;
}

} // namespace qz::driver
