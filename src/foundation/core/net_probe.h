#pragma once
// One reachability check: a TCP connection attempt to a numeric address and port. It never blocks and needs no
// privileges: the socket is non-blocking and each poll only asks whether the attempt has ended. The connection is
// closed as soon as it is made, and the socket with the probe.

#include <chrono>
#include <string>

class NetProbe {
public:
    /// Starts the attempt. A host that is not a numeric address, or a port outside 1..65535, fails at once.
    NetProbe(const std::string& host, int port);
    ~NetProbe();
    NetProbe(const NetProbe&) = delete;
    NetProbe& operator=(const NetProbe&) = delete;

    /// Looks, without waiting, whether the attempt has ended (connected or refused).
    bool Poll();
    bool isDone() const { return done_; }
    /// Seconds from the start to the connection; -1 while not done or when it failed.
    float time() const { return time_; }

private:
    void End(bool connected);

    int socket_ = -1;
    bool done_ = false;
    float time_ = -1;
    std::chrono::steady_clock::time_point start_;
};
