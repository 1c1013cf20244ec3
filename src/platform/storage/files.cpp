/*
 * Reads files whole, and replaces them through a temporary file that is renamed over the old one
 * only after its bytes are flushed. WriteAtomic runs its steps strictly in order and leaves at the
 * first that fails. The system calls of those steps share one countdown, which lets a test fail a
 * chosen one.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace {

int failAtStep = 0;

/// Counts a write's system call; true when the test hook says this one fails (errno is then EIO).
bool Injected() {
    if (failAtStep <= 0) return false;
    // With 3 armed, the first two calls take the count to 2 and 1 and go ahead; the third takes it
    // to 0 and fails, which also disarms the hook.
    if (--failAtStep > 0) return false;
    errno = EIO;
    return true;
}

std::string Reason(int error) { return std::system_category().message(error); }

/// Closes a descriptor when it goes out of scope, unless released.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

// Appends chunks until read returns 0, without asking for the size first. An empty file gives an
// empty buffer, not nullopt.
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& path, std::string* failure) {
    auto fail = [&](int error) -> std::optional<Buffer> {
        // A caller's `failure` gets the reason even for a missing file, which is otherwise the one
        // silent case.
        if (failure) {
            *failure = Reason(error);
        } else if (error != ENOENT) {
            Log::Error("cannot read {}: {}", path.string(), Reason(error));
        }
        return std::nullopt;
    };
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return fail(errno);
    Buffer buffer;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) break;
        buffer.insert(buffer.end(), chunk, chunk + n);
    }
    return buffer;
}

// The process id and the counter keep the names of running processes and of successive calls
// apart: the first write of notes.txt in process 812 uses .notes.txt.tmp-812-0. Staying in the
// same folder keeps the rename within one file system.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> serial{0};
    return path.parent_path() / fmt::format(".{}.tmp-{}-{}", path.filename().string(), getpid(), serial.fetch_add(1));
}

bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        // A write may take only a part: if it accepts 60 of 100 bytes, the next turn offers the
        // other 40.
        ssize_t n = Injected() ? -1 : ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

/// Flushes the folder so that a rename in it survives a power loss. Folders that cannot be flushed (EINVAL on some
/// file systems) count as flushed.
bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(Injected() ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return false;
    if ((Injected() || ::fsync(dir.fd) != 0) && errno != EINVAL) return false;
    return true;
}

}  // namespace

namespace Files {

std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* failure) {
    return ReadWhole<std::string>(path, failure);
}

std::optional<Bytes> ReadBytes(const std::filesystem::path& path, std::string* failure) {
    return ReadWhole<Bytes>(path, failure);
}

bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A bare name such as notes.txt has an empty parent path, and the folder flush needs something
    // to open.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::filesystem::path temporary = TemporaryBeside(path);
    auto fail = [&](const char* step) {
        // Taken before unlink, which may overwrite errno.
        int error = errno;
        ::unlink(temporary.c_str());
        Log::Error("cannot write {}: {} failed: {}", path.string(), step, Reason(error));
        return false;
    };

    Descriptor file(Injected() ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.fd < 0) return fail("creating the temporary file");
    if (!WriteAll(file.fd, bytes.data(), bytes.size())) return fail("writing");
    if (Injected() || ::fsync(file.fd) != 0) return fail("flushing");
    // Release keeps the destructor from closing the same number again. When the failure is
    // injected, Release is not reached and the destructor closes the file.
    if (Injected() || ::close(file.Release()) != 0) return fail("closing");
    if (Injected() || ::rename(temporary.c_str(), path.c_str()) != 0) return fail("replacing");
    // The new file is already in place here, so `fail` with its unlink no longer applies.
    if (!SyncFolder(folder)) {
        Log::Error("cannot write {}: flushing the folder failed: {}", path.string(), Reason(errno));
        return false;
    }
    return true;
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension) {
    std::string wanted(extension);
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // An error ends the loop; the entries found before it are still returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        // The match is exact, including case. A leftover .notes.txt.tmp-812-0 has the extension
        // .tmp-812-0, so a listing of .txt passes over it.
        if (!wanted.empty() && it->path().extension() != wanted) continue;
        found.push_back(it->path());
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Error("cannot list {}: {}", folder.string(), error.message());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return found;
}

bool CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create the folder {}: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // A path whose status cannot be read counts as missing.
    return std::filesystem::exists(path, ignored);
}

bool Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("cannot remove {}: {}", path.string(), error.message());
        return false;
    }
    return true;
}

// A small write makes seven counted calls: create, write, flush, close, rename, then opening and
// flushing the folder. Step 5 thus fails the rename.
void FailStepForTests(int step) { failAtStep = step; }

}  // namespace Files
