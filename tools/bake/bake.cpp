#include "bake/bake.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/content_hash.h"
#include "bake/manifest.h"
#include "platform/storage/files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

/// Holds the output folder's lock while it lives; waits while another bake holds it.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::path path = folder / ".lock";
        fd_ = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) {
            throw BakeError(fmt::format("cannot lock {}: {}", path.string(), std::strerror(errno)));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(fd_); }

private:
    int fd_ = -1;
};

bool Inside(const fs::path& path, const fs::path& folder) {
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

struct Found {
    Source source;
    const Kind* kind = nullptr;
};

/// The files under `root` that a kind takes, by relative path. Hidden files and folders are skipped.
std::map<std::string, Found> FindSources(const fs::path& root, const std::vector<std::unique_ptr<Kind>>& kinds) {
    std::map<std::string, Found> found;
    std::error_code error;
    fs::recursive_directory_iterator it(root, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with('.')) {
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(error)) continue;
        std::string relative = it->path().lexically_relative(root).generic_string();
        for (const auto& kind : kinds) {
            if (!kind->Takes(relative)) continue;
            found.emplace(relative, Found{{relative, it->path(), root, {}}, kind.get()});
            break;
        }
    }
    if (error) throw BakeError(fmt::format("cannot list {}: {}", root.string(), error.message()));
    return found;
}

/// Removes `relative` from the output folder, and then its folders as long as they are empty.
void RemoveOutput(const fs::path& output, const std::string& relative) {
    std::error_code error;
    fs::path path = output / relative;
    fs::remove(path, error);
    if (error) throw BakeError(fmt::format("cannot remove {}: {}", path.string(), error.message()));
    for (fs::path folder = path.parent_path(); folder != output && Inside(folder, output);
         folder = folder.parent_path()) {
        if (!fs::is_empty(folder, error) || error) break;
        fs::remove(folder, error);
    }
}

Manifest ReadLastManifest(const fs::path& path, Report& report) {
    std::string failure;
    std::optional<std::string> text = Files::ReadText(path, &failure);
    if (!text) {
        if (Files::Exists(path)) report.failures.push_back(fmt::format("cannot read {}: {}", path.string(), failure));
        return {};
    }
    try {
        return ParseManifest(*text);
    } catch (const BakeError&) {
        // A broken manifest only costs a full rebake; the outputs it named are left where they are.
        return {};
    }
}

using Say = std::function<void(const std::string&)>;

/// Bakes each job, `jobs` at once; returns what failed, by job.
std::vector<std::optional<std::string>> BakeAll(std::vector<Job>& jobs, const std::map<std::string, Found>& found,
                                                const std::vector<std::string>& sources, int threads, const Say& say) {
    std::vector<std::optional<std::string>> failures(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            auto started = std::chrono::steady_clock::now();
            try {
                found.at(sources[i]).kind->Bake(jobs[i]);
                say(fmt::format("baked {} ({:.1f} s)", sources[i],
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()));
            } catch (const std::exception& failure) {
                failures[i] = fmt::format("{}: {}", sources[i], failure.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), jobs.size());
    for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    return failures;
}

/// Puts the outputs of baked sources in place and removes those no source makes any more, one source at a time,
/// while it builds the new manifest. An output belongs to one source: a source that would make another's fails.
class Placing {
public:
    Placing(const fs::path& output, const Manifest& last, Report& report, const Say& say)
        : output_(output), last_(last), report_(report), say_(say), manifest_{std::string(kToolVersion), {}} {}

    const Manifest& manifest() const { return manifest_; }

    /// Keeps the source's last entry and outputs as they are.
    void Keep(const std::string& relative) {
        auto entry = last_.sources.find(relative);
        if (entry == last_.sources.end()) return;
        manifest_.sources[relative] = entry->second;
        for (const auto& out : entry->second.outputs) claimed_.emplace(out, relative);
    }

    /// Puts a baked source's outputs in place of its last ones; one that failed keeps its last, and is tried again
    /// next time since its fingerprint differs from its entry.
    void Place(const Job& job, const Fingerprint& fingerprint, std::optional<std::string> failure) {
        const std::string& relative = job.source().relative;
        for (const auto& [out, staged] : job.outputs()) {
            auto claim = claimed_.find(out);
            if (!failure && claim != claimed_.end() && claim->second != relative) {
                failure = fmt::format("{}: makes {}, which {} makes too", relative, out, claim->second);
            }
        }
        if (failure) {
            report_.failures.push_back(*failure);
            Keep(relative);
            return;
        }
        auto entry = last_.sources.find(relative);
        const std::vector<std::string> lastOutputs =
            entry == last_.sources.end() ? std::vector<std::string>{} : entry->second.outputs;
        std::vector<std::string> outputs;
        try {
            for (const auto& [out, staged] : job.outputs()) {
                fs::path target = output_ / out;
                fs::create_directories(target.parent_path());
                fs::rename(staged, target);
                outputs.push_back(out);
                claimed_[out] = relative;
            }
        } catch (const std::exception& error) {
            // Some outputs are new and some old: the entry names them all, and its empty fingerprint rebakes it.
            report_.failures.push_back(fmt::format("{}: cannot put its outputs in place: {}", relative, error.what()));
            for (const auto& out : lastOutputs) {
                if (std::find(outputs.begin(), outputs.end(), out) == outputs.end()) outputs.push_back(out);
            }
            manifest_.sources[relative] = {{}, outputs};
            return;
        }
        manifest_.sources[relative] = {fingerprint, outputs};
        report_.baked.push_back(relative);
        std::vector<std::string> dropped;
        for (const auto& out : lastOutputs) {
            if (std::find(outputs.begin(), outputs.end(), out) == outputs.end()) dropped.push_back(out);
        }
        RemoveUnclaimed(dropped, relative);
    }

    /// Removes the outputs of a source that is gone.
    void RemoveGone(const std::string& relative) { RemoveUnclaimed(last_.sources.at(relative).outputs, relative); }

private:
    void RemoveUnclaimed(const std::vector<std::string>& outputs, const std::string& owner) {
        for (const auto& out : outputs) {
            auto claim = claimed_.find(out);
            if (claim != claimed_.end() && claim->second != owner) continue;
            try {
                RemoveOutput(output_, out);
                report_.removed.push_back(out);
                say_(fmt::format("removed {}", out));
            } catch (const BakeError& failure) {
                report_.failures.push_back(fmt::format("{}: {}", owner, failure.what()));
            }
        }
    }

    const fs::path& output_;
    const Manifest& last_;
    Report& report_;
    const Say& say_;
    Manifest manifest_;
    std::map<std::string, std::string> claimed_;  // Output -> the source that makes it.
};

}  // namespace

Report RunBake(const Options& options, const std::vector<std::unique_ptr<Kind>>& kinds,
               const std::function<void(const std::string& line)>& progress) {
    std::error_code error;
    const fs::path source = fs::canonical(options.source, error);
    if (error || !fs::is_directory(source)) {
        throw BakeError(fmt::format("the source folder {} cannot be read: {}", options.source.string(),
                                    error ? error.message() : "not a folder"));
    }
    fs::create_directories(options.output, error);
    const fs::path output = fs::canonical(options.output, error);
    if (error) throw BakeError(fmt::format("cannot create {}: {}", options.output.string(), error.message()));
    if (Inside(output, source) || Inside(source, output)) {
        throw BakeError(
            fmt::format("the output folder {} and the source folder {} overlap", output.string(), source.string()));
    }

    FolderLock lock(output);
    const fs::path staging = output / ".staging";
    fs::remove_all(staging, error);  // Left by a bake that was stopped.
    Report report;
    std::mutex reporting;
    const Say say = [&](const std::string& line) {
        std::lock_guard hold(reporting);
        if (progress) progress(line);
    };

    const fs::path manifestPath = output / kManifestName;
    const Manifest last = ReadLastManifest(manifestPath, report);
    std::map<std::string, Found> found = FindSources(source, kinds);

    // A source that cannot even be fingerprinted keeps its last outputs and entry, and is tried again next time.
    std::map<std::string, Fingerprint> now;
    std::set<std::string> unreadable;
    for (auto& [relative, item] : found) {
        try {
            std::string failure;
            std::optional<std::string> text = Files::ReadText(item.source.path, &failure);
            if (!text) throw BakeError(fmt::format("cannot read it: {}", failure));
            item.source.text = std::move(*text);
            now[relative] = {ContentHash(item.source.text), item.kind->Recipe(item.source)};
        } catch (const std::exception& failure) {
            report.failures.push_back(fmt::format("{}: {}", relative, failure.what()));
            unreadable.insert(relative);
        }
    }
    const Plan plan =
        Decide(last, kToolVersion, now, [&](const std::string& out) { return Files::Exists(output / out); });

    // Bake, several at once; each job writes only into its own staging folder.
    std::vector<Job> jobs;
    jobs.reserve(plan.bake.size());
    for (std::size_t i = 0; i < plan.bake.size(); ++i) {
        fs::path folder = staging / std::to_string(i);
        fs::create_directories(folder / "out", error);
        if (error) throw BakeError(fmt::format("cannot create {}: {}", folder.string(), error.message()));
        jobs.emplace_back(found.at(plan.bake[i]).source, folder, RunOptions{{}, options.timeout});
    }
    std::vector<std::optional<std::string>> failures = BakeAll(jobs, found, plan.bake, options.jobs, say);

    Placing placing(output, last, report, say);
    for (const auto& relative : plan.unchanged) placing.Keep(relative);
    for (const auto& relative : unreadable) placing.Keep(relative);
    report.unchanged = plan.unchanged;
    for (std::size_t i = 0; i < jobs.size(); ++i) placing.Place(jobs[i], now.at(plan.bake[i]), failures[i]);
    for (const auto& relative : plan.gone) {
        if (!unreadable.contains(relative)) placing.RemoveGone(relative);
    }

    fs::remove_all(staging, error);
    if (!Files::WriteAtomic(manifestPath, FormatManifest(placing.manifest()))) {
        report.failures.push_back(fmt::format("cannot write {}", manifestPath.string()));
    }
    return report;
}

}  // namespace Bake
