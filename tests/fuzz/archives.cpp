// An update's archive is downloaded, so its unpacking and the step that installs it meet any bytes,
// cut or damaged archives, and names that point outside the folder or at links.
//
// The first byte chooses what the rest is. 0: the archive itself. 1: the entries of an archive
// that is made here, each "flags name\n contents" and ended by 0xFF; flag 1 makes the entry a
// link, flag 2 compresses it. 2 and 3: the same archive cut, or with a byte changed, where the
// second byte says. Each archive is unpacked, then installed by a step of the boot loader.
#include "app/update_step.h"
#include "core/log_sink.h"
#include "platform/unzipper.h"
#include "screens/boot/update_server.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qz;

constexpr int kMostPolls = 100000;

test::TempDir* root = nullptr;
test::UpdateServer* server = nullptr;
// The step installs only what is signed, so each archive is, under a key made at the start.
test::SigningKey* key = nullptr;

// Deep enough that a name which climbs out lands in the root, where the check below sees it.
fs::path unpacked() {
    return fs::path(root->path()) / "a/b/c/d/unpacked";
}
fs::path writable() {
    return fs::path(root->path()) / "a/b/c/d/writable";
}
fs::path archiveFile() {
    return fs::path(root->path()) / "archive.zip";
}

/// Entries that the library will not take, such as a second one of the same name, are left out.
std::string makeArchive(std::string_view description, int flavour, std::uint8_t where) {
    const fs::path file = fs::path(root->path()) / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        std::abort();
    std::vector<std::string> contents;
    contents.reserve(description.size());
    while (!description.empty()) {
        const std::string_view entry = description.substr(0, description.find('\xff'));
        description.remove_prefix(std::min(description.size(), entry.size() + 1));
        const std::uint8_t flags = entry.empty() ? 0 : entry[0];
        const std::string_view rest = entry.substr(entry.empty() ? 0 : 1);
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string name(rest.substr(0, end));
        const std::string& bytes =
            contents.emplace_back(rest.substr(std::min(end + 1, rest.size())));
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, index, flags & 2 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (flags & 1)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777U) << 16);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    std::string made = platform::files::readFile(file).value_or("");
    fs::remove(file);
    if (made.empty())
        return made;
    const std::size_t at = made.size() * where / 256;
    if (flavour == 2)
        made.resize(at);
    else if (flavour == 3)
        made[at] = static_cast<char>(made[at] ^ 0x5a);
    return made;
}

/// Everything below the root lies in `inside`, on the way to it, or is the archive; no links.
void expectConfinedTo(const fs::path& inside) {
    for (auto item = fs::recursive_directory_iterator(root->path());
         item != fs::recursive_directory_iterator(); ++item) {
        const fs::path path = item->path();
        if (item->is_symlink())
            std::abort();
        const auto [end, unused] =
            std::mismatch(inside.begin(), inside.end(), path.begin(), path.end());
        const bool isUnder = end == inside.end();
        const bool isOnTheWay =
            std::distance(path.begin(), path.end()) < std::distance(inside.begin(), inside.end()) &&
            std::equal(path.begin(), path.end(), inside.begin());
        if (!isUnder && !isOnTheWay && path != archiveFile() && path.filename() != "made.zip")
            std::abort();
    }
}

void unpack() {
    fs::remove_all(unpacked());
    fs::create_directories(unpacked());
    platform::Unzipper unzipper(archiveFile(), unpacked().string() + "/");
    using Status = platform::Unzipper::Status;
    Status status = Status::Running;
    for (int poll = 0; poll < kMostPolls && status == Status::Running; ++poll)
        status = unzipper.poll();
    if (status == Status::Running || unzipper.percent() < 0 || unzipper.percent() > 100)
        std::abort();
    expectConfinedTo(unpacked());
    if (status == Status::Unsafe && !fs::is_empty(unpacked()))
        std::abort();
    if (status == Status::Done)
        for (const std::string& file : unzipper.files())
            if (!fs::is_regular_file(fs::symlink_status(unpacked() / file)))
                std::abort();
    fs::remove_all(unpacked());
}

void install(const std::string& archive) {
    fs::remove_all(writable());
    platform::files::setWritablePath(writable().string() + "/");
    server->offer("/18.0.0-18.0.1.zip", archive);
    server->offer("/18.0.0-18.0.1.zip.sig", key->sign(archive));
    UpdateStep step({server->packageUrl(), key->publicHex()}, {18, 0, 0}, {18, 0, 1});
    using Stage = UpdateStep::Stage;
    Stage stage = Stage::Downloading;
    for (int poll = 0; poll < kMostPolls && (stage != Stage::Done && stage != Stage::Failed);
         ++poll) {
        stage = step.poll();
        if (stage == Stage::Downloading)
            usleep(50);
    }
    if (stage != Stage::Done && stage != Stage::Failed)
        std::abort();
    expectConfinedTo(writable());
    // What fails before the files are moved leaves no trace.
    const bool failsEarly = step.error() == UpdateError::Damaged ||
                            step.error() == UpdateError::Unsafe ||
                            step.error() == UpdateError::UnsignedPatch;
    if (stage == Stage::Failed && failsEarly && !fs::is_empty(writable()))
        std::abort();
    fs::remove_all(writable());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::setConsoleLogging(false);
    key = new test::SigningKey;
    root = new test::TempDir;
    server = new test::UpdateServer;
    std::atexit([] {
        delete server;
        delete root;
        delete key;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int flavour = data[0] % 4;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string archive =
        flavour == 0 ? std::string(rest) : makeArchive(rest.substr(1), flavour, data[1]);
    if (!platform::files::writeFile(archiveFile(), archive))
        std::abort();
    unpack();
    install(archive);
    return 0;
}
