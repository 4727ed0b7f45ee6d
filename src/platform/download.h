#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qz::platform {

/// One HTTP(S) GET that never blocks: poll it once a frame. Dropping it abandons the transfer.
///
/// A body that comes slower than 512 bytes a second for half a minute counts as a network
/// failure, silence included: a link that trickles would otherwise keep a download going for good.
class Download {
public:
    /// TooLarge: the body is, or says that it is, longer than the largest allowed.
    enum class Status { Running, Done, NetworkFailure, Refused, Unwritable, TooLarge };

    /// Takes the body piece by piece; false ends the download as Unwritable.
    using Sink = std::function<bool(std::string_view bytes)>;

    Download(const std::string& url, Sink sink, std::uint64_t largestBytes = UINT64_MAX);
    ~Download();

    /// Refused means that the server answered with an error, such as 404.
    Status poll();
    /// 0 while the length is unknown.
    int percent() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> mTransfer;
};

} // namespace qz::platform
