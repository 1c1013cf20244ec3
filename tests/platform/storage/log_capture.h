#pragma once
// Collects the log lines written while it lives, and keeps them off standard error.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

struct LogCapture {
    std::vector<std::pair<LogKind, std::string>> lines;
    uint64_t handler = 0;

    LogCapture() {
        Log::SetEcho(false);
        handler = Log::onMessage().Add(nullptr, [this](const std::string& text, const std::string&, LogKind kind) {
            lines.emplace_back(kind, text);
        });
    }
    ~LogCapture() {
        Log::onMessage().Remove(handler);
        Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogKind kind) const {
        int n = 0;
        for (const auto& line : lines) n += line.first == kind;
        return n;
    }
    /// Whether a line of `kind` holds every one of `parts`.
    bool Has(LogKind kind, std::initializer_list<std::string_view> parts) const {
        for (const auto& [k, text] : lines) {
            bool all = k == kind;
            for (auto part : parts) all = all && text.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    void Clear() { lines.clear(); }
};
