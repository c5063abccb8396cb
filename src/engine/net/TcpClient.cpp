/*
 * Opens a TCP connection with a time limit and reads it to its end. Connect hands the blocking
 * lookup and connect to a detached thread and waits on a shared Attempt; a socket made in time
 * then belongs to the client until Close. HasStream and ReadToEnd need that socket and, like
 * Connect, leave the reason for a failure in `error`; neither of them closes it.
 */
#include "engine/net/TcpClient.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {

/// What the waiting caller and the pool thread share. Whoever comes second cleans up.
struct TcpClient::Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // Set by the caller when its wait runs out; from then on the thread must close the socket it
    // makes.
    bool abandoned = false;
    int socket = -1;
    std::string error;
};

namespace {

/// Tries each address that the name gives and the policy allows, in order.
std::pair<int, std::string> ConnectNow(const std::string& host, int port, const NetworkPolicy& policy) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (lookup != 0 || !found)
        return {-1, "The name " + host + " could not be looked up" +
                        (lookup != 0 ? std::string(": ") + gai_strerror(lookup) : std::string())};
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    std::string error = "Failed to connect";
    for (const addrinfo* address = found; address; address = address->ai_next) {
        // A refused address is skipped, not final: a later one may be allowed.
        if (!policy.Allows(*address->ai_addr)) {
            error = "The network policy does not let the connection reach " + host;
            continue;
        }
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (socket < 0)
            continue;
        if (::connect(socket, address->ai_addr, address->ai_addrlen) == 0)
            return {socket, {}};
        ::close(socket);
    }
    return {-1, error};
}

/// Waits until the socket is ready for the events, or the deadline has passed: as poll, 0 when the time is up.
int WaitFor(int socket, short events, std::chrono::steady_clock::time_point deadline) {
    // Rounded down to whole milliseconds, so 0.4 ms left counts as time up. A negative count must
    // not reach poll, which would wait without end.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{socket, events, 0};
    return left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
}

}

bool TcpClient::Connect(const std::string& host, int port, std::chrono::milliseconds wait) {
    Close();
    error.clear();
    if (!policy.AllowsAny()) {
        error = "The network is switched off";
        return false;
    }
    auto attempt = std::make_shared<Attempt>();
    // The thread may outlive this client, so it captures copies and the shared attempt, never
    // `this`.
    std::thread([attempt, host, port, policy = policy] {
        auto [socket, problem] = ConnectNow(host, port, policy);
        const std::lock_guard lock(attempt->mutex);
        if (attempt->abandoned) {
            if (socket >= 0)
                ::close(socket);
            return;
        }
        attempt->socket = socket;
        attempt->error = std::move(problem);
        attempt->done = true;
        attempt->finished.notify_all();
    }).detach();

    std::unique_lock lock(attempt->mutex);
    // The wait returns with the lock held, so either `done` is seen here or `abandoned` is set
    // before the thread can look; the socket has one owner in both cases.
    if (!attempt->finished.wait_for(lock, wait, [&] { return attempt->done; })) {
        attempt->abandoned = true;
        error = "Failed to connect to " + host + " within " + std::to_string(wait.count()) + " ms";
        return false;
    }
    socket = attempt->socket;
    error = attempt->error;
    return socket >= 0;
}

bool TcpClient::HasStream() {
    if (socket < 0) {
        error = "Not connected";
        return false;
    }
    // SO_ERROR hands over the error waiting on the socket and clears it, so a later call may not
    // see it again.
    int pending = 0;
    socklen_t size = sizeof(pending);
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &pending, &size) != 0)
        pending = errno;
    if (pending != 0) {
        error = std::strerror(pending);
        return false;
    }
    return true;
}

std::optional<std::string> TcpClient::ReadToEnd(std::chrono::milliseconds wait, size_t maxBytes) {
    if (socket < 0) {
        error = "Not connected";
        return std::nullopt;
    }
    // One deadline covers the whole reply: of 1000 ms, a chunk that comes after 900 leaves 100 for
    // the next.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string text;
    char buffer[4096];
    for (;;) {
        const int polled = WaitFor(socket, POLLIN, deadline);
        if (polled == 0) {
            error = "The reply did not end in time";
            return std::nullopt;
        }
        if (polled < 0 && errno == EINTR)
            continue;
        // A failed poll is handled as a failed recv, with errno still as poll set it.
        const ssize_t count = polled < 0 ? -1 : ::recv(socket, buffer, sizeof(buffer), 0);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            return std::nullopt;
        }
        // The peer has closed its side, so the text is complete; it may be empty.
        if (count == 0)
            return text;
        // A reply of exactly `maxBytes` passes; one byte more drops all that was read.
        if (text.size() + static_cast<size_t>(count) > maxBytes) {
            error = "The reply is too long";
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
}

void TcpClient::Close() {
    if (socket >= 0)
        ::close(socket);
    // Lets Close run again, from Connect or the destructor, without closing a descriptor number
    // that has since been reused.
    socket = -1;
}

}
