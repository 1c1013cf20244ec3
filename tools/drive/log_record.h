#pragma once
// Every line logged since the drive began, so that tests can look for a line and the end can tell whether an error
// was logged that no test claimed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

class LogRecord {
public:
    LogRecord();
    ~LogRecord();
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    /// Whether a line holds `text`; the errors that hold it count as claimed from then on.
    bool Claim(std::string_view text);
    /// The errors that no Claim has matched, in order.
    std::vector<std::string> UnclaimedErrors() const;

private:
    struct Line {
        std::string text;
        LogKind kind;
        bool claimed = false;
    };
    std::vector<Line> lines_;
    uint64_t handler_ = 0;
};
