/*
 * Flattens two YAML files into one map of dotted keys and converts the texts to numbers or
 * booleans when they are asked for. Load reads the defaults, lays the override on top and
 * publishes the result in a single step at the end. Each value carries its origin, so a getter
 * that finds the wrong form can log where it came from before giving the fallback. The map is a
 * global without a lock.
 */
#include "platform/storage/settings.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <map>
#include <stdexcept>

#include "platform/core/endless_tree.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {

// The text stays unconverted, so a value of the wrong form is noticed when a typed getter reads
// it, not in Load.
struct Value {
    std::string text;
    std::string origin;  // "file:line", for messages
};

std::map<std::string, Value, std::less<>> values;

// Marks errors in a file's content or a missing defaults file. Load catches this type and decides
// whether it is fatal (defaults) or just logged (override).
struct BadSettings : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Where(const std::filesystem::path& file, const YAML::Mark& mark) {
    return file.string() + ":" + std::to_string(mark.line + 1);
}

/// Adds the scalars of `node` to `out`, nested maps joined with '.'.
void Flatten(const YAML::Node& node, const std::string& prefix, const std::filesystem::path& file,
             std::map<std::string, Value, std::less<>>& out) {
    for (const auto& entry : node) {
        std::string key = prefix + entry.first.as<std::string>();
        const YAML::Node& value = entry.second;
        if (value.IsMap()) {
            Flatten(value, key + ".", file, out);
        } else if (value.IsScalar()) {
            out[key] = {value.Scalar(), Where(file, value.Mark())};
        } else if (value.IsNull()) {
            // A key without a value is still stored: Has finds it, and in the override it replaces
            // the default.
            out[key] = {"", Where(file, value.Mark())};
        } else {
            throw BadSettings(Where(file, value.Mark()) + ": setting " + key + " must be a single value or a map");
        }
    }
}

/// The settings of one file; nullopt when it is missing. Throws BadSettings on bad YAML.
std::optional<std::map<std::string, Value, std::less<>>> Read(const std::filesystem::path& file) {
    auto text = Files::ReadText(file);
    if (!text) return std::nullopt;
    YAML::Node root;
    try {
        root = YAML::Load(*text);
    } catch (const YAML::ParserException& e) {
        throw BadSettings(Where(file, e.mark) + ": " + e.msg);
    }
    // This check has to run before Flatten, which recurses through nested maps and has no depth
    // limit of its own.
    if (std::optional<YAML::Mark> at = FindEndlessNode(root))
        throw BadSettings(Where(file, *at) + ": " + kEndlessNodeMessage);
    std::map<std::string, Value, std::less<>> read;
    if (root.IsNull()) return read;
    if (!root.IsMap()) throw BadSettings(Where(file, root.Mark()) + ": settings must be a map of names to values");
    try {
        Flatten(root, "", file, read);
    } catch (const YAML::Exception& e) {
        throw BadSettings(Where(file, e.mark) + ": " + e.msg);  // a key that is not a name
    }
    return read;
}

// The pointer goes into `values` and is good until that entry is removed or the map is replaced.
const Value* Lookup(std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

template <class T>
T Parse(std::string_view key, T fallback, const char* what) {
    const Value* value = Lookup(key);
    if (!value) return fallback;
    T parsed{};
    const char* begin = value->text.data();
    const char* end = begin + value->text.size();
    auto [stop, error] = std::from_chars(begin, end, parsed);
    // Both tests matter: "12px" parses as 12 without an error but stops at the 'p', so it is
    // logged and gives the fallback.
    if (error == std::errc() && stop == end) return parsed;
    Log::Error("{}: setting {} = \"{}\" is not {}", value->origin, key, value->text, what);
    return fallback;
}

}  // namespace

namespace Settings {

void Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& overridePath) {
    // Everything is gathered here first, so when the defaults throw, the settings of an earlier
    // Load stay in force.
    std::map<std::string, Value, std::less<>> loaded;
    try {
        auto defaults = Read(defaultsPath);
        if (!defaults) throw BadSettings("the settings file " + defaultsPath.string() + " is missing");
        loaded = std::move(*defaults);
    } catch (const BadSettings& e) {
        throw std::runtime_error(e.what());
    }
    try {
        // Read returns a complete map or throws, so a bad override never merges half its keys.
        if (auto overrides = Read(overridePath)) {
            for (auto& [key, value] : *overrides) loaded[key] = std::move(value);
        }
    } catch (const BadSettings& e) {
        Log::Error("{} (the file is ignored)", e.what());
    }
    values = std::move(loaded);
}

// The origin "set" takes the place of file and line in messages about this value.
void Set(std::string_view key, std::string_view value) { values[std::string(key)] = {std::string(value), "set"}; }

void Clear() { values.clear(); }

bool Has(std::string_view key) { return Lookup(key) != nullptr; }

std::string GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Lookup(key);
    return value ? value->text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) { return Parse<int>(key, fallback, "a whole number"); }

float GetFloat(std::string_view key, float fallback) { return Parse<float>(key, fallback, "a number"); }

bool GetBool(std::string_view key, bool fallback) {
    const Value* value = Lookup(key);
    if (!value) return fallback;
    YAML::Node node(value->text);
    bool parsed = false;
    // yaml-cpp's own conversion decides what counts as a boolean, so "yes", "no", "on" and "off"
    // work besides "true" and "false".
    if (YAML::convert<bool>::decode(node, parsed)) return parsed;
    Log::Error("{}: setting {} = \"{}\" is not true or false", value->origin, key, value->text);
    return fallback;
}

}  // namespace Settings
