#pragma once
// One HTTP GET that never blocks a frame: the transfer moves on a little each time it is polled. The server's
// certificate is verified; plain HTTP is refused except to this machine (localhost, 127.0.0.0/8, ::1); redirects are
// not followed; the answer may be no larger than `maxBytes`; the whole request may take no longer than `timeout`.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class HttpGet {
public:
    struct Options {
        std::chrono::milliseconds timeout{10000};
        std::size_t maxBytes = 16 * 1024;
    };

    /// Sends the request at once; a refused address fails at once (done, with the reason as the error).
    HttpGet(const std::string& url, Options options);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    /// Moves the transfer on without waiting; true once it is done.
    bool Poll();
    bool done() const { return done_; }
    /// Empty when the request succeeded: else the network's error, "HTTP <status>" for an error status, or why
    /// the request was refused.
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }
    long status() const { return status_; }

    /// Whether the address names this machine.
    static bool IsLoopbackHost(const std::string& host);

private:
    struct Transfer;
    void Finish(int code);

    std::unique_ptr<Transfer> transfer_;
    Options options_;
    std::string body_, error_;
    long status_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;
};
