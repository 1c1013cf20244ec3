/*
 * Collects log lines through a handler that captures this object, so the destructor must remove
 * it.
 */
#include "log_record.h"

LogRecord::LogRecord() {
    handler_ = Log::onMessage().Add(nullptr, [this](const std::string& text, const std::string&, LogKind kind) {
        lines_.push_back({text, kind});
    });
}

LogRecord::~LogRecord() { Log::onMessage().Remove(handler_); }

bool LogRecord::Claim(std::string_view text) {
    bool found = false;
    // Goes on after the first match, so every error so far that holds the text is claimed; one
    // logged later needs another Claim.
    for (Line& line : lines_)
        if (line.text.find(text) != std::string::npos) {
            found = true;
            if (line.kind == LogKind::Error) line.claimed = true;
        }
    return found;
}

std::vector<std::string> LogRecord::UnclaimedErrors() const {
    std::vector<std::string> errors;
    for (const Line& line : lines_)
        if (line.kind == LogKind::Error && !line.claimed) errors.push_back(line.text);
    return errors;
}
