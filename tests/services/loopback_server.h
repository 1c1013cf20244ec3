/*
 * Plays the far end of an HTTP exchange so that a test can choose the reply and see what was
 * asked. The constructor opens the listening socket and learns its port before it starts the
 * thread, and base() gives the address to hand to the client. The thread takes one connection at a
 * time: it reads the request header, records the path, waits out the delay, answers and closes.
 * The destructor raises the stop flag, joins the thread and only then closes the listener the
 * thread was using.
 */
#pragma once
// A small HTTP server on this machine's loopback address for the consent check's tests: it answers every request with
// what the test gives (status, body, whether to name the length) after a delay, on a thread of its own, and stops by
// itself when the test ends. No traffic leaves the machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        bool namesLength = true;
    };

    explicit LoopbackServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers running side by side don't collide;
        // getsockname reads the choice back.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_.load(); }
    const std::string& lastPath() const { return lastPath_; }

private:
    void Serve() {
        // The thread gives up after 30 s even if nobody stops it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waiting at most 20 ms at a time lets the loop notice the stop flag when no client
            // comes.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // The blank line ends the header and may arrive split over several reads, so the whole
            // text gathered so far is searched.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            ++requests_;
            const size_t space = request.find(' ');
            // Takes the text between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and
            // 6, which leaves the 2 characters "/a".
            lastPath_ = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
            const auto wake = std::chrono::steady_clock::now() + answer_.delay;
            // Sleeping in short steps keeps a long delay from holding up the destructor's join.
            while (!stop_ && std::chrono::steady_clock::now() < wake)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::string response = "HTTP/1.1 " + std::to_string(answer_.status) + " Answer\r\nConnection: close\r\n";
            // Without a length, the client knows the body has ended only when the connection
            // closes.
            if (answer_.namesLength) response += "Content-Length: " + std::to_string(answer_.body.size()) + "\r\n";
            response += "\r\n" + answer_.body;
            // A client that has already hung up gives an error here instead of a signal that would
            // end the test process.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::string lastPath_;
    std::thread thread_;
};
