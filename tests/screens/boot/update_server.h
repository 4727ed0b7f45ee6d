/*
 * Gives the update tests archives, signatures and a small HTTP server to fetch them from. A test
 * stores replies by name; one background thread accepts connections, notes the requested name,
 * copies the reply under a mutex and sends it. Replies may be cut short, slowed down or endless,
 * to play a bad connection. Requests are served one after another, so a slow reply holds up the
 * next.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace qz::test {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isLink = false;
    bool isCompressed = false;
};

// libzip doesn't copy the buffers and reads them as late as zip_close, so the entries must stay
// alive and unchanged until then. The file is read back before the temporary folder goes.
inline std::string makeZip(const std::vector<ZipEntry>& entries) {
    const TempDir folder;
    const std::string file = folder.path() + "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        const zip_int64_t index =
            zip_file_add(archive, entry.name.c_str(),
                         zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, entry.isCompressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0);
        // For Unix entries the file mode sits in the upper 16 bits of the attributes: 0120777
        // octal is 0xA1FF, which gives 0xA1FF0000. The entry's bytes are then the link's target.
        if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777U) << 16);
    }
    zip_close(archive);
    return platform::files::readFile(file).value();
}

/// An Ed25519 key pair of the test's own.
class SigningKey {
public:
    SigningKey() {
        // A repeated call returns 1, so several keys can be made in one process.
        if (sodium_init() < 0)
            throw std::runtime_error("no libsodium");
        crypto_sign_keypair(mPublic, mSecret);
    }

    std::string publicHex() const {
        // Two digits a byte and the closing zero: 65 characters for a 32-byte key.
        char hex[2 * sizeof mPublic + 1];
        return sodium_bin2hex(hex, sizeof hex, mPublic, sizeof mPublic);
    }

    /// The raw 64 bytes.
    std::string sign(std::string_view bytes) const {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             mSecret);
        return {std::begin(signature), std::end(signature)};
    }

private:
    unsigned char mPublic[crypto_sign_PUBLICKEYBYTES];
    unsigned char mSecret[crypto_sign_SECRETKEYBYTES];
};

/// An HTTP server on loopback that hands out files by name.
class UpdateServer {
public:
    UpdateServer() : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at zero, so the system picks a free one and getsockname reads it back.
        // The thread starts last, when the members it uses are ready.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(mSocket, generic, size) != 0 || listen(mSocket, 4) != 0)
            throw std::runtime_error("no port on loopback");
        getsockname(mSocket, generic, &size);
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] {
            // Closing the peer is what ends a reply, as HTTP/1.0 has no other end for a body
            // without a length.
            for (int peer; (peer = accept(mSocket, nullptr, nullptr)) >= 0; close(peer))
                answer(peer);
        });
    }

    ~UpdateServer() {
        // The order matters: the flag ends a reply that is still streaming, shutdown wakes the
        // waiting accept, and the socket is closed after the join so the thread can't use a
        // descriptor number that has been given away again.
        mStopping = true;
        shutdown(mSocket, SHUT_RDWR);
        mThread.join();
        close(mSocket);
    }

    std::string packageUrl() const { return "http://127.0.0.1:" + std::to_string(mPort) + kPath; }

    /// `missing` bytes are promised but never sent.
    void offer(const std::string& name, const std::string& body, std::size_t missing = 0) {
        // With a body of 10 bytes and 3 missing, the head promises 10, 7 follow and the connection
        // closes. `missing` must not exceed the body's size. A second offer under a name replaces
        // the first.
        const std::lock_guard lock(mMutex);
        mAnswers[name] = {"HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\n\r\n" + body.substr(0, body.size() - missing),
                          {}};
    }

    /// Sends the body a few bytes a second, its length declared.
    void offerSlowly(const std::string& name, const std::string& body, std::size_t bytesPerSecond) {
        // The rate must be above zero, or the sending loop wouldn't advance. 25 bytes at 10 a
        // second go out as 10, 10 and 5, with a second's pause after each part.
        const std::lock_guard lock(mMutex);
        mAnswers[name] = {"HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\n\r\n",
                          {body, bytesPerSecond}};
    }

    /// A body without a declared length that goes on until the client hangs up.
    void offerEndless(const std::string& name) {
        const std::lock_guard lock(mMutex);
        mAnswers[name] = {"HTTP/1.0 200 OK\r\n\r\n", {std::string(64 * 1024, 'e'), 0, true}};
    }

    /// From now on the name is not found.
    void withdraw(const std::string& name) {
        const std::lock_guard lock(mMutex);
        mAnswers.erase(name);
    }

    /// The names asked for, as they follow the base address.
    std::vector<std::string> takeRequests() {
        // Empties the list, so the next call returns newer requests; names answered with 404 are
        // in it too.
        const std::lock_guard lock(mMutex);
        return std::exchange(mRequests, {});
    }

private:
    void answer(int peer) {
        std::string request;
        // A client that hangs up before the blank line leaves no trace in the requests.
        for (char byte; !request.ends_with("\r\n\r\n"); request += byte)
            if (read(peer, &byte, 1) != 1)
                return;
        // "GET /MobileGame/Moonquill/sp/version HTTP/1.0" gives "version".
        const std::size_t start = ("GET " + kPath).size();
        const std::string name = request.substr(start, request.find(' ', start) - start);
        Answer reply{"HTTP/1.0 404 Not Found\r\n\r\n", {}};
        {
            // The reply is copied so the lock is free again before the sending, which may take
            // long; tests can change offers meanwhile.
            const std::lock_guard lock(mMutex);
            mRequests.push_back(name);
            if (mAnswers.contains(name))
                reply = mAnswers[name];
        }
        if (!sendAll(peer, reply.head))
            return;
        const Stream& stream = reply.stream;
        if (stream.isEndless) {
            while (!mStopping && sendAll(peer, stream.body)) {
            }
            return;
        }
        // Plain replies carry the body in the head and have an empty stream, so they skip this
        // loop.
        for (std::size_t at = 0; at < stream.body.size() && !mStopping;
             at += stream.bytesPerSecond) {
            if (!sendAll(peer, stream.body.substr(at, stream.bytesPerSecond)))
                return;
            // The second is slept in tenths so that the destructor needn't wait for a whole one.
            for (int tenth = 0; tenth < 10 && !mStopping; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    static bool sendAll(int peer, std::string_view bytes) {
        while (!bytes.empty()) {
            // Without the flag, a client that has hung up would raise SIGPIPE and end the test
            // process. send may also take just part of the bytes, hence the loop.
            const ssize_t sent = send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What follows the head, when it isn't sent with it.
    struct Stream {
        std::string body;
        std::size_t bytesPerSecond = 0;
        bool isEndless = false;
    };
    struct Answer {
        std::string head;
        Stream stream;
    };

    static inline const std::string kPath = "/MobileGame/Moonquill/sp/";

    int mSocket;
    int mPort = 0;
    std::atomic<bool> mStopping = false;
    // Guards mAnswers and mRequests, which the test's thread and the server's share.
    std::mutex mMutex;
    std::map<std::string, Answer> mAnswers;
    std::vector<std::string> mRequests;
    std::thread mThread;
};

} // namespace qz::test
