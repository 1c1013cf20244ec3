#pragma once
// A sound that sources play: samples decoded into memory, or a long file (music) decoded as it plays. Clips are
// assets named by their resource path without extension: "sounds/coin" is the first of sounds/coin.ogg, .wav or
// .flac among the resource roots, loaded on first use and then shared. Content writes a clip as that name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/codec.h"

template <class T>
class Type;

class AudioClip {
public:
    enum class LoadType { Decompressed, Streamed };
    /// Files longer than this many seconds (the music) stream when their load type is not given.
    static constexpr double kStreamLongerThan = 5;
    static constexpr std::string_view kAssetKind = "sound clip";

    static void Describe(Type<AudioClip>& type);

    /// A clip of samples made in code, interleaved by channel (1 or 2 channels).
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    /// Reads a sound file; without a load type, long files stream. Throws AudioError naming the file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path,
                                           std::optional<LoadType> loadType = std::nullopt);
    /// The clip of an asset name, loaded on first use and then kept; null when no file has that name. Throws
    /// AudioError for a file that cannot be read.
    static std::shared_ptr<AudioClip> Asset(std::string_view name);
    /// Forgets the assets loaded so far (sources keep the clips they hold).
    static void ForgetAssets();

    const std::string& name() const { return name_; }
    LoadType loadType() const { return loadType_; }
    int channels() const { return channels_; }
    /// Frames a second.
    int frequency() const { return frequency_; }
    /// Length in frames (a frame holds one sample of each channel).
    int64_t samples() const { return frames_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }
    /// The decoded samples, interleaved; empty for a streamed clip.
    const std::vector<float>& data() const { return data_; }
    /// The file that a streamed clip decodes from.
    const std::filesystem::path& path() const { return path_; }

private:
    AudioClip() = default;

    std::string name_;
    LoadType loadType_ = LoadType::Decompressed;
    int channels_ = 1, frequency_ = 48000;
    int64_t frames_ = 0;
    std::vector<float> data_;
    std::filesystem::path path_;
};

/// A clip is written as its asset name, or none.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::shared_ptr<AudioClip>& value, ReadContext& ctx);
    static std::string Print(const std::shared_ptr<AudioClip>& value);
};
