/*
 * Sends each message to standard error while echo is on, and raises it as an event either way.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace {
bool echo = true;
}

namespace Log {

Event<const std::string&, const std::string&, LogKind>& onMessage() {
    static Event<const std::string&, const std::string&, LogKind> event;
    return event;
}

void SetEcho(bool on) { echo = on; }

void Write(LogKind kind, std::string_view message) {
    if (echo) {
        const char* prefix = kind == LogKind::Error ? "error: " : kind == LogKind::Warning ? "warning: " : "";
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    std::string text(message);
    static const std::string noStack;
    onMessage().Raise(text, noStack, kind);
}

}  // namespace Log
