/*
 * Subscribes to the log's message event when built, keeps a copy of each message's text and kind,
 * and answers by substring and kind. Lines logged before it was built are not seen.
 */
#pragma once
// Collects the log lines written while it lives, to test what was warned about.

#include <string>
#include <vector>

#include "platform/core/log.h"

class LogCatcher {
public:
    LogCatcher() {
        serial_ = Log::onMessage().Add(nullptr, [this](const std::string& text, const std::string&, LogKind kind) {
            lines.push_back({text, kind});
        });
    }
    // The listener captures this object's address, so it must not outlive it.
    ~LogCatcher() { Log::onMessage().Remove(serial_); }

    bool Has(const std::string& part, LogKind kind) const {
        for (const auto& line : lines)
            if (line.kind == kind && line.text.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(LogKind kind) const {
        int n = 0;
        for (const auto& line : lines) n += line.kind == kind ? 1 : 0;
        return n;
    }

    struct Line {
        std::string text;
        LogKind kind;
    };
    std::vector<Line> lines;

private:
    uint64_t serial_ = 0;
};
