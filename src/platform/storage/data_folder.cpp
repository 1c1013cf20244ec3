#include "platform/storage/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::optional<std::filesystem::path> current;

/// Temporary folders made by this process, removed when it exits. A forked child (a test's death check) exits
/// without touching them: only the process that made a folder removes it.
struct Temporaries {
    pid_t owner = getpid();
    std::vector<std::filesystem::path> folders;

    ~Temporaries() {
        if (getpid() != owner) return;
        for (const auto& folder : folders) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
};

Temporaries& temporaries() {
    static Temporaries list;
    return list;
}

}  // namespace

namespace DataFolder {

void Set(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::runtime_error("cannot create the data folder " + path.string() + ": " + error.message());
    current = path;
}

const std::filesystem::path& Path() {
    if (!current) Set(SystemDefault());
    return *current;
}

std::filesystem::path MakeTemporary() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "quillmoor-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder under " + base.string() + ": " +
                                 std::system_category().message(errno));
    }
    temporaries().folders.emplace_back(pattern);
    return pattern;
}

}  // namespace DataFolder
