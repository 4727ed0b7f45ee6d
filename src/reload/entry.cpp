#include "reload/entry.h"

#include "core/trap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace qz::patch {
namespace {

constexpr std::uint8_t kNop = 0x90;
constexpr std::uintptr_t kBytesBeforeEntry = 14;

/// The padding of a patched function. Its entry is `jumpBack`.
struct [[gnu::packed]] Detour {
    std::uint8_t jumpToTarget[6] = {0xff, 0x25, 0, 0, 0, 0}; // jmp *0(%rip)
    std::uint64_t target = 0;
    std::uint8_t jumpBack[2] = {0xeb, 0xf0}; // jmp .-14
};

using Padding = std::array<std::uint8_t, sizeof(Detour)>;

Padding untouched() {
    Padding padding;
    padding.fill(kNop);
    return padding;
}

void* paddingOf(std::uintptr_t entry) {
    return reinterpret_cast<void*>(entry - kBytesBeforeEntry);
}

void overwrite(std::uintptr_t entry, const void* bytes) {
    const std::uintptr_t start = entry - kBytesBeforeEntry;
    const std::uintptr_t page = start - start % sysconf(_SC_PAGESIZE);
    const auto protect = [&](int access) {
        const std::size_t length = start + sizeof(Detour) - page;
        require(mprotect(reinterpret_cast<void*>(page), length, access) == 0,
                "the system doesn't let this program change its code");
    };
    // The page stays executable, since it may hold this very function.
    protect(PROT_READ | PROT_WRITE | PROT_EXEC);
    std::memcpy(paddingOf(entry), bytes, sizeof(Detour));
    protect(PROT_READ | PROT_EXEC);
}

} // namespace

bool isPatchable(std::uintptr_t entry) {
    const Detour detour;
    return std::memcmp(paddingOf(entry), untouched().data(), sizeof(Detour)) == 0 ||
           std::memcmp(paddingOf(entry), detour.jumpToTarget, sizeof detour.jumpToTarget) == 0;
}

void redirect(std::uintptr_t entry, std::uintptr_t target) {
    const Detour detour{.target = target};
    overwrite(entry, &detour);
}

void restore(std::uintptr_t entry) {
    overwrite(entry, untouched().data());
}

} // namespace qz::patch
