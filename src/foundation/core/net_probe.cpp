/*
 * The constructor starts a non-blocking connection, Poll checks on it, and End records the outcome
 * once and closes the socket. A failure at any stage sets done_ but leaves the time at -1, which
 * tells it from success.
 */
#include "foundation/core/net_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

NetProbe::NetProbe(const std::string& host, int port) : start_(std::chrono::steady_clock::now()) {
    if (port < 1 || port > 65535) {
        done_ = true;
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Numeric only: resolving a name could wait on the network.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        done_ = true;
        return;
    }
    // Non-blocking from the start, so connect returns at once, usually with EINPROGRESS.
    socket_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (socket_ < 0) {
        freeaddrinfo(found);
        done_ = true;
        return;
    }
    int result = ::connect(socket_, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    // An attempt still in progress is left open for Poll.
    if (result == 0)
        End(true);
    else if (errno != EINPROGRESS)
        End(false);
}

NetProbe::~NetProbe() {
    if (socket_ >= 0) ::close(socket_);
}

bool NetProbe::Poll() {
    if (done_) return true;
    pollfd entry{socket_, POLLOUT, 0};
    // A timeout of 0 returns immediately; 0 means no news yet.
    if (::poll(&entry, 1, 0) <= 0) return false;
    int error = 0;
    socklen_t length = sizeof(error);
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
    bool connected = getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 &&
                     (entry.revents & (POLLERR | POLLHUP)) == 0;
    End(connected);
    return true;
}

void NetProbe::End(bool connected) {
    done_ = true;
    if (connected) {
        // Measured when the success is noticed: connected after 20 ms but polled at 50 ms gives
        // 0.05.
        time_ = std::chrono::duration<float>(std::chrono::steady_clock::now() - start_).count();
        // A connection made within the clock's resolution still counts as an answer.
        if (time_ <= 0) time_ = 1e-6f;
    }
    if (socket_ >= 0) {
        ::close(socket_);
        // Keeps the destructor from closing the descriptor again.
        socket_ = -1;
    }
}
