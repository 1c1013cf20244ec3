/*
 * Mixes voices into limited stereo output. Apply turns commands into changes of voices, groups or
 * the graph. Render then works block by block: group parameters advance, voices add their samples
 * to the bus of their group, groups are processed children first down to the root, and the limiter
 * finishes the block. `clock_` counts the rendered frames and times the ramps. A queued voice and
 * its leader hold each other's index, and the leader's MixVoice mixes the queued voice in when its
 * moment comes, so both links must change together.
 */
#include "platform/audio/mix_core.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_stream.h"
#include "platform/audio/sinc_kernel.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {

// How fast the leftover of a cut-off voice fades: to a tenth in about 5 ms at 48 kHz.
constexpr float kDeclickFade = 0.99f;

/// Flushes tiny numbers to zero while the mix runs: the reverb's and the filters' tails would otherwise crawl
/// through the slow denormal range.
class FlushDenormals {
public:
    FlushDenormals() {
#if defined(__SSE2__)
        saved_ = _mm_getcsr();
        _mm_setcsr(saved_ | 0x8040);  // flush to zero, denormals are zero
#endif
    }
    ~FlushDenormals() {
#if defined(__SSE2__)
        _mm_setcsr(saved_);
#endif
    }
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

private:
    [[maybe_unused]] unsigned saved_ = 0;
};

// -20 dB gives 0.1 and 0 dB gives 1. From `kSilentDb` down the gain is exactly 0, which lets
// ProcessGroup skip a silent send.
float DbToGain(float db) { return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20); }

/// Four-point cubic through x0 and x1, with the neighbours setting the slopes; `f` runs from x0 (0) to x1 (1).
inline float Cubic(float xm1, float x0, float x1, float x2, float f) {
    // The polynomial gives x0 at f = 0 and x1 at f = 1, so neighbouring spans join without a step.
    // Samples 0, 0, 1, 1 give 0.5 at f = 0.5.
    float c1 = 0.5f * (x1 - xm1);
    float c2 = xm1 - 2.5f * x0 + 2 * x1 - 0.5f * x2;
    float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * f + c2) * f + c1) * f + x0;
}

const MixParamInfo& Info(MixParam p) { return kMixParams[static_cast<size_t>(p)]; }

}  // namespace

// Fills `canSend` and `order`. The reverb return and the groups above it may not send, since their
// signal contains the reverb and would feed it back. With groups 1, 2 and 3 under the root and 2
// as the return, the order is 1, 3, 2, 0, and only 1 and 3 can send. The parents must lead up to a
// negative one; a cycle would never end.
void MixGraph::Sort() {
    std::array<bool, kMaxGroups> above{};
    for (int g = reverbReturn; g >= 0; g = parent[static_cast<size_t>(g)]) above[static_cast<size_t>(g)] = true;
    for (int g = 0; g < count; ++g) canSend[static_cast<size_t>(g)] = !above[static_cast<size_t>(g)];
    int filled = 0;
    auto visit = [&](auto& self, int node) -> void {
        int onPath = -1;
        for (int child = 1; child < count; ++child) {
            if (parent[static_cast<size_t>(child)] != node) continue;
            if (above[static_cast<size_t>(child)])
                onPath = child;
            else
                self(self, child);
        }
        // The branch with the return goes last, so the groups that can send are processed before
        // the reverb takes the sends.
        if (onPath >= 0) self(self, onPath);
        order[static_cast<size_t>(filled++)] = static_cast<int8_t>(node);
    };
    visit(visit, 0);
}

MixCore::MixCore(int rate)
    : rate_(rate),
      buses_(static_cast<size_t>(MixGraph::kMaxGroups * 2 * kBlock)),
      sendLeft_(kBlock),
      sendRight_(kBlock),
      tables_(kSincTables),
      reverb_(rate),
      limiter_(rate) {
    graph_.parent[0] = -1;
    graph_.Sort();
    for (Group& g : groups_) {
        for (size_t p = 0; p < g.params.size(); ++p)
            g.params[p].value = g.params[p].from = g.params[p].to = kMixParams[p].initial;
        UpdateGroup(g, 0);
        g.volume = g.volumeTarget;
        g.send = g.sendTarget;
    }
}

MixCore::VoiceState MixCore::state(int voice) const {
    const Voice& v = voices_[static_cast<size_t>(voice)];
    if (!v.active) return VoiceState::Idle;
    if (v.leader >= 0) return VoiceState::Queued;
    return v.paused ? VoiceState::Paused : VoiceState::Playing;
}

// A stream's position counts from its start frame and runs on through the loops, so it is folded
// back into the clip: start 1,000, position 99,500 and a clip of 100,000 frames give 500.
double MixCore::position(int voice) const {
    const Voice& v = voices_[static_cast<size_t>(voice)];
    if (!v.active) return 0;
    if (!v.stream) return v.pos;
    return std::fmod(static_cast<double>(v.stream->startFrame()) + v.pos, static_cast<double>(v.frames));
}

float MixCore::param(int group, MixParam p) const {
    return groups_[static_cast<size_t>(group)].params[static_cast<size_t>(p)].value;
}

int MixCore::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void MixCore::Apply(const MixCommand& c) {
    appliedSeq_ = std::max(appliedSeq_, c.seq);
    Voice& v = voices_[c.voice % kMaxVoices];
    switch (c.kind) {
        case MixCommand::Kind::Start:
            Start(c);
            break;
        case MixCommand::Kind::Stop:
            if (v.active) Stop(v);
            break;
        case MixCommand::Kind::SetParams:
            v.params = c.params;
            break;
        case MixCommand::Kind::SetPaused:
            v.paused = c.flag;
            break;
        case MixCommand::Kind::Seek:
            if (!v.active) break;
            // Must come before the jump: it hands the last samples from the old position to the
            // group, which fades them out. With `sounding` cleared, the voice resumes at its
            // target gain instead of gliding.
            Declick(v);
            v.sounding = false;
            if (c.stream) {
                v.stream = c.stream;
                // Clip frames become stream frames: position 5,000 in a stream opened at 4,872 is
                // 128.
                v.pos = std::max(c.position - static_cast<double>(c.stream->startFrame()), 0.0);
            } else {
                // The end itself is allowed: the next segment ends the voice there, or wraps it to
                // 0 on a loop.
                v.pos = std::clamp(c.position, 0.0, static_cast<double>(v.frames));
            }
            break;
        case MixCommand::Kind::ListenerPause:
            listenerPaused_ = c.flag;
            break;
        case MixCommand::Kind::SetGraph:
            graph_ = c.graph;
            graph_.Sort();
            // The same index may now stand for another group, so the tails of the reverb, the
            // filters and cut-off voices are dropped. Parameter values stay with their index.
            reverb_.Reset();
            reverb_.Set(graph_.roomSize, graph_.damping, graph_.width);
            for (Group& g : groups_) {
                g.lowpass.Reset();
                g.highpass.Reset();
                g.residual[0] = g.residual[1] = 0;
            }
            break;
        case MixCommand::Kind::SetParam: {
            if (c.group < 0 || c.group >= MixGraph::kMaxGroups) break;
            const MixParamInfo& info = Info(c.param);
            Ramp& r = groups_[static_cast<size_t>(c.group)].params[static_cast<size_t>(c.param)];
            // Starts from the present value, so a new ramp goes on from an unfinished one without
            // a jump: redirected at -10 dB on the way to -20, it starts at -10.
            r.from = r.value;
            r.to = std::clamp(c.value, info.low, info.high);
            r.start = clock_;
            r.length = std::max<int64_t>(c.rampFrames, 0);
            if (r.length == 0) r.value = r.to;
            break;
        }
    }
}

// Sets up a voice and, when `after` names another active voice, queues it behind that leader.
// Without such a leader it sounds from the next block.
void MixCore::Start(const MixCommand& c) {
    Voice& v = voices_[c.voice % kMaxVoices];
    if (v.active) Stop(v);
    if (!c.clip || c.clip->samples() <= 0) return;
    // Fields not set here hold their defaults, because a voice goes idle only by being overwritten
    // with `Voice{}`.
    v.clip = c.clip;
    v.stream = c.stream;
    v.active = true;
    v.paused = c.flag;
    v.sounding = false;
    v.params = c.params;
    v.frames = c.clip->samples();
    v.channels = c.clip->channels();
    // Clip frames per output frame at pitch 1: a 44,100 Hz clip in a 48,000 Hz mix gives 0.91875.
    v.rateRatio = static_cast<double>(c.clip->frequency()) / rate_;
    v.pos = std::clamp(c.position, 0.0, static_cast<double>(v.frames));
    // A stream starts some whole frames before the position; the voice keeps the difference.
    if (c.stream) v.pos = std::max(v.pos - static_cast<double>(c.stream->startFrame()), 0.0);
    v.lastLeft = v.lastRight = 0;
    const int index = c.voice % kMaxVoices;
    if (c.after < 0 || c.after >= kMaxVoices || c.after == index) return;
    Voice& leader = voices_[static_cast<size_t>(c.after)];
    if (!leader.active) return;
    // One voice waits on a leader at a time: an earlier one starts now.
    if (leader.follower >= 0) StartFollower(leader, false);
    leader.follower = static_cast<int16_t>(index);
    v.leader = c.after;
    const double last = static_cast<double>(leader.frames);
    // In clip frames. A negative `afterFrame` means the leader's end, and a frame past the end is
    // cut back to it.
    v.leaderFrame = c.afterFrame < 0 ? last : std::min(c.afterFrame, last);
}

// The first three steps read the samples, table and links that the last one wipes. Without Unlink
// a follower would wait on an idle voice and stay silent, as RenderBlock passes over queued
// voices.
void MixCore::Stop(Voice& v) {
    Declick(v);
    ReleaseTable(v);
    Unlink(v);
    v = Voice{};
}

double MixCore::ClipPosition(const Voice& v) {
    return v.stream ? static_cast<double>(v.stream->startFrame()) + v.pos : v.pos;
}

// Cuts both links and lets the follower fade in from 0. With `leaderEnds` a leader at full level
// fades out at the same rate, so the two fades add up to 1, as in 0.25 and 0.75; otherwise it
// plays on unchanged. The leader must have a follower, as its index is used unchecked.
MixCore::Voice* MixCore::StartFollower(Voice& leader, bool leaderEnds) {
    Voice& f = voices_[static_cast<size_t>(leader.follower)];
    leader.follower = -1;
    f.leader = -1;
    f.fade = 0;
    f.fadeStep = 1.0f / kHandoverFrames;
    if (leaderEnds) {
        leader.wrap = true;
        leader.fadeStep = -1.0f / kHandoverFrames;
    }
    return &f;
}

// A waiting voice frees its leader's place for another follower; a leading one lets its follower
// start now, since the awaited frame will not come.
void MixCore::Unlink(Voice& v) {
    if (v.leader >= 0) voices_[static_cast<size_t>(v.leader)].follower = -1;
    v.leader = -1;
    if (v.follower >= 0) StartFollower(v, false);
}

// Gives the voice a kernel table for this step, shared by voices with the same cutoff and counted
// in `users`. Null tells the caller to evaluate the kernel itself: either the step is too wide for
// a table, or all tables are in use at other cutoffs.
const SincTable* MixCore::TableFor(Voice& v, double step) {
    if (step > SincTable::kWidestStep) {
        ReleaseTable(v);
        return nullptr;
    }
    float cutoff = SincTable::CutoffFor(step);
    if (v.table >= 0 && tables_[static_cast<size_t>(v.table)].cutoff() == cutoff)
        return &tables_[static_cast<size_t>(v.table)];
    ReleaseTable(v);
    int free = -1;
    for (size_t i = 0; i < tables_.size(); ++i) {
        SincTable& t = tables_[i];
        if (t.users > 0 && t.cutoff() == cutoff) {
            free = static_cast<int>(i);
            break;
        }
        if (t.users == 0 && (free < 0 || tables_[static_cast<size_t>(free)].users > 0)) free = static_cast<int>(i);
    }
    if (free < 0) return nullptr;
    SincTable& t = tables_[static_cast<size_t>(free)];
    // Built only while unused, since a rebuild would change the sound of other voices reading the
    // table.
    if (t.users == 0 && t.cutoff() != cutoff) t.Build(cutoff);
    ++t.users;
    v.table = free;
    return &t;
}

void MixCore::ReleaseTable(Voice& v) {
    if (v.table >= 0) --tables_[static_cast<size_t>(v.table)].users;
    v.table = -1;
}

// Softens a cut by handing the voice's last output to its group, where ProcessGroup fades it: a
// voice cut at 0.5 leaves 0.5, 0.495, 0.49 and so on. Leftovers of several voices add up. The
// zeroed samples make a second call add nothing.
void MixCore::Declick(Voice& v) {
    Group& g = groups_[static_cast<size_t>(v.params.group < graph_.count ? v.params.group : 0)];
    g.residual[0] += v.lastLeft;
    g.residual[1] += v.lastRight;
    v.lastLeft = v.lastRight = 0;
}

// Cuts the request into blocks of at most `kBlock`, the room in a bus. `clock_` moves on only
// after a block, so within one it names the first frame.
void MixCore::Render(float* out, int frames) {
    FlushDenormals flush;
    float left[kBlock], right[kBlock];
    for (int done = 0; done < frames;) {
        int n = std::min(kBlock, frames - done);
        RenderBlock(left, right, n);
        float* o = out + 2 * done;
        for (int i = 0; i < n; ++i) {
            o[2 * i] = left[i];
            o[2 * i + 1] = right[i];
        }
        limiter_.Process(o, n);
        clock_ += n;
        done += n;
    }
}

// Brings the ramps to frame `at`, the end of the coming block, and sets the targets that
// ProcessGroup glides to. Ramps run straight in the parameter's own unit: from 0 to -20 dB over
// 1,000 frames, frame 250 gives -5 dB, a gain of about 0.56.
void MixCore::UpdateGroup(Group& g, int64_t at) {
    for (size_t p = 0; p < g.params.size(); ++p) {
        Ramp& r = g.params[p];
        if (r.value == r.to) continue;
        double t = r.length > 0
                       ? std::clamp(static_cast<double>(at - r.start) / static_cast<double>(r.length), 0.0, 1.0)
                       : 1.0;
        r.value = t >= 1 ? r.to : r.from + static_cast<float>((r.to - r.from) * t);
    }
    auto value = [&](MixParam p) { return g.params[static_cast<size_t>(p)].value; };
    g.volumeTarget = DbToGain(value(MixParam::Volume));
    g.sendTarget = DbToGain(value(MixParam::ReverbSend));

    float rate = static_cast<float>(rate_);
    float lowCut = value(MixParam::LowpassCutoff), lowQ = value(MixParam::LowpassResonance);
    // At the top of its range, or from 0.45 of the rate (21,600 Hz at 48 kHz), the low-pass is
    // left out.
    bool lowOn = lowCut < std::min(Info(MixParam::LowpassCutoff).high, 0.45f * rate);
    if (lowOn && (!g.lowOn || lowCut != g.lowSet[0] || lowQ != g.lowSet[1])) {
        // A filter that comes back on would otherwise begin with the state of an older signal; one
        // that stays on keeps its state through a change of cutoff.
        if (!g.lowOn) g.lowpass.Reset();
        g.lowpass.Set(Biquad::Kind::LowPass, lowCut, lowQ, rate);
        g.lowSet[0] = lowCut;
        g.lowSet[1] = lowQ;
    }
    g.lowOn = lowOn;

    float highCut = value(MixParam::HighpassCutoff), highQ = value(MixParam::HighpassResonance);
    bool highOn = highCut > Info(MixParam::HighpassCutoff).low;
    if (highOn && (!g.highOn || highCut != g.highSet[0] || highQ != g.highSet[1])) {
        if (!g.highOn) g.highpass.Reset();
        g.highpass.Set(Biquad::Kind::HighPass, highCut, highQ, rate);
        g.highSet[0] = highCut;
        g.highSet[1] = highQ;
    }
    g.highOn = highOn;
}

// The buses and sends must be cleared before the voices add to them, and the voices must be in
// before the first group is processed.
void MixCore::RenderBlock(float* left, float* right, int frames) {
    int64_t at = clock_ + frames;
    for (int g = 0; g < graph_.count; ++g) {
        UpdateGroup(groups_[static_cast<size_t>(g)], at);
        std::fill_n(&buses_[static_cast<size_t>(g * 2 * kBlock)], 2 * kBlock, 0.0f);
    }
    std::fill(sendLeft_.begin(), sendLeft_.end(), 0.0f);
    std::fill(sendRight_.begin(), sendRight_.end(), 0.0f);
    // A queued voice is left to its leader. `mixedAt` keeps a follower that its leader has started
    // in this block from being mixed again when the loop reaches it.
    for (Voice& v : voices_)
        if (v.active && v.leader < 0 && v.mixedAt != clock_) MixVoice(v, 0, frames);
    for (int i = 0; i < graph_.count; ++i) ProcessGroup(graph_.order[static_cast<size_t>(i)], frames);
    std::copy_n(&buses_[0], frames, left);
    std::copy_n(&buses_[kBlock], frames, right);
}

void MixCore::MixVoice(Voice& v, int offset, int frames) {
    // Marked even when nothing is mixed: otherwise RenderBlock could play a follower due at the
    // block's end from frame 0.
    v.mixedAt = clock_;
    if (offset >= frames) return;  // it starts with the next block
    int group = v.params.group >= 0 && v.params.group < graph_.count ? v.params.group : 0;
    float* left = &buses_[static_cast<size_t>(group * 2 * kBlock)];
    float* right = left + kBlock;
    float targetLeft = v.params.gainLeft, targetRight = v.params.gainRight;
    double step = std::clamp(v.params.pitch, 0.0f, 4.0f) * v.rateRatio;
    bool held = v.paused || (listenerPaused_ && !v.params.ignoreListenerPause) || step <= 0;
    if (held) {
        // Only the first held block smooths the cut. The position stays, and a follower goes on
        // waiting, because the return comes before the handover.
        if (v.sounding) Declick(v);
        v.sounding = false;
        v.gainLeft = targetLeft;
        v.gainRight = targetRight;
        return;
    }
    // A voice that starts or resumes begins at its gain; one that plays on glides to the new gain over the block.
    float gl = v.sounding ? v.gainLeft : targetLeft, gr = v.sounding ? v.gainRight : targetRight;
    const auto span = static_cast<float>(frames - offset);
    const float dgl = (targetLeft - gl) / span, dgr = (targetRight - gr) / span;
    if (step <= SincKernel::kCubicUpTo) ReleaseTable(v);
    // The block goes in segments: up to the frame where a queued voice starts, and up to the end of a fade.
    for (int at = offset; at < frames;) {
        int end = frames;
        bool handover = false;
        if (v.follower >= 0) {
            const double startAt = voices_[static_cast<size_t>(v.follower)].leaderFrame;
            // With 100 clip frames to go at a step of 1.5, the wait is 67 output frames.
            const double ahead = startAt - ClipPosition(v);
            // The first frame at or past the leader's frame; a clip that ends on the block's last frame has ended.
            const double wait = ahead <= 0 ? 0 : std::ceil(ahead / step);
            if (wait <= end - at) {
                end = at + static_cast<int>(wait);
                handover = true;
                // A leader that would end where the other starts reads on from its start while it fades out.
                if (!v.params.loop && startAt >= static_cast<double>(v.frames - 1)) v.wrap = true;
            }
        }
        // Cuts the segment where the fade ends, so that one straight gain line can serve all of
        // it.
        if (v.fadeStep != 0) {
            float rest = v.fadeStep > 0 ? (1 - v.fade) / v.fadeStep : v.fade / -v.fadeStep;
            end = std::min(end, at + std::max(static_cast<int>(std::ceil(rest)), 1));
        }
        const int n = end - at;
        bool playing = true;
        if (n > 0) {
            const float fadeEnd = std::clamp(v.fade + v.fadeStep * static_cast<float>(n), 0.0f, 1.0f);
            const float glEnd = gl + dgl * static_cast<float>(n), grEnd = gr + dgr * static_cast<float>(n);
            // Volume glide and fade merge into one line between their products at both ends: a
            // steady gain of 0.8, with the fade going from 0 to 0.5 over 100 frames, rises by
            // 0.004 a frame.
            const float l0 = gl * v.fade, r0 = gr * v.fade;
            playing =
                MixSegment(v, left + at, right + at, n, step, l0, r0, (glEnd * fadeEnd - l0) / static_cast<float>(n),
                           (grEnd * fadeEnd - r0) / static_cast<float>(n));
            gl = glEnd;
            gr = grEnd;
            v.fade = fadeEnd;
            if (v.fadeStep > 0 && v.fade >= 1) v.fadeStep = 0;
        }
        at = end;
        if (!playing || (v.fadeStep < 0 && v.fade <= 0)) {
            // A clip that ends stops as its samples end, and one that handed over has faded out: nothing to smooth.
            // What waited on it starts here.
            int16_t next = v.follower;
            // `next` is read beforehand because Unlink clears the link. Unlink also sets up the
            // follower's fade-in, and the MixVoice call gives it the rest of this block.
            ReleaseTable(v);
            Unlink(v);
            v = Voice{};
            if (next >= 0) MixVoice(voices_[static_cast<size_t>(next)], at, frames);
            return;
        }
        // `wrap` tells that the leader ends here and must fade out; otherwise it plays on under
        // the new voice. The follower may itself lead another, which the nested call handles.
        if (handover) MixVoice(*StartFollower(v, v.wrap), at, frames);
    }
    v.gainLeft = targetLeft;
    v.gainRight = targetRight;
    v.sounding = true;
}

// Picks the reader by source, speed and channel count. Each reader adds to the buses, advances
// `pos` and returns false once a clip that does not loop has ended. Above `kCubicUpTo` the cubic
// would let high frequencies fold back as aliasing, hence the band-limited kernel.
bool MixCore::MixSegment(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                         float dgr) {
    if (v.stream) return MixStreamed(v, left, right, frames, step, gl, gr, dgl, dgr);
    if (step > SincKernel::kCubicUpTo)
        return v.channels == 1 ? MixDecodedSinc<1>(v, left, right, frames, step, gl, gr, dgl, dgr)
                               : MixDecodedSinc<2>(v, left, right, frames, step, gl, gr, dgl, dgr);
    return v.channels == 1 ? MixDecoded<1>(v, left, right, frames, step, gl, gr, dgl, dgr)
                           : MixDecoded<2>(v, left, right, frames, step, gl, gr, dgl, dgr);
}

// Reads a clip held in memory with the cubic. Stretches inside the clip take a fast path in fixed
// point; frames near either end gather their four taps one by one.
template <int Channels>
bool MixCore::MixDecoded(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                         float dgr) {
    const float* data = v.clip->data().data();
    const int64_t length = v.frames;
    const double end = static_cast<double>(length);
    const bool loop = v.params.loop || v.wrap;
    double pos = v.pos;
    float lastLeft = v.lastLeft, lastRight = v.lastRight;
    for (int k = 0; k < frames;) {
        if (pos >= end) {
            if (!loop) {
                v.pos = pos;
                return false;
            }
            // The remainder is needed when a position lies more than a whole clip past the end:
            // 350 in a clip of 100 frames becomes 50.
            pos = pos - end < end ? pos - end : std::fmod(pos, end);
        }
        int64_t i = static_cast<int64_t>(pos);
        if (i >= 1 && i + 2 < length) {
            // A run of frames whose four taps all lie inside the clip, this one first: no checks inside it.
            double room = std::floor((static_cast<double>(length - 3) - pos) / step) + 1;
            // For 1,000 frames, position 990 and step 2, the room is 4: 990, 992, 994 and 996, the
            // last reading up to 998. At 997.5 the formula gives 0, but this frame has passed the
            // test above, hence at least 1.
            int run = static_cast<int>(std::clamp(room, 1.0, static_cast<double>(frames - k)));
            // Fixed point inside the run (32 bits of fraction): no conversions between whole and fractional parts.
            constexpr double kOne = 4294967296.0;
            uint64_t fixed = static_cast<uint64_t>(pos * kOne), fixedStep = static_cast<uint64_t>(step * kOne);
            for (int r = 0; r < run; ++r, ++k) {
                const float* p = data + (static_cast<int64_t>(fixed >> 32) - 1) * Channels;
                float f = static_cast<float>(static_cast<uint32_t>(fixed)) * (1.0f / 4294967296.0f);
                float l = Cubic(p[0], p[Channels], p[2 * Channels], p[3 * Channels], f);
                float rr = Channels == 1 ? l
                                         : Cubic(p[Channels - 1], p[2 * Channels - 1], p[3 * Channels - 1],
                                                 p[4 * Channels - 1], f);
                lastLeft = l * gl;
                lastRight = rr * gr;
                left[k] += lastLeft;
                right[k] += lastRight;
                gl += dgl;
                gr += dgr;
                fixed += fixedStep;
            }
            pos = static_cast<double>(fixed) / kOne;
            continue;
        }
        // Near the ends: taps outside the clip wrap on a loop and are silent otherwise.
        float f = static_cast<float>(pos - static_cast<double>(i));
        float taps[4][Channels];
        for (int j = 0; j < 4; ++j) {
            int64_t at = i - 1 + j;
            if (loop)
                at = ((at % length) + length) % length;
            else if (at < 0 || at >= length)
                at = -1;
            for (int c = 0; c < Channels; ++c) taps[j][c] = at < 0 ? 0.0f : data[at * Channels + c];
        }
        float out[Channels];
        for (int c = 0; c < Channels; ++c) out[c] = Cubic(taps[0][c], taps[1][c], taps[2][c], taps[3][c], f);
        lastLeft = out[0] * gl;
        lastRight = out[Channels - 1] * gr;
        left[k] += lastLeft;
        right[k] += lastRight;
        gl += dgl;
        gr += dgr;
        pos += step;
        ++k;
    }
    v.pos = pos;
    v.lastLeft = lastLeft;
    v.lastRight = lastRight;
    // A clip whose last sample falls at the end of the block has ended now, not in the next block.
    return loop || pos < end;
}

// Does the work of MixDecoded with the band-limited kernel, read from a table when TableFor has
// one and otherwise evaluated for each frame.
template <int Channels>
bool MixCore::MixDecodedSinc(Voice& v, float* left, float* right, int frames, double step, float gl, float gr,
                             float dgl, float dgr) {
    const SincKernel& kernel = SincKernel::Get();
    const float* data = v.clip->data().data();
    const int64_t length = v.frames;
    const double end = static_cast<double>(length);
    const bool loop = v.params.loop || v.wrap;
    const int64_t reach = SincKernel::Reach(step);
    auto inside = [data](int64_t at, int c) { return data[at * Channels + c]; };
    // Near the ends: taps outside the clip wrap on a loop and are silent otherwise.
    auto edge = [data, length, loop](int64_t at, int c) {
        if (loop)
            at = ((at % length) + length) % length;
        else if (at < 0 || at >= length)
            return 0.0f;
        return data[at * Channels + c];
    };
    const SincTable* table = TableFor(v, step);
    double pos = v.pos;
    float lastLeft = v.lastLeft, lastRight = v.lastRight;
    for (int k = 0; k < frames; ++k) {
        if (pos >= end) {
            if (!loop) {
                v.pos = pos;
                return false;
            }
            pos = pos - end < end ? pos - end : std::fmod(pos, end);
        }
        float out[Channels];
        int64_t i = static_cast<int64_t>(pos);
        // The taps from `i - reach` to `i + reach` then all exist, so the reads need no index
        // check.
        bool within = i >= reach && i + reach < length;
        if (table) {
            float phase = static_cast<float>(pos - static_cast<double>(i));
            if (within)
                table->Read<Channels>(data + (i - table->before()) * Channels, phase, out);
            else
                table->Read<Channels>(edge, i, phase, out);
        } else if (within) {
            kernel.Interpolate<Channels>(inside, pos, step, out);
        } else {
            kernel.Interpolate<Channels>(edge, pos, step, out);
        }
        lastLeft = out[0] * gl;
        lastRight = out[Channels - 1] * gr;
        left[k] += lastLeft;
        right[k] += lastRight;
        gl += dgl;
        gr += dgr;
        pos += step;
    }
    v.pos = pos;
    v.lastLeft = lastLeft;
    v.lastRight = lastRight;
    // As with the cubic: a clip whose last sample falls at the end of the block has ended now.
    return loop || pos < end;
}

// Reads a streamed clip in stream frames. A loop needs no wrapping here, since the ring holds the
// file again after its end and `pos` simply grows.
bool MixCore::MixStreamed(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                          float dgr) {
    ClipStream& s = *v.stream;
    const int64_t available = s.available();
    const double end = static_cast<double>(v.frames - s.startFrame());  // stream frame where the clip ends
    const bool loop = v.params.loop || v.wrap;
    const int last = v.channels - 1;
    // Faster than the mix's rate the band-limited kernel reads further on either side of the position.
    const bool sinc = step > SincKernel::kCubicUpTo;
    const int64_t reach = sinc ? SincKernel::Reach(step) : 2;
    const SincTable* table = sinc ? TableFor(v, step) : nullptr;
    double pos = v.pos;
    float lastLeft = v.lastLeft, lastRight = v.lastRight;
    auto tap = [&](int64_t at, int c) {
        // Past its end a clip that does not loop is silent, though the ring holds the file again from the start.
        return !loop && static_cast<double>(at) >= end ? 0.0f : s.Sample(at, c);
    };
    for (int k = 0; k < frames; ++k) {
        if (!loop && pos >= end) {
            v.pos = pos;
            return false;
        }
        int64_t i = static_cast<int64_t>(pos);
        // The furthest tap must be decoded: frame 1,000 with a reach of 2 needs 1,003 frames
        // available. Until then the position waits, so no part of the clip is skipped.
        if (i + reach >= available) {
            // The decoding fell behind: hold here until it catches up.
            lastLeft = lastRight = 0;
            break;
        }
        float l, r;
        if (sinc) {
            float out[2];
            float phase = static_cast<float>(pos - static_cast<double>(i));
            if (table && last)
                table->Read<2>(tap, i, phase, out);
            else if (table)
                table->Read<1>(tap, i, phase, out);
            else if (last)
                SincKernel::Get().Interpolate<2>(tap, pos, step, out);
            else
                SincKernel::Get().Interpolate<1>(tap, pos, step, out);
            l = out[0];
            r = last ? out[1] : l;
        } else {
            float f = static_cast<float>(pos - static_cast<double>(i));
            l = Cubic(tap(i - 1, 0), tap(i, 0), tap(i + 1, 0), tap(i + 2, 0), f);
            r = last ? Cubic(tap(i - 1, 1), tap(i, 1), tap(i + 1, 1), tap(i + 2, 1), f) : l;
        }
        lastLeft = l * gl;
        lastRight = r * gr;
        left[k] += lastLeft;
        right[k] += lastRight;
        gl += dgl;
        gr += dgr;
        pos += step;
    }
    v.pos = pos;
    v.lastLeft = lastLeft;
    v.lastRight = lastRight;
    // Keeps what the widest kernel reads behind the position, so that a rise in pitch finds it still in the ring.
    s.Consume(static_cast<int64_t>(pos) - ClipStream::kHistory);
    return loop || pos < end;
}

// Finishes one bus in a fixed order: leftovers of cut voices, reverb, high-pass, low-pass, volume,
// send, parent. Sort has placed the children earlier, so their sound is already in this bus.
void MixCore::ProcessGroup(int index, int frames) {
    Group& g = groups_[static_cast<size_t>(index)];
    float* left = &buses_[static_cast<size_t>(index * 2 * kBlock)];
    float* right = left + kBlock;

    if (g.residual[0] != 0 || g.residual[1] != 0) {
        float rl = g.residual[0], rr = g.residual[1];
        for (int i = 0; i < frames; ++i) {
            left[i] += rl;
            right[i] += rr;
            rl *= kDeclickFade;
            rr *= kDeclickFade;
        }
        // Set to exactly 0 once tiny, so later blocks skip the loop.
        g.residual[0] = std::fabs(rl) < 1e-6f ? 0 : rl;
        g.residual[1] = std::fabs(rr) < 1e-6f ? 0 : rr;
    }
    if (index == graph_.reverbReturn) reverb_.Process(sendLeft_.data(), sendRight_.data(), left, right, frames);
    if (g.highOn) g.highpass.Process(left, right, frames);
    if (g.lowOn) g.lowpass.Process(left, right, frames);

    // Glides from the last block's gain to the new target: 1 to 0.5 over 100 frames is -0.005 a
    // frame.
    float volume = g.volume, dv = (g.volumeTarget - g.volume) / static_cast<float>(frames);
    if (volume != 1 || dv != 0)
        for (int i = 0; i < frames; ++i) {
            left[i] *= volume;
            right[i] *= volume;
            volume += dv;
        }
    g.volume = g.volumeTarget;

    if (graph_.canSend[static_cast<size_t>(index)] && (g.send > 0 || g.sendTarget > 0)) {
        // Taken after the filters and the volume, so fading a group fades what it sends to the
        // reverb too.
        float send = g.send, ds = (g.sendTarget - g.send) / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            sendLeft_[static_cast<size_t>(i)] += left[i] * send;
            sendRight_[static_cast<size_t>(i)] += right[i] * send;
            send += ds;
        }
    }
    g.send = g.sendTarget;

    int parent = graph_.parent[static_cast<size_t>(index)];
    if (index == 0 || parent < 0) return;
    float* toLeft = &buses_[static_cast<size_t>(parent * 2 * kBlock)];
    float* toRight = toLeft + kBlock;
    for (int i = 0; i < frames; ++i) {
        toLeft[i] += left[i];
        toRight[i] += right[i];
    }
}
