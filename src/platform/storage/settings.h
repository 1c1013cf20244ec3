#pragma once
// Settings: hosts, keys and identifiers of services and similar values fixed for a build. The defaults ship in
// assets/settings.yaml; a settings.yaml in the data folder overrides them key by key. Both are YAML maps; a nested
// map's keys are joined with '.' ("ads: {appKey: x}" is the setting "ads.appKey").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Settings {

/// Replaces all settings with the defaults, then the override. Bad YAML or a value that is neither a scalar nor a map
/// in the defaults throws std::runtime_error naming the file and line; in the override file it is logged and the
/// whole override is ignored. A missing override file is no error; a missing defaults file is.
void Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& overridePath);

/// Sets one value as if read from a file (for tests and the drive tool).
void Set(std::string_view key, std::string_view value);
void Clear();

bool Has(std::string_view key);

/// The value of `key`, or `fallback` when it is missing. A value of the wrong form ("abc" read as an int) is logged
/// with its file and line and gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);

}  // namespace Settings
