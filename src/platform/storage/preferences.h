#pragma once
// The preferences store: whole numbers, numbers and texts by key, kept in memory and written to preferences.yaml in
// the data folder by Save. A key holds one type: reading it as another gives the fallback.

#include <filesystem>
#include <string>
#include <string_view>

namespace Preferences {

/// Replaces the store with the file's contents (default: preferences.yaml in the data folder) and remembers the file
/// for Save. A missing file gives an empty store. A file that cannot be read or parsed is renamed to "<name>.bad"
/// (replacing an older one), a warning is logged and the store starts empty.
void Load();
void Load(const std::filesystem::path& path);

/// Writes the store atomically to the file of the last Load (or the default file); false, and logged, on failure.
bool Save();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Preferences
