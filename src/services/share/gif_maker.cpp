/*
 * Turns captured frames into a GIF on a worker thread, while a routine on the game's side polls
 * for the end. The two share a Job: the worker writes its state, progress and error, and the owner
 * writes its stop flag. Each run gets a Job of its own, held by shared pointer, so neither the
 * worker nor the routine touches the GifMaker itself.
 */
#include "services/share/gif_maker.h"

#include <gif_lib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

/// Rounds to the nearest whole number, halves to the even one.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// On Linux, setpriority with a thread id changes that thread alone, so this must be called from
// the worker. A higher nice value means less processor time: Lowest gives 10, BelowNormal 5, and
// Normal changes nothing.
void Lower(ThreadPriority priority) {
    const int nice = priority == ThreadPriority::Lowest ? 10 : priority == ThreadPriority::BelowNormal ? 5 : 0;
    if (nice != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice);
}

// GifErrorString returns null for a code it does not know; the number is shown then.
std::string GifError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string(what) + ": " + (text ? text : "error " + std::to_string(code));
}

}  // namespace

GifMaker::GifMaker(std::string filepath, int quality, ThreadPriority priority)
    : filepath_(std::move(filepath)), quality_(quality), priority_(priority), job_(std::make_shared<Job>()) {}

GifMaker::~GifMaker() {
    // The flag comes before the join, so the wait lasts at most for the frame in hand. A thread
    // still joinable at its destruction would end the program.
    job_->stop = true;
    if (worker_.joinable()) worker_.join();
}

// The text is a plain string, so it is read only after Failed is seen; the worker stores that
// state after the text.
std::string GifMaker::error() const { return job_->state.load() == State::Failed ? job_->error : std::string(); }

int GifMaker::FrameDelayMilliseconds(float duration, int frameCount) {
    return frameCount > 0 ? RoundEven(static_cast<double>(duration) * 1000.0 / frameCount) : 0;
}

int GifMaker::FrameDelayHundredths(float duration, int frameCount) {
    // The rounding is done twice. Two seconds over 16 frames give 125 ms, then 12.5, which goes to
    // the even 12 hundredths; one second over 30 gives 33 ms, then 3.
    return RoundEven(FrameDelayMilliseconds(duration, frameCount) / 10.0);
}

Routine GifMaker::WriteGif(std::vector<GifFrame> frames, float duration, std::function<void(bool)> onComplete) {
    // A run still under way is stopped first: one file, one worker.
    job_->stop = true;
    // A worker that has finished is still joinable, and assigning a new thread over it would end
    // the program.
    if (worker_.joinable()) worker_.join();
    // A fresh Job starts with the stop flag clear, and a routine still waiting on the earlier run
    // keeps reading that run's own result.
    job_ = std::make_shared<Job>();
    job_->state = State::Processing;
    job_->progress = 0;
    // Taken before the frames are moved into the worker, after which the vector here is empty.
    const int delay = FrameDelayHundredths(duration, static_cast<int>(frames.size()));
    std::shared_ptr<Job> job = job_;
    worker_ = std::thread([job, frames = std::move(frames), path = filepath_, delay, priority = priority_]() mutable {
        Lower(priority);
        Encode(job, std::move(frames), std::move(path), delay);
    });
    // The lambda captures nothing: parameters are copied into the coroutine's frame, whereas
    // captures would be gone with the temporary lambda once this statement ends. The worker is
    // already running, whether or not the routine is ever run.
    return [](std::shared_ptr<Job> job, std::function<void(bool)> onComplete) -> Routine {
        while (job->state.load() == State::Processing) co_await NextFrame();
        if (onComplete) onComplete(job->state.load() == State::Complete);
    }(std::move(job), std::move(onComplete));
}

void GifMaker::Encode(std::shared_ptr<Job> job, std::vector<GifFrame> frames, std::string path, int delay) {
    // Closes the file before removing it, and stores the text before the state, which is what
    // tells other threads that the text is ready.
    auto fail = [&job, &path](std::string why, GifFileType* file) {
        if (file) {
            int ignored = 0;
            EGifCloseFile(file, &ignored);
        }
        std::error_code error;
        std::filesystem::remove(path, error);
        job->error = std::move(why);
        job->state = State::Failed;
    };
    if (frames.empty()) return fail("there are no frames to write", nullptr);
    const int width = frames.front().width, height = frames.front().height;
    // The pixel copy below indexes by the first frame's size, so every frame must match it and
    // hold exactly width times height pixels.
    for (const GifFrame& frame : frames)
        if (frame.width != width || frame.height != height || width <= 0 || height <= 0 ||
            frame.pixels.size() != static_cast<size_t>(width) * height)
            return fail("the frames are not all of one size with all their pixels", nullptr);

    int code = 0;
    GifFileType* file = EGifOpenFileName(path.c_str(), false, &code);
    if (!file) return fail(GifError("the file cannot be opened", code), nullptr);
    // The version is written with the screen description, so it must be chosen before that call.
    EGifSetGifVersion(file, true);
    if (EGifPutScreenDesc(file, width, height, 8, 0, nullptr) == GIF_ERROR)
        return fail(GifError("the file cannot be written", file->Error), file);
    // The looping extension: repeat forever.
    static const unsigned char kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(file, 3, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(file) == GIF_ERROR)
        return fail(GifError("the file cannot be written", file->Error), file);

    const size_t count = static_cast<size_t>(width) * height;
    // The quantizer takes the three channels as separate planes. The buffers are made once and
    // reused for each frame.
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (size_t f = 0; f < frames.size(); ++f) {
        if (job->stop.load()) return fail("stopped before the end", file);
        const GifFrame& frame = frames[f];
        // The file runs top row first; the frames bottom row first.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // With a height of 4, output row 0 reads source row 3 and output row 3 reads
                // source row 0.
                const Color32& from = frame.pixels[static_cast<size_t>(height - 1 - y) * width + x];
                const size_t to = size_t(y) * width + x;
                red[to] = from.r;
                green[to] = from.g;
                blue[to] = from.b;
            }
        // Set again for each frame, because the quantizer writes back how many colours it used.
        int colours = 256;
        ColorMapObject* palette = GifMakeMapObject(256, nullptr);
        if (!palette) return fail("out of memory", file);
        if (GifQuantizeBuffer(width, height, &colours, red.data(), green.data(), blue.data(), indices.data(),
                              palette->Colors) == GIF_ERROR) {
            GifFreeMapObject(palette);
            return fail("the colours could not be reduced", file);
        }
        // Every frame covers the whole image without transparency, so the one before can be left
        // in place.
        GraphicsControlBlock timing{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&timing, extension);
        // The timing extension applies to the image that follows it, so it goes first. The chain
        // stops at the first failure, and the row loop below then does not run.
        bool written =
            EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR &&
            EGifPutImageDesc(file, 0, 0, width, height, false, palette) != GIF_ERROR;
        // The library keeps its own copy of the palette with the image description, so this one is
        // freed whether or not the write succeeded.
        GifFreeMapObject(palette);
        for (int y = 0; written && y < height; ++y)
            written = EGifPutLine(file, indices.data() + size_t(y) * width, width) != GIF_ERROR;
        if (!written) return fail(GifError("the file cannot be written", file->Error), file);
        job->progress = static_cast<float>(f + 1) / static_cast<float>(frames.size());
    }
    if (EGifCloseFile(file, &code) == GIF_ERROR) {
        // The handle has already been given to the close call, so this failure is handled here;
        // passing it to fail would close it twice.
        std::error_code error;
        std::filesystem::remove(path, error);
        job->error = GifError("the file cannot be closed", code);
        job->state = State::Failed;
        return;
    }
    // Stored last, after the close, so whoever sees Complete finds a finished file.
    job->state = State::Complete;
}
