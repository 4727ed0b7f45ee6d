/*
 * Checks asset lookup over two folders in a temporary directory: the earlier search path hides a
 * file of the same name in the later one.
 */
#include "platform/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qz::platform {
namespace {

TEST(Files, TheFirstSearchPathWinsAndNoAssetPathLeavesIt) {
    const test::TempDir root;
    ASSERT_TRUE(files::writeFile(root / "patch/ui/a.txt", "patched"));
    files::writeFile(root / "package/ui/a.txt", "shipped");
    files::writeFile(root / "package/b.txt", "only shipped");
    // From patch, ui/../../secret resolves to this existing file, so nullopt cannot mean that it
    // is missing.
    files::writeFile(root / "secret", "secret");
    files::setSearchPaths({root / "patch", root / "package"});

    EXPECT_EQ(files::readAsset("ui/a.txt"), "patched");
    EXPECT_EQ(files::readAsset("b.txt"), "only shipped");
    for (const std::string& path :
         std::vector<std::string>{"", "ui", "../secret", "ui/../../secret", root / "secret"})
        EXPECT_EQ(files::readAsset(path), std::nullopt) << path;
    files::resetPaths();
}

} // namespace
} // namespace qz::platform
