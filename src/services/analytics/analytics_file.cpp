/*
 * Appends analytics events to a file as one JSON object per line, keeping a single older file
 * beside it. Write turns the event into text with Line, moves a full file aside, then appends. The
 * file is opened anew for each event.
 */
#include "services/analytics/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/date_time.h"
#include "platform/core/log.h"

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, uintmax_t maxBytes)
    : path_(folder / "analytics.jsonl"), oldPath_(folder / "analytics.old.jsonl"), maxBytes_(maxBytes) {}

std::string AnalyticsFile::Line(const AnalyticsEvent& event, const std::string& time) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.values)
        std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = event.name;
    line["values"] = std::move(values);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsFile::Write(const AnalyticsEvent& event) {
    std::string line = Line(event, DateTime::Now().ToIso()) + "\n";
    std::error_code error;
    uintmax_t size = std::filesystem::exists(path_, error) ? std::filesystem::file_size(path_, error) : 0;
    // With a limit of 1024, a 1000-byte file and a 50-byte line make 1050, so the file first
    // replaces the old one. An empty file stays, so a line longer than the limit is still written.
    if (!error && size > 0 && size + line.size() > maxBytes_) std::filesystem::rename(path_, oldPath_, error);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    // A failed move does not stop the append above, yet it counts as a failure; only the first
    // failure of this object is logged.
    if (error || !out) {
        if (!reportedFailure_)
            Log::Error("[Analytics] could not write " + path_.string() + (error ? ": " + error.message() : ""));
        reportedFailure_ = true;
        return false;
    }
    return true;
}
