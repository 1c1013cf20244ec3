#pragma once
// Files on the device: whole-file reads, atomic replacement, listing and folders. Failures other than a missing file
// are logged with the path and the system's reason.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

using Bytes = std::vector<std::uint8_t>;

/// The whole file; nullopt when it is missing or cannot be read (the latter logged). A caller that handles a failure
/// itself passes `failure`: the reason is then written there and nothing is logged.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* failure = nullptr);
std::optional<Bytes> ReadBytes(const std::filesystem::path& path, std::string* failure = nullptr);

/// Replaces the file with `bytes` through a temporary file in the same folder: write, flush to the device, rename
/// over the old one, flush the folder. On failure it logs, removes the temporary file and returns false; the old
/// file is then whole (or, when only the last flush of the folder failed, the new one is).
bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteAtomic(const std::filesystem::path& path, std::string_view text);

/// The regular files directly in `folder` whose extension is `extension` (".txt" or "txt"; empty for all), sorted
/// by name. Empty when the folder is missing.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension = {});

/// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolders(const std::filesystem::path& folder);

bool Exists(const std::filesystem::path& path);

/// Removes a file or an empty folder; true when it is gone afterwards (a missing one counts).
bool Remove(const std::filesystem::path& path);

/// For tests: the `step`-th system call of the writes from now on (counting from 1) fails with EIO; 0 disarms.
/// Failing each step in turn shows that no failure leaves a broken file.
void FailStepForTests(int step);

}  // namespace Files
