/*
 * Runs the voices and mixer groups by sending numbered commands to a mix core, which may run on
 * the device's thread. Send queues a command, Mix applies the waiting ones before it renders a
 * block, and Publish then stores the results with the number of the last command applied. The main
 * thread compares that number with the ones it sent, to tell whether a published state is current
 * and whether a clip or stream can be released. The slots belong to the main thread, the core to
 * the mixing thread, and the list of streams is shared under a lock.
 */
#include "platform/audio/audio_engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/clip_stream.h"
#include "platform/audio/sound_file.h"
#include "platform/core/log.h"

namespace {

constexpr int64_t kMainThreadChunk = 4096;  // frames mixed at a time on the main thread; streams fill in between

std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

// Serials start at 1, so the 0 in an empty VoiceId matches no engine, and ids from a replaced
// engine do not match the new one.
uint32_t nextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}

/// A stream starts early, so that the voice has the frames before its position to interpolate from.
int64_t StreamStart(double position) {
    return std::max<int64_t>(static_cast<int64_t>(position) - ClipStream::kHistory, 0);
}

}  // namespace

AudioEngine& AudioEngine::Current() {
    if (!instance()) instance().reset(new AudioEngine(Options{}));
    return *instance();
}

AudioEngine& AudioEngine::Open(const Options& options) {
    // The old engine is destroyed first, which closes its device and joins its thread before the
    // new one opens its own.
    instance().reset();
    instance().reset(new AudioEngine(options));
    return *instance();
}

AudioEngine::AudioEngine(const Options& options)
    : mode_(options.mode), serial_(nextSerial()), core_(kRate), scratch_(static_cast<size_t>(2 * kMainThreadChunk)) {
    if (mode_ == Mode::Device) {
        std::string failure;
        // The device can call Mix before Open returns. That works because the members Mix uses are
        // initialised before the constructor's body runs.
        device_ = AudioDevice::Open(
            kRate, options.bufferFrames, [this](float* out, int frames) { Mix(out, frames); }, failure);
        if (device_) {
            streamer_ = std::thread([this] { StreamLoop(); });
        } else {
            Log::Warning("No sound device ({}); the game runs silent", failure);
            mode_ = Mode::Silent;
        }
    }
}

AudioEngine::~AudioEngine() {
    // The device goes first so that no mix is reading streams or slots during the rest of the
    // teardown. The streaming thread is joined next, before the members it uses are destroyed.
    device_.reset();
    if (streamer_.joinable()) {
        {
            std::lock_guard lock(streamsLock_);
            // Set under the lock, so that StreamLoop cannot test the flag, miss the notification
            // and then sleep out its wait.
            stopping_ = true;
        }
        streamsWake_.notify_all();
        streamer_.join();
    }
}

int AudioEngine::bufferFrames() const { return device_ ? device_->bufferFrames() : 0; }

void AudioEngine::Mix(float* out, int frames) {
    MixCommand command;
    while (queue_.Pop(command)) core_.Apply(command);
    core_.Render(out, frames);
    Publish();
}

// The release store of appliedSeq_ comes last and pairs with the acquire loads in Service and
// Status. A reader that sees command 7 applied therefore also sees voice states at least as new as
// that command.
void AudioEngine::Publish() {
    for (int i = 0; i < MixCore::kMaxVoices; ++i) {
        published_[static_cast<size_t>(i)].position.store(core_.position(i), std::memory_order_relaxed);
        published_[static_cast<size_t>(i)].state.store(static_cast<uint8_t>(core_.state(i)), std::memory_order_relaxed);
    }
    clock_.store(core_.clock(), std::memory_order_relaxed);
    appliedSeq_.store(core_.appliedSeq(), std::memory_order_release);
}

// Splits a long mix so that the streams are refilled before each chunk: 10000 frames go as 4096,
// 4096 and 1808. A count of zero or less mixes nothing.
void AudioEngine::MixOnMainThread(int64_t frames, std::vector<float>* keep) {
    while (frames > 0) {
        int n = static_cast<int>(std::min(frames, kMainThreadChunk));
        FillStreams();
        Mix(scratch_.data(), n);
        if (recorder_) recorder_->Write(scratch_.data(), n);
        if (keep) keep->insert(keep->end(), scratch_.begin(), scratch_.begin() + 2 * n);
        frames -= n;
    }
}

void AudioEngine::FillStreams() {
    std::lock_guard lock(streamsLock_);
    for (size_t i = 0; i < streams_.size();) {
        try {
            streams_[i]->Fill();
            ++i;
        } catch (const AudioError& error) {
            // The voice holds where the stream stopped; the failure is logged on the main thread.
            streamFailure_ = error.what();
            // The next stream moves into place i, so i is not advanced. Only the pointer is
            // dropped here; the slot still owns the stream.
            streams_.erase(streams_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void AudioEngine::StreamLoop() {
    std::unique_lock lock(streamsLock_);
    while (!stopping_) {
        // FillStreams takes the same mutex, which is not recursive, so it has to be released
        // around the call.
        lock.unlock();
        FillStreams();
        lock.lock();
        streamsWake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; });
    }
}

uint64_t AudioEngine::Send(MixCommand command) {
    // Numbers start at 1 while appliedSeq_ starts at 0, so a command counts as pending from the
    // moment it is sent.
    command.seq = ++sentSeq_;
    while (!queue_.Push(command)) {
        if (mode_ != Mode::Device) {
            // The main thread mixes in these modes, so it can apply the waiting commands itself.
            MixCommand waiting;
            while (queue_.Pop(waiting)) core_.Apply(waiting);
            // Publishing here keeps appliedSeq_ in step with the core even though no block was
            // rendered. The queue now has room, so the next pass pushes the command.
            Publish();
            continue;
        }
        if (!queueFullLogged_) Log::Error("The sound commands are not being taken; a command was dropped");
        queueFullLogged_ = true;
        break;
    }
    return command.seq;
}

// An id is valid only while its engine, slot and generation all match. Free raises the generation,
// so an old id cannot reach a later voice in the same slot. The pointer is null for a voice that
// has ended.
AudioEngine::Slot* AudioEngine::Find(VoiceId voice) {
    if (voice.engine != serial_ || voice.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[voice.index];
    return slot.used && slot.generation == voice.generation ? &slot : nullptr;
}

int AudioEngine::TakeSlot(int priority) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) return static_cast<int>(i);
    // Every voice is busy: the least important one (the oldest among equals) gives way, if it is not more important.
    int victim = -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // A larger number is less important, and equal ones may be replaced. If the busy voices
        // have 50, 128 and 200, a new sound at 128 takes the slot of the 200; if all have 50, it
        // gets none.
        if (s.priority < priority) continue;
        if (victim < 0 || s.priority > slots_[static_cast<size_t>(victim)].priority ||
            (s.priority == slots_[static_cast<size_t>(victim)].priority &&
             s.started < slots_[static_cast<size_t>(victim)].started))
            victim = static_cast<int>(i);
    }
    if (victim < 0) return -1;
    MixCommand stop;
    stop.kind = MixCommand::Kind::Stop;
    stop.voice = static_cast<uint16_t>(victim);
    // The stop goes out before the caller's start for the same slot, and its number tells Free how
    // long the mix may still use the old clip.
    Free(victim, Send(stop));
    return victim;
}

// Empties a slot without destroying what the mix may still read. The core holds raw pointers to
// the clip and stream, so their owners move to retired_ until command seq has been applied. The
// stream leaves the fill list first, under the lock, so that the filling thread cannot touch it
// after its release.
void AudioEngine::Free(int index, uint64_t seq) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (s.stream) {
        std::lock_guard lock(streamsLock_);
        std::erase(streams_, s.stream.get());
    }
    if (s.clip || s.stream) retired_.push_back({seq, std::move(s.clip), std::move(s.stream)});
    s.clip.reset();
    s.stream.reset();
    s.used = false;
    ++s.generation;
}

void AudioEngine::Service() {
    // The applied number is read before the states, so each state tested below is at least as new
    // as that number.
    uint64_t applied = appliedSeq_.load(std::memory_order_acquire);
    int64_t clock = clock_.load(std::memory_order_relaxed);
    // States change as blocks are mixed, so the slots are scanned only when the clock has moved.
    if (clock != reapedAt_) {
        reapedAt_ = clock;
        // Voices that the mix ended on its own (their clips ran out).
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            // A voice whose start is still waiting is also published as Idle. The pendingSeq test
            // keeps it from being taken for one that has ended.
            if (s.used && s.pendingSeq <= applied &&
                published_[i].state.load(std::memory_order_relaxed) == static_cast<uint8_t>(VoiceState::Idle))
                Free(static_cast<int>(i), sentSeq_);
        }
    }
    std::erase_if(retired_, [applied](const Retired& r) { return r.seq <= applied; });

    std::string failure;
    {
        std::lock_guard lock(streamsLock_);
        // The message is taken out under the lock and logged after it, so that logging does not
        // hold up the filling thread.
        failure.swap(streamFailure_);
    }
    if (!failure.empty()) Log::Error("A streamed sound stopped: {}", failure);
}

void AudioEngine::Update(double frameSeconds) {
    if (mode_ == Mode::Silent) {
        // Whole frames, without drift over many calls, as RenderOffline keeps them.
        offlineSeconds_ += std::clamp(frameSeconds, 0.0, kSilentMostFrame);
        // Rounding the total instead of each frame stops errors from adding up: three frames of
        // 1/144 s mix 333, 334 and 333 frames, exactly 1000. The core's clock can be read directly
        // because this thread does the mixing.
        MixOnMainThread(static_cast<int64_t>(std::llround(offlineSeconds_ * kRate)) - core_.clock(), nullptr);
    }
    Service();
}

AudioEngine::VoiceId AudioEngine::Play(const VoiceStart& start) {
    // Frees the slots of ended voices first, so that TakeSlot does not push out a live voice
    // needlessly.
    Service();
    if (!start.clip || start.clip->samples() <= 0) return {};
    double position = std::clamp(start.position, 0.0, static_cast<double>(start.clip->samples() - 1));
    std::unique_ptr<ClipStream> stream;
    if (start.clip->loadType() == AudioClip::LoadType::Streamed) {
        try {
            // The stream is opened before a slot is taken, so a file that fails to open costs no
            // other voice its place.
            stream = std::make_unique<ClipStream>(*start.clip, StreamStart(position));
        } catch (const AudioError& error) {
            Log::Error("Cannot play {}: {}", start.clip->name(), error.what());
            return {};
        }
    }
    int index = TakeSlot(start.priority);
    if (index < 0) return {};
    Slot& s = slots_[static_cast<size_t>(index)];
    s.used = true;
    s.priority = start.priority;
    s.started = ++playCount_;
    s.clip = start.clip;
    s.stream = std::move(stream);
    if (s.stream) {
        std::lock_guard lock(streamsLock_);
        streams_.push_back(s.stream.get());
    }

    MixCommand c;
    c.kind = MixCommand::Kind::Start;
    c.voice = static_cast<uint16_t>(index);
    c.flag = start.paused;
    c.clip = s.clip.get();
    c.stream = s.stream.get();
    c.position = position;
    c.params = start.params;
    // A voice to follow that has ended, or that lost its slot to this one, is ignored, and the new
    // voice starts without waiting.
    const bool queued = start.after && start.after.index != index && Find(start.after);
    if (queued) {
        c.after = static_cast<int16_t>(start.after.index);
        c.afterFrame = start.afterFrame;
    }
    // Until the mix reaches this number, Status answers from the two commanded fields below.
    s.pendingSeq = Send(c);
    s.commandedState = queued ? VoiceState::Queued : start.paused ? VoiceState::Paused : VoiceState::Playing;
    s.commandedPosition = position;
    return {serial_, s.generation, static_cast<uint16_t>(index)};
}

void AudioEngine::Stop(VoiceId voice) {
    if (!Find(voice)) return;
    MixCommand c;
    c.kind = MixCommand::Kind::Stop;
    c.voice = voice.index;
    Free(voice.index, Send(c));
}

void AudioEngine::SetParams(VoiceId voice, const VoiceParams& params) {
    if (!Find(voice)) return;
    MixCommand c;
    c.kind = MixCommand::Kind::SetParams;
    c.voice = voice.index;
    c.params = params;
    // pendingSeq stays as it is, because parameters do not alter the state or position that Status
    // reports.
    Send(c);
}

void AudioEngine::SetPaused(VoiceId voice, bool paused) {
    // Status comes before Find because it can free a voice that has ended, which would leave an
    // earlier slot pointer stale. It also gives the position to report until the command is
    // applied.
    VoiceStatus now = Status(voice);
    Slot* s = Find(voice);
    if (!s) return;
    MixCommand c;
    c.kind = MixCommand::Kind::SetPaused;
    c.voice = voice.index;
    c.flag = paused;
    s->pendingSeq = Send(c);
    s->commandedState = paused ? VoiceState::Paused : VoiceState::Playing;
    s->commandedPosition = now.position;
}

void AudioEngine::Seek(VoiceId voice, double frame) {
    VoiceStatus now = Status(voice);
    Slot* s = Find(voice);
    if (!s) return;
    double position = std::clamp(frame, 0.0, static_cast<double>(s->clip->samples() - 1));
    MixCommand c;
    c.kind = MixCommand::Kind::Seek;
    c.voice = voice.index;
    c.position = position;
    if (s->stream) {
        std::unique_ptr<ClipStream> stream;
        try {
            // The new stream is built while the old one still plays, so a failure here leaves the
            // voice as it was.
            stream = std::make_unique<ClipStream>(*s->clip, StreamStart(position));
        } catch (const AudioError& error) {
            Log::Error("Cannot move {} to frame {}: {}", s->clip->name(), static_cast<int64_t>(position), error.what());
            return;
        }
        c.stream = stream.get();
        {
            std::lock_guard lock(streamsLock_);
            std::erase(streams_, s->stream.get());
            streams_.push_back(stream.get());
        }
        uint64_t seq = Send(c);
        // The old stream has to move out before the new one is assigned, since the assignment
        // would destroy it while the mix may still read it. The clip entry is null because the
        // slot keeps its clip.
        retired_.push_back({seq, nullptr, std::move(s->stream)});
        s->stream = std::move(stream);
        s->pendingSeq = seq;
    } else {
        s->pendingSeq = Send(c);
    }
    s->commandedState = now.state;
    s->commandedPosition = position;
}

AudioEngine::VoiceStatus AudioEngine::Status(VoiceId voice) {
    Service();
    Slot* s = Find(voice);
    if (!s) return {};
    // Published values older than the voice's last command would show the state from before it, so
    // the commanded ones are returned instead.
    if (s->pendingSeq > appliedSeq_.load(std::memory_order_acquire)) return {s->commandedState, s->commandedPosition};
    const Published& p = published_[voice.index];
    auto state = static_cast<VoiceState>(p.state.load(std::memory_order_relaxed));
    // With no command pending, Idle means the clip has run out. The mix may have published this
    // since Service looked, so the slot is freed here too.
    if (state == VoiceState::Idle) {
        Free(voice.index, sentSeq_);
        return {};
    }
    return {state, p.position.load(std::memory_order_relaxed)};
}

int AudioEngine::voicesInUse() {
    Service();
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

// The graph is sent before the parameter commands, which refer to its groups by index. The names
// must be in the same order as those groups, because FindGroup returns a position in the list.
void AudioEngine::SetGraph(const MixGraph& graph, std::vector<std::string> names, std::shared_ptr<AudioMixer> owner) {
    MixCommand c;
    c.kind = MixCommand::Kind::SetGraph;
    c.graph = graph;
    Send(c);
    groupNames_ = std::move(names);
    mixer_ = std::move(owner);
    ++graphGeneration_;
    // Back to the initial values, for the groups that the new tree has.
    for (int g = 0; g < graph.count; ++g)
        for (size_t p = 0; p < kMixParams.size(); ++p)
            SetGroupParam(g, static_cast<MixParam>(p), kMixParams[p].initial);
}

int AudioEngine::FindGroup(std::string_view name) const {
    if (name.empty()) return 0;
    for (size_t i = 0; i < groupNames_.size(); ++i)
        if (groupNames_[i] == name) return static_cast<int>(i);
    return -1;
}

void AudioEngine::SetGroupParam(int group, MixParam param, float value, double seconds) {
    MixCommand c;
    c.kind = MixCommand::Kind::SetParam;
    c.group = static_cast<int8_t>(group);
    c.param = param;
    c.value = value;
    // Half a second becomes a ramp of 24000 frames, and a negative time counts as zero.
    c.rampFrames = static_cast<int64_t>(std::llround(std::max(seconds, 0.0) * kRate));
    Send(c);
}

void AudioEngine::SetListenerPause(bool paused) {
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    MixCommand c;
    c.kind = MixCommand::Kind::ListenerPause;
    c.flag = paused;
    Send(c);
}

std::span<const float> AudioEngine::RenderOffline(double seconds) {
    if (mode_ != Mode::Offline) throw std::logic_error("RenderOffline needs the offline mode");
    offlineSeconds_ += std::max(seconds, 0.0);
    int64_t target = static_cast<int64_t>(std::llround(offlineSeconds_ * kRate));
    // Clearing the buffer ends the life of the span returned by the call before.
    offline_.clear();
    MixOnMainThread(target - core_.clock(), &offline_);
    Service();
    return offline_;
}

void AudioEngine::StartRecording(const std::filesystem::path& path) {
    if (mode_ == Mode::Device) throw AudioError("cannot record " + path.string() + ": the mix runs on the device");
    // The writer is built before it replaces the current one, so if it throws, a recording already
    // running goes on.
    recorder_ = std::make_unique<WavWriter>(path, kRate, 2);
}

void AudioEngine::StopRecording() { recorder_.reset(); }
