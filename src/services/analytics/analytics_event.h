#pragma once
// One analytics event: a fixed name and its values in the order added. A value is a text, a 32-bit or 64-bit whole
// number or a single-precision number; the event's receiver sees which.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsEvent {
    using Value = std::variant<std::string, int32_t, int64_t, float>;

    std::string name;
    std::vector<std::pair<std::string, Value>> values;

    AnalyticsEvent& Add(std::string key, Value value) {
        values.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    /// The value under `key`, or null.
    const Value* Find(const std::string& key) const {
        for (const auto& [k, v] : values)
            if (k == key) return &v;
        return nullptr;
    }
};
