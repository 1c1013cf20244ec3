#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "audio_test_util.h"
#include "platform/audio/audio_error.h"
#include "platform/scene/content_error.h"
#include "platform/storage/resources.h"

namespace {

using namespace audio_test;

const std::filesystem::path kData = std::filesystem::path(QM_TEST_DATA) / "audio";

TEST(AudioClip, ReadsWavFlacAndOggWithTheirShape) {
    struct Case {
        const char* file;
        int channels, frequency;
        int64_t samples;
        double tone;  // Hz, 0 for a sweep
    };
    for (Case c : {Case{"tone.wav", 1, 48000, 4800, 1000}, Case{"tone.flac", 2, 44100, 4410, 1000},
                   Case{"sweep.ogg", 1, 48000, 48000, 0}}) {
        std::shared_ptr<AudioClip> clip = AudioClip::Load(kData / c.file);
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.file;
        EXPECT_EQ(clip->samples(), c.samples) << c.file;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / c.frequency) << c.file;
        EXPECT_EQ(clip->loadType(), AudioClip::LoadType::Decompressed);
        ASSERT_EQ(clip->data().size(), static_cast<size_t>(c.samples * c.channels));
        if (c.tone > 0) {
            std::vector<float> left(clip->data().size() / c.channels);
            for (size_t i = 0; i < left.size(); ++i) left[i] = clip->data()[i * c.channels];
            EXPECT_NEAR(Frequency(left, c.frequency), c.tone, 20) << c.file;
            EXPECT_NEAR(Peak(left), 0.5f, 0.01f) << c.file;
        }
    }
    std::filesystem::path broken = std::filesystem::temp_directory_path() / "quillmoor-broken.wav";
    std::ofstream(broken) << "not a sound";
    try {
        AudioClip::Load(broken);
        ADD_FAILURE() << "a broken file was read";
    } catch (const AudioError& error) {
        EXPECT_NE(std::string(error.what()).find(broken.string()), std::string::npos) << error.what();
    }
    std::filesystem::remove(broken);
}

TEST(AudioClip, AssetsAreFoundByNameAndShared) {
    Resources::ClearRoots();
    Resources::AddRoot(QM_TEST_DATA);
    AudioClip::ForgetAssets();
    std::shared_ptr<AudioClip> sweep = AudioClip::Asset("audio/sweep");
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->name(), "audio/sweep");
    EXPECT_EQ(AudioClip::Asset("audio/sweep"), sweep);
    EXPECT_FALSE(AudioClip::Asset("audio/missing"));

    ReadContext ctx;
    ctx.file = "scenes/test.yaml";
    std::shared_ptr<AudioClip> read;
    Codec<std::shared_ptr<AudioClip>>::Read(YAML::Load("audio/sweep"), read, ctx);
    EXPECT_EQ(read, sweep);
    Codec<std::shared_ptr<AudioClip>>::Read(YAML::Load("none"), read, ctx);
    EXPECT_FALSE(read);
    try {
        Codec<std::shared_ptr<AudioClip>>::Read(YAML::Load("\n\naudio/missing"), read, ctx);
        ADD_FAILURE() << "a missing clip was read";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(std::string(error.what()).find("audio/missing"), std::string::npos);
    }
    AudioClip::ForgetAssets();
    Resources::ClearRoots();
}

/// The left channel of `seconds` of a clip looping from its start at `pitch`, moved to `to` half a second in.
std::vector<float> PlayLooped(std::shared_ptr<AudioClip> clip, double seconds, double to, float pitch) {
    FreshEngine();
    AudioEngine::VoiceId voice = PlayClip(std::move(clip), {.pitch = pitch, .loop = true});
    std::vector<float> out = Render(0.5);
    if (to >= 0) AudioEngine::Current().Seek(voice, to);
    std::vector<float> rest = Render(seconds - 0.5);
    out.insert(out.end(), rest.begin(), rest.end());
    return Channel(out, 0);
}

// A streamed clip sounds as the decoded one does: across the ring's wrap, the file's loop and a move, at the speed
// of the mix and faster (where the interpolation reads further around the position).
TEST(AudioClip, StreamedClipsPlayAsDecodedOnes) {
    auto decoded = AudioClip::Load(kData / "sweep.ogg", AudioClip::LoadType::Decompressed);
    auto streamed = AudioClip::Load(kData / "sweep.ogg", AudioClip::LoadType::Streamed);
    EXPECT_TRUE(streamed->data().empty());
    EXPECT_EQ(streamed->samples(), decoded->samples());
    for (float pitch : {1.0f, 2.5f})
        for (double to : {-1.0, 30000.5}) {
            std::vector<float> a = PlayLooped(decoded, 3.2, to, pitch), b = PlayLooped(streamed, 3.2, to, pitch);
            ASSERT_EQ(a.size(), b.size());
            // Faster than the mix's rate the kernel reads before the first frame, where a looping decoded clip
            // finds its own end and a stream silence: the two may differ for the first few frames.
            size_t from = pitch > 1 ? 256 : 0;
            float worst = 0;
            for (size_t i = from; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
            EXPECT_LT(worst, 1e-4f) << "moved to " << to << " at pitch " << pitch;
            EXPECT_GT(Rms(b), 0.1);
        }

    FreshEngine();
    AudioEngine::VoiceId once = PlayClip(streamed);
    Render(0.75);
    EXPECT_EQ(AudioEngine::Current().Status(once).position, 36000);
    Render(0.3);
    EXPECT_EQ(AudioEngine::Current().Status(once).state, AudioEngine::VoiceState::Idle);
    FreshEngine();
}

}  // namespace
