#pragma once
// The log: lines at information, warning and error level, written to standard error and raised as an event, so that
// the drive tool can count errors and the developer overlay can show them.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/event.h"

enum class LogKind { Info, Warning, Error };

namespace Log {

void Write(LogKind kind, std::string_view message);
inline void Info(std::string_view message) { Write(LogKind::Info, message); }
inline void Warning(std::string_view message) { Write(LogKind::Warning, message); }
inline void Error(std::string_view message) { Write(LogKind::Error, message); }

template <class... A>
void Info(fmt::format_string<A...> f, A&&... args) {
    Write(LogKind::Info, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogKind::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogKind::Error, fmt::format(f, std::forward<A>(args)...));
}

/// Raised for every line with (text, stack trace, kind); the stack trace is empty where none is known.
Event<const std::string&, const std::string&, LogKind>& onMessage();

/// Whether lines also go to standard error (on by default).
void SetEcho(bool echo);

}  // namespace Log
