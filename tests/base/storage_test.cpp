/*
 * Checks what the key-value store keeps across a restart, where the account's password may be
 * written, and how damage is contained. A restart is played by dropping the modules and opening
 * the same file again, so whatever is read afterwards came from the disk or the keyring.
 */
#include "base/import.h"
#include "base/storage.h"
#include "core/digest.h"
#include "core/value_codec.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "support/log_capture.h"
#include "support/print_value.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

class Storage : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        dropModules();
        // The setting is global, so it is switched off for the tests that follow.
        platform::credentials::useKeyring(false);
    }

    void restart() {
        // Dropped first, because the calls below set up the new state.
        dropModules();
        platform::credentials::useKeyring(mKeyring);
        storage::setFile(mFile);
    }

    /// Whether the file holds the password, as it is or in the account's encoded record.
    bool fileHoldsPassword() const {
        // The record is stored in base64, where a search of the raw file would miss the password;
        // so the decoded text is searched as well. Needs an `account` to be stored.
        const std::string record = *core::base64Decode(*storage::getString("account"));
        return (*platform::files::readFile(mFile) + record).find("hunter2") != std::string::npos;
    }

    const test::TempDir mFolder;
    // Initialised from `mFolder`, which must therefore stay declared above it.
    const std::string mFile = mFolder / "storage.db";
    const Value mAccount = Value::table({{"userName", "ann"}, {"password", "hunter2"}});
    bool mKeyring = false;
    test::LogCapture mLog;
};

TEST_F(Storage, FalseSurvivesARestartAndIsNotAbsent) {
    // A switch that was never stored counts as on, so a stored false must not be mistaken for an
    // absent value.
    EXPECT_TRUE(storage::isOn("openSound"));
    storage::set("openSound", false);
    storage::set("gone", 1);
    storage::remove("gone");
    storage::setString("empty", "");
    restart();
    EXPECT_EQ(storage::get("openSound"), Value(false));
    EXPECT_FALSE(storage::isOn("openSound"));
    EXPECT_TRUE(storage::get("gone").isNil());
    // An empty string reads as nil, like a key that was removed.
    EXPECT_TRUE(storage::get("empty").isNil());
}

TEST_F(Storage, WithoutAKeyringThePasswordLastsForTheRunOnly) {
    storage::set("account", mAccount);
    // Within the run the password is still served, though the file does not hold it.
    EXPECT_EQ(storage::get("account")["password"], Value("hunter2"));
    EXPECT_EQ(storage::get("account"), mAccount);
    EXPECT_FALSE(fileHoldsPassword());
    restart();
    EXPECT_EQ(storage::get("account"), Value::table({{"userName", "ann"}}));
}

// Run by with_keyring.sh, which starts a keyring daemon of the test's own.
TEST_F(Storage, DISABLED_TheKeyringKeepsThePasswordAcrossRuns) {
    // `SetUp` has already opened the store without the keyring, so it has to be opened again.
    mKeyring = true;
    restart();
    storage::set("account", mAccount);
    restart();
    EXPECT_EQ(storage::get("account"), mAccount);
    EXPECT_FALSE(fileHoldsPassword());

    // Storing an account without a password must also clear the one kept in the keyring, or bob
    // would be given ann's.
    storage::set("account", Value::table({{"userName", "bob"}}));
    restart();
    EXPECT_FALSE(storage::get("account").has("password"));
    EXPECT_EQ(mLog.warnings(), 0);
}

TEST_F(Storage, ADamagedValueReadsAsAbsentAndTheOthersSurvive) {
    storage::set("auth", "123");
    storage::setString("notBase64", "!!");
    // Valid base64 around a record cut after 9 bytes, so the failure comes in decoding the value,
    // one stage later than for "!!".
    storage::setString("truncated", core::base64Encode(encodeValue(mAccount).substr(0, 9)));
    restart();
    EXPECT_TRUE(storage::get("notBase64").isNil());
    EXPECT_TRUE(storage::get("truncated").isNil());
    EXPECT_EQ(mLog.warnings("is damaged"), 2);
    EXPECT_EQ(storage::get("auth"), Value("123"));
}

TEST_F(Storage, ADamagedFileIsSetAsideAndWhatCanBeReadIsKept) {
    const std::string garbage(5000, 'x');
    platform::files::writeFile(mFile, garbage);
    EXPECT_TRUE(storage::get("auth").isNil());
    EXPECT_TRUE(storage::set("auth", "123"));
    // The unreadable file is kept byte for byte under another name, while a new one takes the
    // value.
    EXPECT_EQ(platform::files::readFile(mFile + ".damaged"), garbage);

    restart();
    std::string bytes = *platform::files::readFile(mFile);
    const std::size_t lastPage = bytes.size() - 4096; // the index of the keys
    // Overwrites the first 64 bytes of the last 4096-byte page and leaves the page that holds the
    // value intact, so "auth" can still be recovered.
    platform::files::writeFile(mFile, bytes.replace(lastPage, 64, 64, 'x'));
    EXPECT_EQ(storage::get("auth"), Value("123"));
    EXPECT_EQ(mLog.warnings("set aside"), 2);
    // The second damaged file must not replace the copy of the first.
    EXPECT_EQ(platform::files::readFile(mFile + ".damaged"), garbage);
}

} // namespace
} // namespace qz
