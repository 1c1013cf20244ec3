/*
 * Turns a relative resource name into a real file by trying a global list of roots, then reads it
 * through Files. Each lookup passes the name through IsSafePath first, and a refused name gives
 * the same empty result as a missing file, plus a logged error. Find stops at the first match,
 * while List merges the names from all roots. The root list has no lock, so it must not change
 * while another thread looks something up.
 */
#include "platform/storage/resources.h"

#include <algorithm>

#include "platform/core/log.h"

namespace {

std::vector<std::filesystem::path> roots;  // searched from the back

bool CheckPath(std::string_view relativePath) {
    if (Resources::IsSafePath(relativePath)) return true;
    Log::Error("resource path \"{}\" is refused: it must be relative, with '/' and no \"..\"", relativePath);
    return false;
}

// `load` must return an optional: the trailing return type takes that type over, which lets the
// not-found branch return nullopt.
template <class Load>
auto FindAndLoad(std::string_view relativePath, std::initializer_list<std::string_view> extensions, Load load)
    -> decltype(load(std::filesystem::path())) {
    auto path = Resources::Find(relativePath, extensions);
    if (!path) return std::nullopt;
    return load(*path);
}

}  // namespace

namespace Resources {

void AddRoot(const std::filesystem::path& root) { roots.push_back(root); }

void ClearRoots() { roots.clear(); }

// This is the live list, not a copy; AddRoot and ClearRoots change what the caller sees.
const std::vector<std::filesystem::path>& Roots() { return roots; }

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;  // a drive letter or a stream name elsewhere
    // One trailing slash is dropped. "skins//" still ends in a slash afterwards, leaves an empty
    // last part and is refused.
    if (path.back() == '/') path.remove_suffix(1);
    while (true) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Whole parts are compared, so "a/../b" is refused at its second part while a name like
        // "a..b" passes.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::optional<std::filesystem::path> Find(std::string_view relativePath,
                                          std::initializer_list<std::string_view> extensions) {
    if (!CheckPath(relativePath)) return std::nullopt;
    static constexpr std::string_view asIs[] = {""};
    // Without extensions the one-element list stands in, so that the inner loop still runs once
    // per root.
    std::span<const std::string_view> tries =
        extensions.size() ? std::span(extensions.begin(), extensions.size()) : std::span<const std::string_view>(asIs);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        for (std::string_view extension : tries) {
            std::filesystem::path candidate = *root / (std::string(relativePath) + std::string(extension));
            std::error_code ignored;
            // The error_code overload gives false for a path that cannot be examined, and the
            // search goes on.
            if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view relativePath, std::initializer_list<std::string_view> extensions) {
    return FindAndLoad(relativePath, extensions, [](const auto& path) { return Files::ReadText(path); });
}

std::optional<Files::Bytes> LoadBytes(std::string_view relativePath,
                                      std::initializer_list<std::string_view> extensions) {
    return FindAndLoad(relativePath, extensions, [](const auto& path) { return Files::ReadBytes(path); });
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // An empty folder means the roots themselves. It skips the check, which would refuse an empty
    // path.
    if (!folder.empty() && !CheckPath(folder)) return {};
    std::vector<std::string> names;
    for (const auto& root : roots) {
        for (const auto& file : Files::List(root / std::string(folder), extension)) {
            names.push_back(extension.empty() ? file.filename().string() : file.stem().string());
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Resources
