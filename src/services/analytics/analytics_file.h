#pragma once
// The analytics receiver of this machine: every event becomes one line of JSON in analytics.jsonl in the data folder
// ({"time": local ISO time, "event": name, "values": {...}} with the values in order). When a line would take the
// file past `maxBytes`, the file becomes analytics.old.jsonl (replacing the older one) and a new one starts, so the
// two never hold more than twice the cap. A failed write is logged once and the event dropped.

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/analytics/analytics_event.h"

class AnalyticsFile {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 1 << 20;

    explicit AnalyticsFile(std::filesystem::path folder, uintmax_t maxBytes = kDefaultMaxBytes);

    /// Appends the event; false when it could not be written.
    bool Write(const AnalyticsEvent& event);
    /// The event as its line, without the line break.
    static std::string Line(const AnalyticsEvent& event, const std::string& time);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& oldPath() const { return oldPath_; }

private:
    std::filesystem::path path_, oldPath_;
    uintmax_t maxBytes_;
    bool reportedFailure_ = false;
};
