#include "app/deferred_sound.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

#include "audio/plugin/sound_plugin.h"

namespace vimmari {

DeferredSound::DeferredSound(std::filesystem::path module, const GameFolder& folder,
                             std::function<void()> moduleStopped)
    : module_(std::move(module)), folder_(folder), moduleStopped_(std::move(moduleStopped)) {}

// The module stays loaded to the end of the program: its threads and OpenAL's own clean-up run
// from its code.
DeferredSound::~DeferredSound() = default;

Sound* DeferredSound::real() {
    if (real_ != nullptr || tried_) {
        return real_.get();
    }
    tried_ = true;
    void* library = dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "vimmari: no sound: %s\n", dlerror());
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateSound>(dlsym(library, kSoundPluginEntry));
    if (create == nullptr) {
        std::fprintf(stderr, "vimmari: no sound: %s has no %s\n", module_.c_str(),
                     kSoundPluginEntry);
        return nullptr;
    }
    real_.reset(create(folder_, moduleStopped_));
    return real_.get();
}

void DeferredSound::initialise() {
    if (Sound* s = real()) {
        s->initialise();
    }
}

void DeferredSound::loadSample(SoundPlayer player, int slot, std::string_view path) {
    if (Sound* s = real()) {
        s->loadSample(player, slot, path);
    }
}

void DeferredSound::playSample(SoundPlayer player, int slot, bool loop) {
    if (Sound* s = real()) {
        s->playSample(player, slot, loop);
    }
}

void DeferredSound::stopSample(SoundPlayer player, int slot) {
    if (Sound* s = real()) {
        s->stopSample(player, slot);
    }
}

void DeferredSound::freeSample(SoundPlayer player, int slot) {
    if (Sound* s = real()) {
        s->freeSample(player, slot);
    }
}

void DeferredSound::setFrequency(SoundPlayer player, int slot, int hz) {
    if (Sound* s = real()) {
        s->setFrequency(player, slot, hz);
    }
}

void DeferredSound::loadModule(std::string_view path) {
    if (Sound* s = real()) {
        s->loadModule(path);
    }
}

void DeferredSound::playModule() {
    if (Sound* s = real()) {
        s->playModule();
    }
}

void DeferredSound::stopModule() {
    if (Sound* s = real()) {
        s->stopModule();
    }
}

void DeferredSound::freeModule() {
    if (Sound* s = real()) {
        s->freeModule();
    }
}

// Shutting down a sound system never started needs no module.
void DeferredSound::shutdown() {
    if (real_ != nullptr) {
        real_->shutdown();
    }
}

std::filesystem::path soundModuleBeside(const std::filesystem::path& programFolder) {
    return programFolder / ".." / "lib" / "vimmari" / "libvimmari-sound.so";
}

}  // namespace vimmari
