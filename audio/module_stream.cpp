/*
 * Streams a tracker module through OpenAL. load() reads the whole file and hands it to libopenmpt.
 * play() creates a source and four buffers, fills and queues them, starts playback and launches
 * run() on a thread. run() wakes every 10 ms under mutex_ to refill the buffers that have been
 * heard, until the module ends and the queue drains or stop() asks it to quit. stop() joins the
 * thread before releasing the source and buffers. free() also drops the module.
 */
#include "audio/module_stream.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <vector>

#include <libopenmpt/libopenmpt.hpp>

namespace vimmari {

namespace {

// Music files are a few hundred kilobytes; anything this big is not one of ours.
constexpr std::uintmax_t kMaxModuleBytes = 64u * 1024u * 1024u;
// Four buffers of 4096 frames at 44100 Hz hold about 370 ms of sound, so polling every 10 ms
// leaves a wide margin before the queue runs dry.
constexpr auto kRefillInterval = std::chrono::milliseconds(10);

// libopenmpt writes its loader warnings to a log stream; the game has no use for them.
class NullBuffer final : public std::streambuf {
protected:
    // Each character is reported as written, so the stream never sets badbit and all output is
    // discarded.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Function-local statics give one sink for the whole program, created on first use.
std::ostream& silentLog() {
    static NullBuffer buffer;
    static std::ostream log(&buffer);
    return log;
}

// The size is checked before anything is allocated. Comparing gcount catches a file that shrinks
// between file_size and read: a file reported as 300000 bytes that yields 200000 becomes an error.
bool readAll(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
             std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read file";
        return false;
    }
    if (size > kMaxModuleBytes) {
        error = "file too large";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        error = "cannot read file";
        return false;
    }
    return true;
}

}  // namespace

ModuleStream::ModuleStream(std::function<void()> finished) : finished_(std::move(finished)) {}

ModuleStream::~ModuleStream() {
    free();
}

bool ModuleStream::load(const std::filesystem::path& file, std::string& error) {
    // The old module is freed first, so a failed load leaves nothing loaded.
    free();
    std::vector<std::uint8_t> bytes;
    if (!readAll(file, bytes, error)) {
        return false;
    }
    try {
        // The constructor throws on data it cannot read. A repeat count of 0 plays the module
        // once, so decoding eventually returns 0 frames and the stream can end.
        auto module = std::make_unique<openmpt::module>(bytes, silentLog());
        module->set_repeat_count(0);
        module_ = std::move(module);
    } catch (const std::exception&) {
        error = "not a music module libopenmpt can read";
        return false;
    }
    return true;
}

void ModuleStream::play() {
    stop();
    if (!module_) {
        return;
    }
    module_->set_position_seconds(0.0);

    // Each later alGetError then reports only the step just taken.
    alGetError();  // forget errors left by earlier calls
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        return;
    }
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alGenBuffers(kBufferCount, buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        // The zeroed handles tell releaseSource() that there are no buffers to delete.
        buffers_.fill(0);
        releaseSource();
        return;
    }
    // Filling stops at the end of the module, so a very short one may queue fewer than four
    // buffers. A module that yields nothing queues none and is abandoned.
    int queued = 0;
    for (ALuint buffer : buffers_) {
        if (!fill(buffer)) {
            break;
        }
        alSourceQueueBuffers(source_, 1, &buffer);
        ++queued;
    }
    if (queued == 0 || alGetError() != AL_NO_ERROR) {
        releaseSource();
        return;
    }
    alSourcePlay(source_);
    {
        std::lock_guard lock(mutex_);
        // stopRequested_ is cleared so that a flag left over from an earlier stop() does not end
        // the new thread at once.
        stopRequested_ = false;
        streaming_ = true;
    }
    // The thread uses this object; the destructor reaches stop() through free(), which joins the
    // thread first.
    thread_ = std::thread([this] { run(); });
}

void ModuleStream::stop() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopRequested_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    {
        std::lock_guard lock(mutex_);
        streaming_ = false;
    }
    // The source is released only after the join, because run() queries and queues on source_
    // until it exits.
    releaseSource();
}

void ModuleStream::free() {
    stop();
    module_.reset();
}

bool ModuleStream::isPlaying() const {
    std::lock_guard lock(mutex_);
    return streaming_;
}

void ModuleStream::run() {
    std::unique_lock lock(mutex_);
    bool moduleEnded = false;
    // The mutex is held while refilling and released only during the wait, so a stop() waits at
    // most one pass. wait_for returns true once stopRequested_ is set, which ends the loop.
    while (!wake_.wait_for(lock, kRefillInterval, [this] { return stopRequested_; })) {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            if (!moduleEnded && buffer != 0) {
                // Once the module has ended, heard buffers are unqueued but not refilled, so the
                // queue shrinks to zero after the last one has been heard.
                moduleEnded = !fill(buffer);
                if (!moduleEnded) {
                    alSourceQueueBuffers(source_, 1, &buffer);
                }
            }
        }
        ALint queued = 0;
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        if (queued == 0) {
            // Everything decoded has been heard (or OpenAL gave up on the source): the music
            // has stopped.
            break;
        }
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            alSourcePlay(source_);  // the queue ran dry before we refilled it
        }
    }
    // reachedEnd separates a natural end from stop(). The callback runs after the unlock, so it
    // does not run while the mutex is held.
    const bool reachedEnd = !stopRequested_;
    streaming_ = false;
    lock.unlock();
    if (reachedEnd && finished_) {
        finished_();
    }
}

bool ModuleStream::fill(ALuint buffer) {
    // 4096 frames of stereo 16-bit sound fill at most 16384 bytes. The byte count is frames × 2
    // channels × 2 bytes, so a short final piece is uploaded at its real length.
    const std::size_t frames = module_->read_interleaved_stereo(kRate, kBufferFrames, pcm_.data());
    if (frames == 0) {
        return false;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(),
                 static_cast<ALsizei>(frames * 2 * sizeof(std::int16_t)), kRate);
    return true;
}

void ModuleStream::releaseSource() {
    // The source is deleted before the buffers, since buffers still queued on a source are in use.
    if (source_ != 0) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);  // also lets go of the queued buffers
        source_ = 0;
    }
    // All buffers are generated and zeroed together, so the first handle stands for the whole
    // array.
    if (buffers_[0] != 0) {
        alDeleteBuffers(kBufferCount, buffers_.data());
        buffers_.fill(0);
    }
}

}  // namespace vimmari
