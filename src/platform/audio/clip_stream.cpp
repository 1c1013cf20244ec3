/*
 * Decodes a sound file into a ring for the mixing thread, going back to the file's start at its
 * end. The constructor prefills the ring, and later Fill calls refill the space that Consume has
 * released.
 */
#include "platform/audio/clip_stream.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_error.h"

ClipStream::ClipStream(const AudioClip& clip, int64_t startFrame, int64_t prefill)
    : reader_(clip.path()),
      start_(startFrame),
      length_(reader_.frames()),
      channels_(reader_.channels()),
      filePosition_(startFrame),
      ring_(static_cast<size_t>(kCapacity * channels_)) {
    if (length_ <= 0) throw AudioError("the sound file " + clip.path().string() + " holds no frames");
    if (startFrame > 0) reader_.Seek(startFrame);
    Fill(prefill);
}

void ClipStream::Fill(int64_t maxFrames) {
    int64_t written = written_.load(std::memory_order_relaxed);
    int64_t end = std::min(read_.load(std::memory_order_acquire) + kCapacity, written + maxFrames);
    while (written < end) {
        int64_t at = written & (kCapacity - 1);
        // One read also stops at the ring's end: with 65,530 frames written, at most 6 fit before
        // the wrap.
        int64_t want = std::min({end - written, kCapacity - at, length_ - filePosition_});
        int64_t got = reader_.Read(&ring_[static_cast<size_t>(at * channels_)], want);
        if (got < want) {
            // The file ended early (its frame count was an estimate): end it there.
            length_ = filePosition_ + got;
            if (length_ <= 0) throw AudioError("the sound file " + reader_.path().string() + " holds no frames");
        }
        written += got;
        filePosition_ += got;
        if (filePosition_ >= length_) {
            reader_.Seek(0);
            filePosition_ = 0;
        }
        // Published only once the samples are in the ring; this pairs with the acquire in
        // `available`.
        written_.store(written, std::memory_order_release);
    }
}
