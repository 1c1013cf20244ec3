/*
 * Keeps typed values in one in-memory map and copies it to and from a YAML file. Load remembers
 * the path, empties the map and fills it from the file; the Get and Set functions then touch
 * memory alone, and changes reach the disk when Save is called. A file that fails to read or parse
 * is moved aside, so the next Save does not write over it unless that move failed. The map and the
 * path are shared globals without a lock.
 */
#include "platform/storage/preferences.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

// The file has one map per type, so that a type survives the round trip:
//   ints: {LaunchTime: 3}
//   floats: {master volume: 0.8}
//   strings: {language: "en"}

namespace {

using Value = std::variant<int, float, std::string>;

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string.
std::map<std::string, Value, std::less<>> store;
// Empty until Load sets it or the first File() call fills in the default, so Save works without a
// Load.
std::optional<std::filesystem::path> file;

const std::filesystem::path& File() {
    if (!file) file = DataFolder::Path() / "preferences.yaml";
    return *file;
}

// There is no conversion between types: a key holding the int 3 read as float gives the fallback,
// not 3.0.
template <class T>
T Get(std::string_view key, T fallback) {
    auto it = store.find(key);
    if (it == store.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

template <class T>
T ParseNumber(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed. For an int, "3.5" stops at the '.', so `end` falls short
    // and it throws; a number too large for T comes back as an error and throws too.
    if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("bad number " + text);
    return value;
}

/// The store held in `text`; throws on bad YAML or an entry of the wrong form.
std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
    std::map<std::string, Value, std::less<>> read;
    YAML::Node root = YAML::Load(text);
    // An empty file loads as a null node and counts as an empty store, not as a bad file.
    if (root.IsNull()) return read;
    if (!root.IsMap()) throw std::runtime_error("not a map");
    for (const auto& section : root) {
        const std::string type = section.first.as<std::string>();
        // A section name with nothing after it is skipped, whatever the name is.
        if (section.second.IsNull()) continue;
        if (!section.second.IsMap()) throw std::runtime_error(type + " is not a map");
        for (const auto& entry : section.second) {
            const std::string key = entry.first.as<std::string>();
            if (!entry.second.IsScalar()) throw std::runtime_error(key + " is not a single value");
            const std::string& scalar = entry.second.Scalar();
            if (type == "ints") {
                // Keys share one map across sections, so a key listed under both ints and floats
                // keeps the value and type of the later one.
                read[key] = ParseNumber<int>(scalar);
            } else if (type == "floats") {
                read[key] = ParseNumber<float>(scalar);
            } else if (type == "strings") {
                read[key] = scalar;
            } else {
                throw std::runtime_error("unknown section " + type);
            }
        }
    }
    return read;
}

void SetAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".bad";
    // With an error_code, rename reports failure instead of throwing, so Load still finishes with
    // an empty store.
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Warning("preferences {} are unusable ({}) and could not be moved aside: {}; starting empty", path.string(),
                     reason, error.message());
    } else {
        Log::Warning("preferences {} are unusable ({}); moved to {} and starting empty", path.string(), reason,
                     aside.string());
    }
}

// Save calls this once per type; each pass walks the whole store and skips entries holding another
// type.
template <class T>
void EmitSection(YAML::Emitter& out, const char* name) {
    out << YAML::Key << name << YAML::Value << YAML::BeginMap;
    for (const auto& [key, value] : store) {
        const T* held = std::get_if<T>(&value);
        if (!held) continue;
        out << YAML::Key << YAML::DoubleQuoted << key << YAML::Value;
        if constexpr (std::is_same_v<T, std::string>) {
            // Quotes keep a text such as "~" a scalar. Plain, it would read back as null, which
            // Parse refuses.
            out << YAML::DoubleQuoted << *held;
        } else {
            out << fmt::format("{}", *held);  // the shortest text that reads back as the same number
        }
    }
    out << YAML::EndMap;
}

}  // namespace

namespace Preferences {

void Load() { Load(DataFolder::Path() / "preferences.yaml"); }

void Load(const std::filesystem::path& path) {
    // Set before the existence check, so that Save creates the file at this path when it is
    // missing.
    file = path;
    store.clear();
    if (!Files::Exists(path)) return;
    std::string failure;
    auto text = Files::ReadText(path, &failure);
    if (!text) {
        SetAside(path, failure);
        return;
    }
    try {
        // Parse builds its own map, so an exception halfway leaves the store empty rather than
        // partly filled.
        store = Parse(*text);
    } catch (const YAML::Exception& e) {
        SetAside(path, fmt::format("line {}: {}", e.mark.line + 1, e.msg));
    } catch (const std::exception& e) {
        SetAside(path, e.what());
    }
}

bool Save() {
    YAML::Emitter out;
    out << YAML::BeginMap;
    EmitSection<int>(out, "ints");
    EmitSection<float>(out, "floats");
    EmitSection<std::string>(out, "strings");
    out << YAML::EndMap << YAML::Newline;
    return Files::WriteAtomic(File(), std::string_view(out.c_str(), out.size()));
}

int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

// Setting a key replaces its type as well as its value: after SetInt, GetFloat on the same key
// gives its fallback.
void SetInt(std::string_view key, int value) { store[std::string(key)] = value; }

void SetFloat(std::string_view key, float value) { store[std::string(key)] = value; }

void SetString(std::string_view key, std::string_view value) { store[std::string(key)] = std::string(value); }

bool HasKey(std::string_view key) { return store.find(key) != store.end(); }

void DeleteKey(std::string_view key) {
    if (auto it = store.find(key); it != store.end()) store.erase(it);
}

void DeleteAll() { store.clear(); }

}  // namespace Preferences
