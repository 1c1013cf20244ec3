#pragma once
// What the animation tests share: a component whose members clips move and whose actions events call, the log lines
// written during a test, and values read from YAML text as content reads them.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/core/log.h"
#include "platform/scene/type.h"

/// Clips move its numbers; events call Hit (counted), and Note and Aim (written down in order).
class AnimProbe : public Component {
public:
    static void Describe(Type<AnimProbe>& type) {
        type.Field("value", &AnimProbe::value)
            .Field("tint", &AnimProbe::tint)
            .Action("Hit", &AnimProbe::Hit)
            .Action("Note", &AnimProbe::Note)
            .Action("Aim", &AnimProbe::Aim);
    }
    float value = 0;
    Color tint;
    int hits = 0;
    std::vector<std::string> notes;

    void Hit() { ++hits; }
    void Note(const std::string& text) { notes.push_back(text); }
    void Aim(Ref<GameObject> at) { notes.push_back(at ? "aim at " + at->name : "aim at nothing"); }
};

/// Catches the log while it lives, and keeps it off standard error.
class LogLines {
public:
    LogLines() {
        Log::SetEcho(false);
        handler_ = Log::onMessage().Add(nullptr, [this](const std::string& text, const std::string&, LogKind kind) {
            lines.emplace_back(kind, text);
        });
    }
    ~LogLines() {
        Log::onMessage().Remove(handler_);
        Log::SetEcho(true);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    size_t Count(LogKind kind) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.first == kind; }));
    }

    std::vector<std::pair<LogKind, std::string>> lines;

private:
    uint64_t handler_;
};

template <class T>
T ReadYaml(const std::string& text) {
    ReadContext ctx;
    T value{};
    Codec<T>::Read(YAML::Load(text), value, ctx);
    return value;
}

/// Reads component fields from YAML text into an existing component.
template <class T>
void ReadFields(T& component, const std::string& text) {
    ReadContext ctx;
    ReadMembers(TypeOf<T>(), &component, YAML::Load(text), ctx);
}
