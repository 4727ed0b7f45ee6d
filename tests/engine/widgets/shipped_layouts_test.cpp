/*
 * Builds each shipped layout and component from the package and checks that none throws and that
 * the director noted no asset problems.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/director.h"
#include "engine/widgets/layout_description.h"
#include "engine/widgets/layout_loader.h"
#include "platform/files.h"

namespace qz::engine {
namespace {

namespace files = platform::files;

TEST(ShippedLayoutsTest, EveryLayoutAndComponentBuildsAndFindsItsImages) {
    // The director must exist before the layouts are built, as it gathers the problems read at the
    // end.
    const Director director(
        [](const std::string& path) { return files::findAsset(path).value_or(""); });
    const std::filesystem::path assets = files::packagePath();
    int built = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "layouts")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "styles.json")
            continue;
        const std::string path = entry.path().lexically_relative(assets);
        const std::string json = readLayoutFile(path);
        const bool isComponent = path.starts_with("layouts/components/");
        // A component file cannot stand alone, so it is declared and used inside a small wrapper
        // layout.
        EXPECT_NO_THROW(buildLayout(
            isComponent ? R"({"Sample": "sample", "components": {"Sample": )" + json + "}}" : json,
            path));
        ++built;
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(built, 0);
    EXPECT_THAT(director.assetProblems(), testing::IsEmpty());
}

} // namespace
} // namespace qz::engine
