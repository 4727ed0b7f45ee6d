/*
 * Runs one GET as the single easy handle of a curl multi handle, so the transfer advances only
 * inside poll(). The constructor sets the options and queues the transfer. Each poll() lets curl
 * do what it can without waiting, which hands the bytes that came to deliver() and so to the sink,
 * and then turns curl's result into a Status. The first status other than Running is final.
 */
#include "platform/download.h"

#include <curl/curl.h>

#include <cstdint>

namespace qz::platform {
namespace {

constexpr long kConnectSeconds = 10;
/// A transfer that brings less than this for kSlowSeconds has failed.
constexpr long kSlowestBytesPerSecond = 512;
constexpr long kSlowSeconds = 30;

} // namespace

struct Download::Transfer {
    Sink sink;
    std::uint64_t largestBytes;
    std::uint64_t received = 0;
    bool isTooLarge = false;
    Status status = Status::Running;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    ~Transfer() {
        // curl wants the easy handle taken out of the multi handle before either is cleaned up, so
        // this order matters.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    /// A body without a declared length is bounded here, and so is one that says less than it
    /// brings.
    static std::size_t deliver(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // received never exceeds largestBytes, so this subtraction can't wrap, whereas received +
        // size could. With a bound of 1000 and 900 received, a piece of 100 bytes passes and one
        // of 101 ends the transfer.
        if (size > transfer.largestBytes - transfer.received) {
            transfer.isTooLarge = true;
            return 0;
        }
        transfer.received += size;
        return transfer.sink({bytes, size}) ? size : 0;
    }

    Status statusOf(CURLcode code) const {
        switch (code) {
        case CURLE_OK:
            return Status::Done;
        case CURLE_HTTP_RETURNED_ERROR:
            return Status::Refused;
        case CURLE_FILESIZE_EXCEEDED:
            return Status::TooLarge;
        case CURLE_WRITE_ERROR:
            // A body over the bound and a sink that returned false both make deliver() return 0,
            // which curl reports as this one error. The flag tells them apart.
            return isTooLarge ? Status::TooLarge : Status::Unwritable;
        default:
            return Status::NetworkFailure;
        }
    }
};

Download::Download(const std::string& url, Sink sink, std::uint64_t largestBytes)
    : mTransfer(new Transfer{std::move(sink), largestBytes}) {
    CURL* easy = mTransfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes an answer of 400 or above end as CURLE_HTTP_RETURNED_ERROR, so that the server's error
    // page doesn't reach the sink as if it were the file.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSlowSeconds);
    // A declared length over the bound ends the download before its body.
    if (largestBytes <= static_cast<std::uint64_t>(INT64_MAX))
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::deliver);
    // curl keeps this address, so it must be that of the Transfer on the heap, which stays put
    // until the Download is dropped.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, mTransfer.get());
    if (curl_multi_add_handle(mTransfer->multi, easy) != CURLM_OK)
        mTransfer->status = Status::NetworkFailure;
}

Download::~Download() = default;

Download::Status Download::poll() {
    if (mTransfer->status != Status::Running)
        return mTransfer->status;
    int count = 0;
    if (curl_multi_perform(mTransfer->multi, &count) != CURLM_OK)
        mTransfer->status = Status::NetworkFailure;
    else if (const CURLMsg* ended = curl_multi_info_read(mTransfer->multi, &count))
        mTransfer->status = mTransfer->statusOf(ended->data.result);
    return mTransfer->status;
}

int Download::percent() const {
    curl_off_t received = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(mTransfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length is reported as -1 and an empty body as 0; testing for more than 0 covers
    // both and avoids dividing by zero. 1500 of 6000 bytes gives 25.
    return length > 0 ? static_cast<int>(received * 100 / length) : 0;
}

} // namespace qz::platform
