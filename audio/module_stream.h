#pragma once

#include <AL/al.h>

#include <array>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace openmpt {
class module;
}

namespace vimmari {

// A tracker module (the game's music) decoded by libopenmpt and streamed to an OpenAL source.
// A background thread keeps a few buffers queued; the module plays once, and when it has been
// heard to its end the stream stops and `finished` is called once, from that thread. The
// callback must not call back into this object (stop() would wait for the very thread that is
// running it); pass the news on to the thread that owns the sound system instead.
//
// All other calls come from one thread. play() needs an OpenAL context to be current; stop()
// and free() must run before that context is destroyed.
class ModuleStream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBufferCount = 4;
    static constexpr int kBufferFrames = 4096;  // about 93 ms each

    explicit ModuleStream(std::function<void()> finished);
    ~ModuleStream();
    ModuleStream(const ModuleStream&) = delete;
    ModuleStream& operator=(const ModuleStream&) = delete;

    // Reads a module of any format libopenmpt knows, telling by the content rather than the name.
    // Replaces the loaded module (stopping it) even when the new one cannot be read; then gives
    // false with a short English reason in `error`.
    bool load(const std::filesystem::path& file, std::string& error);
    // Plays the module from its beginning, restarting it if it is already playing.
    void play();
    // Stops the stream without calling `finished`.
    void stop();
    void free();

    bool isLoaded() const { return module_ != nullptr; }
    // True from play() until the stream is stopped or the module has been heard to its end.
    bool isPlaying() const;

private:
    void run();
    // Decodes the next piece of the module into `buffer`; false at the end of the module.
    bool fill(ALuint buffer);
    void releaseSource();

    std::function<void()> finished_;
    std::unique_ptr<openmpt::module> module_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::array<std::int16_t, kBufferFrames * 2> pcm_{};

    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;  // guarded by mutex_
    bool streaming_ = false;      // guarded by mutex_
};

}  // namespace vimmari
