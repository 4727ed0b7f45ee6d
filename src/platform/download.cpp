#include "platform/download.h"

#include <curl/curl.h>

namespace qz::platform {
namespace {

constexpr long kConnectSeconds = 10;
/// A transfer that brings nothing for this long has failed.
constexpr long kSilentSeconds = 30;

std::size_t deliver(char* bytes, std::size_t, std::size_t size, void* sink) {
    return (*static_cast<Download::Sink*>(sink))({bytes, size}) ? size : 0;
}

Download::Status statusOf(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return Download::Status::Done;
    case CURLE_HTTP_RETURNED_ERROR:
        return Download::Status::Refused;
    case CURLE_WRITE_ERROR:
        return Download::Status::Unwritable;
    default:
        return Download::Status::NetworkFailure;
    }
}

} // namespace

struct Download::Transfer {
    Sink sink;
    Status status = Status::Running;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

Download::Download(const std::string& url, Sink sink) : mTransfer(new Transfer{std::move(sink)}) {
    CURL* easy = mTransfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, deliver);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &mTransfer->sink);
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
        mTransfer->status = statusOf(ended->data.result);
    return mTransfer->status;
}

int Download::percent() const {
    curl_off_t received = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(mTransfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<int>(received * 100 / length) : 0;
}

} // namespace qz::platform
