/*
 * Starts a program without a shell, collects what it writes and turns a failed run into a
 * BakeError that shows the command. Run finds the program on PATH, spawns it with both output
 * streams on pipes, lets Collect drain them until they close or the deadline passes, and only then
 * waits for the exit status. A program whose streams are still open at the deadline is killed. Run
 * and FailRun both word their errors through Failure, so they read alike.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/text.h"

extern char** environ;

namespace Bake {
namespace {

/// What is kept of each captured stream; a tool that writes more is cut there.
constexpr std::size_t kCaptureLimit = 1 << 20;

std::string Reason(int error) { return std::system_category().message(error); }

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // Negative means closed or never opened; Collect takes its loop condition from this.
    int fd = -1;
    Descriptor() = default;
    // A copy would close the same number twice, and by then the number might belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    void Close() {
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }
};

struct Pipe {
    Descriptor read, write;
    Pipe() {
        int ends[2];
        // Close-on-exec keeps these ends out of spawned programs, where a stray write end would
        // hold off the end of file. The copies that dup2 makes on 1 and 2 do not carry the flag,
        // so the child keeps those.
        if (::pipe2(ends, O_CLOEXEC) != 0) throw BakeError("cannot make a pipe: " + Reason(errno));
        read.fd = ends[0];
        write.fd = ends[1];
    }
};

/// Frees the spawn's file actions and attributes.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
};

/// The environment of this process with the C locale, so that tools write messages and numbers the same everywhere.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        std::string_view entry(*variable);
        // The inherited LC_ALL must go, or the child would get two entries for it. LANG and the
        // other LC_ variables may stay, since LC_ALL overrides them.
        if (!entry.starts_with("LC_ALL=") && !entry.starts_with("LANGUAGE=")) variables.emplace_back(entry);
    }
    variables.emplace_back("LC_ALL=C");
    return variables;
}

// Builds the null-terminated array that posix_spawn expects. The pointers borrow from `strings`,
// which must outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Puts a line break before each line, not after, so the result can follow the command directly and
// adds nothing when the text is empty.
std::string Indented(std::string_view text) {
    std::string out;
    for (std::string_view line : Lines(text)) {
        if (!line.empty()) out += fmt::format("\n    {}", line);
    }
    return out;
}

std::string Failure(const Tool& tool, const std::vector<std::string>& arguments, std::string_view what,
                    std::string_view report) {
    return fmt::format("{} {}\n  command: {}{}", tool.program, what, CommandLine(tool.program, arguments),
                       Indented(report));
}

/// Reads both streams until they close or the deadline passes; false when the deadline passed first.
bool Collect(Descriptor& out, Descriptor& err, RunResult& result, std::chrono::steady_clock::time_point deadline) {
    char chunk[8192];
    while (out.fd >= 0 || err.fd >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd watched[2] = {{out.fd, POLLIN, 0}, {err.fd, POLLIN, 0}};
        // Waits for a second at most, which also keeps a long time limit within poll's int; the
        // loop then works out the time left again.
        int ready = ::poll(watched, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw BakeError("cannot wait for a tool's output: " + Reason(errno));
        for (int i = 0; i < 2; ++i) {
            // poll ignores a negative descriptor, so a stream that has closed stays in the array
            // harmlessly while the other is still read. A hang-up also sets revents, and the read
            // below then returns what is left before it returns 0.
            if (watched[i].fd < 0 || watched[i].revents == 0) continue;
            Descriptor& stream = i == 0 ? out : err;
            std::string& text = i == 0 ? result.output : result.errors;
            ssize_t n = ::read(stream.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                stream.Close();
                continue;
            }
            // Past the limit the stream is still read but dropped, because a program facing a full
            // pipe would block. With 1048000 bytes kept, a chunk of 8192 adds only 576.
            std::size_t room = kCaptureLimit - std::min(text.size(), kCaptureLimit);
            text.append(chunk, std::min(static_cast<std::size_t>(n), room));
        }
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view program) {
    if (program.find('/') != std::string_view::npos) {
        if (::access(std::string(program).c_str(), X_OK) == 0) return std::filesystem::path(program);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    // The fallback serves only an unset PATH; one that is set but empty finds nothing.
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry, as in "/bin::/usr/bin", is passed over, not read as the current folder.
        if (folder.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code ignored;
        // A folder can pass the X_OK test too, hence the check for a regular file. The error code
        // keeps an unreadable or missing path from throwing, so the search goes on.
        if (std::filesystem::is_regular_file(candidate, ignored) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

RunResult Run(const Tool& tool, const std::vector<std::string>& arguments, const RunOptions& options) {
    std::optional<std::filesystem::path> program = FindProgram(tool.program);
    if (!program) {
        throw BakeError(
            fmt::format("{} is not installed; it comes with the Debian package {}", tool.program, tool.package));
    }
    std::vector<std::string> argv = {program->string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = ChildEnvironment();
    // From here on argv and environment must not change, as the pointer arrays refer to their
    // strings.
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);

    Pipe out, err;
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, out.write.fd, 1);
    posix_spawn_file_actions_adddup2(&setup.actions, err.write.fd, 2);
    if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, options.folder.c_str());
    // The child starts with no signal blocked, and a broken pipe ends it even if whoever started the bake ignores it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t reset;
    sigemptyset(&reset);
    sigaddset(&reset, SIGPIPE);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &reset);
    // Without these flags the spawn would ignore the mask and the default set given above.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    int spawned = posix_spawn(&pid, program->c_str(), &setup.actions, &setup.attributes, argvPointers.data(),
                              environmentPointers.data());
    // posix_spawn returns the error number instead of setting errno.
    if (spawned != 0) throw BakeError(Failure(tool, arguments, "could not start: " + Reason(spawned), {}));
    // The parent must drop its own write ends before Collect: while they are open the pipes never
    // reach end of file, and each run would last until its deadline.
    out.write.Close();
    err.write.Close();

    RunResult result;
    bool finished = Collect(out.read, err.read, result, std::chrono::steady_clock::now() + options.timeout);
    if (!finished) ::kill(pid, SIGKILL);
    int status = 0;
    // A killed child is waited for too, so that it does not stay behind as a zombie; a signal to
    // this process only restarts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    // Tested before the signal, because the SIGKILL sent above would otherwise be reported as a
    // death by signal 9.
    if (!finished) {
        auto seconds = std::chrono::duration<double>(options.timeout).count();
        throw BakeError(
            Failure(tool, arguments, fmt::format("ran longer than {} s and was stopped", seconds), result.errors));
    }
    if (WIFSIGNALED(status)) {
        throw BakeError(Failure(
            tool, arguments, fmt::format("was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status))),
            result.errors));
    }
    // The exit status has meaning only once a death by signal is ruled out.
    if (WEXITSTATUS(status) != 0) {
        // Some tools report on standard output alone.
        std::string_view report = result.errors.empty() ? result.output : result.errors;
        throw BakeError(
            Failure(tool, arguments, fmt::format("failed with exit status {}", WEXITSTATUS(status)), report));
    }
    return result;
}

void FailRun(const Tool& tool, const std::vector<std::string>& arguments, std::string_view what,
             std::string_view report) {
    throw BakeError(Failure(tool, arguments, what, report));
}

std::string CommandLine(std::string_view program, const std::vector<std::string>& arguments) {
    std::string line(program);
    for (const std::string& argument : arguments) {
        line += ' ';
        // An empty argument counts as not plain and is shown as '', or it would vanish from the
        // message.
        bool plain = !argument.empty() && argument.find_first_of(" \t\n'\"\\$`|&;<>()*?") == std::string::npos;
        if (plain) {
            line += argument;
            continue;
        }
        line += '\'';
        // Single quotes cannot hold a single quote, so each one closes the quoting, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        for (char c : argument) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

}  // namespace Bake
