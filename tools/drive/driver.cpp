#include "driver.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "condition.h"
#include "platform/host/app_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

Driver::Driver(AppLoop& loop, LogRecord& log, float frameSeconds, DateTime start)
    : loop_(loop), log_(log), frameSeconds_(frameSeconds), start_(start) {
    WallClock::Set([this] { return start_ + TimeSpan::FromSeconds(elapsed_) + skipped_; });
}

Driver::~Driver() { WallClock::Reset(); }

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        loop_.Step();
        elapsed_ += frameSeconds_;
        if (int number = loop_.signal()) throw std::runtime_error("interrupted by signal " + std::to_string(number));
    }
}

void Driver::RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6))); }

void Driver::RunUntil(const Condition& condition, double seconds) {
    std::string found;
    if (condition.Check(log_, found)) return;
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        if (condition.Check(log_, found)) return;
    }
    throw std::runtime_error("until " + condition.text() + ": still false after " + detail::PrintNumber(seconds) +
                             " s (" + found + ")");
}

void Driver::Expect(const Condition& condition) {
    std::string found;
    if (!condition.Check(log_, found)) throw std::runtime_error("expected " + condition.text() + " (" + found + ")");
}

void Driver::LoadScene(const std::string& name) {
    loop_.world().LoadScene(name);
    try {
        Frames(2);
    } catch (const std::exception& error) {
        throw std::runtime_error("scene " + name + ": " + error.what());
    }
}

void Driver::Skip(double minutes) { skipped_ += TimeSpan::FromMinutes(minutes); }

std::string Driver::Tree() const {
    std::string text;
    std::function<void(const GameObject&, int)> list = [&](const GameObject& object, int depth) {
        text += std::string(2 * depth, ' ') + object.name;
        std::string components;
        for (const auto& component : object.components())
            components += (components.empty() ? "" : ", ") + component->type().name() +
                          (component->enabled() ? "" : " (disabled)");
        if (!components.empty()) text += " [" + components + "]";
        if (!object.activeSelf()) text += " (inactive)";
        text += '\n';
        for (size_t i = 0; i < object.transform().childCount(); ++i)
            list(object.transform().GetChild(i).gameObject(), depth + 1);
    };
    World& world = loop_.world();
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        if (scene->roots().empty() && scene != &world.activeScene()) continue;
        text += "scene " + scene->name() + "\n";
        for (const auto& root : scene->roots()) list(*root, 1);
    }
    return text;
}
