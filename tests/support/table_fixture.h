#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/import.h"
#include "core/format.h"
#include "core/gbk.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace qz::test {

/// A test that writes small data tables of its own and loads them through the real manifest.
class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        core::setConsoleLogging(false);
        platform::files::setSearchPaths({mDir.path()});
    }

    ~TableFixture() override {
        dropModules();
        platform::files::resetPaths();
        core::setConsoleLogging(true);
    }

    void writeBytes(const std::string& path, std::string_view bytes) const {
        ASSERT_TRUE(platform::files::writeFile(mDir / path, bytes));
    }

    void write(const std::string& path, std::string_view text) const {
        writeBytes(path, core::utf8ToGbk(text).value());
    }

    /// Writes "<loader>.csv" and lists it in the manifest, or replaces it if it is listed.
    void table(const std::string& keyName, const std::string& loader, std::string_view text,
               const std::string& checker = {}) {
        write(loader + ".csv", text);
        mManifest +=
            qz::format("%s,%s,%s.csv,%s,%s,TRUE\n", keyName, loader, loader, loader, checker);
        write(std::string(settings::kManifestPath), mManifest);
    }

    void forgetManifest() { mManifest = kManifestHeader; }

    static bool load() { return settings::init(true, "CL"); }

    LogCapture mLog;

private:
    static constexpr const char* kManifestHeader = "KeyName,Name,CsvName,Load,Check,CL\n";

    TempDir mDir;
    std::string mManifest = kManifestHeader;
};

} // namespace qz::test
