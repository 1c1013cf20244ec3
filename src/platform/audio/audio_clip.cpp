/*
 * Builds clips from samples or sound files and shares those loaded by asset name through one
 * table. Load reads the file's channels, rate and length, then either decodes it all or keeps just
 * the path for decoding later. Asset puts the name lookup and the table in front of Load, and the
 * codec turns a content value into an Asset call, reporting failures through the read context. The
 * table has no lock, so Asset and ForgetAssets must not run at the same time on different threads.
 */
#include "platform/audio/audio_clip.h"

#include <unordered_map>

#include "platform/audio/audio_error.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& assets() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Property("name", &AudioClip::name)
        .Property("length", &AudioClip::length)
        .Property("samples", &AudioClip::samples)
        .Property("frequency", &AudioClip::frequency)
        .Property("channels", &AudioClip::channels);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    if (channels < 1 || channels > 2) throw AudioError("the clip " + name + " needs 1 or 2 channels");
    if (frequency < 1000) throw AudioError("the clip " + name + " needs a frequency of at least 1000 Hz");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // The division drops an incomplete last frame and the resize trims the data to match: 5
    // samples in 2 channels become 2 frames and 4 samples.
    clip->frames_ = static_cast<int64_t>(samples.size()) / channels;
    samples.resize(static_cast<size_t>(clip->frames_ * channels));
    clip->data_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::optional<LoadType> loadType) {
    SoundFileReader reader(path);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = path.stem().string();
    clip->channels_ = reader.channels();
    clip->frequency_ = reader.frequency();
    clip->frames_ = reader.frames();
    clip->path_ = path;
    double seconds = static_cast<double>(reader.frames()) / reader.frequency();
    // A given load type wins over the length. The test is strict, so a file of exactly 5 seconds
    // is decompressed.
    clip->loadType_ = loadType.value_or(seconds > kStreamLongerThan ? LoadType::Streamed : LoadType::Decompressed);
    if (clip->loadType_ == LoadType::Decompressed) {
        clip->data_.resize(static_cast<size_t>(reader.frames() * reader.channels()));
        int64_t read = reader.Read(clip->data_.data(), reader.frames());
        // A short read would leave zeros at the end of the data that samples() still counts, so it
        // fails the load.
        if (read != reader.frames())
            throw AudioError("the sound file " + path.string() + " ends after " + std::to_string(read) + " of its " +
                             std::to_string(reader.frames()) + " frames");
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Asset(std::string_view name) {
    std::string key(name);
    if (auto it = assets().find(key); it != assets().end()) return it->second;
    std::optional<std::filesystem::path> path = Resources::Find(key, {".ogg", ".wav", ".flac"});
    // A name without a file is not remembered, so the next call searches again.
    if (!path) return nullptr;
    std::shared_ptr<AudioClip> clip = Load(*path);
    // Load names the clip by its file stem, such as coin. The whole key, sounds/coin, replaces it
    // so that Print writes a name that Asset can look up.
    clip->name_ = key;
    assets().emplace(key, clip);
    return clip;
}

void AudioClip::ForgetAssets() { assets().clear(); }

void Codec<std::shared_ptr<AudioClip>>::Read(const YAML::Node& node, std::shared_ptr<AudioClip>& value,
                                             ReadContext& ctx) {
    std::string name = node.IsNull() ? "" : detail::ScalarOf(node, ctx);
    // These spellings ask for no clip and succeed with null, while a name without a file also
    // gives null but fails below.
    if (name.empty() || name == "none") {
        value = nullptr;
        return;
    }
    try {
        value = AudioClip::Asset(name);
    } catch (const AudioError& error) {
        ctx.Fail(node, error.what());
    }
    if (!value) ctx.Fail(node, "no sound clip is named " + name + " (looked for .ogg, .wav and .flac)");
}

std::string Codec<std::shared_ptr<AudioClip>>::Print(const std::shared_ptr<AudioClip>& value) {
    return value ? value->name() : "none";
}
