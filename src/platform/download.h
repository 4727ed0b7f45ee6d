#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qz::platform {

/// One HTTP(S) GET that never blocks: poll it once a frame. Dropping it abandons the transfer.
class Download {
public:
    enum class Status { Running, Done, NetworkFailure, Refused, Unwritable };

    /// Takes the body piece by piece; false ends the download as Unwritable.
    using Sink = std::function<bool(std::string_view bytes)>;

    Download(const std::string& url, Sink sink);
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
