/*
 * Loads the sound system from a shared module the first time any sound call needs it, then
 * forwards every Sound call to the object the module builds. Each forwarded call goes through
 * real(). On the first attempt, real() checks the module against its check file, opens it with
 * dlopen, looks up the entry symbol and builds the real object. Any failure prints one line on
 * standard error and leaves every later call doing nothing. shutdown() never triggers loading. The
 * two free functions give the module's path and test its size and SHA-256 against the check file.
 */
#include "app/deferred_sound.h"

#include <dlfcn.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <fstream>
#include <sstream>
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
    // The first attempt sets tried_, so after a failure later calls return null at once instead of
    // retrying and printing the reason again.
    if (real_ != nullptr || tried_) {
        return real_.get();
    }
    tried_ = true;
    // The module is checked before dlopen maps it, because mapping a truncated file could crash
    // the process later.
    if (const std::string problem = soundModuleProblem(module_); !problem.empty()) {
        std::fprintf(stderr, "vimmari: no sound: %s\n", problem.c_str());
        return nullptr;
    }
    // RTLD_NOW resolves every symbol now, so a missing one fails here rather than in the middle of
    // the game. RTLD_LOCAL keeps the module's symbols out of the program's global namespace.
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
    // real_ owns the created object, which receives the game folder and the callback for a
    // finished music module.
    real_.reset(create(folder_, moduleStopped_));
    return real_.get();
}

void DeferredSound::initialise() {
    // Any forwarded call may be the first one, so each goes through real(); with no usable module
    // every call does nothing.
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

std::string soundModuleProblem(const std::filesystem::path& module) {
    const std::string name = module.string();
    std::error_code error;
    const auto size = std::filesystem::file_size(module, error);
    if (error) {
        return name + ": " + error.message();
    }
    // The check file holds four words, for example "size 123456 sha256" followed by a hex digest;
    // any other first or third word, or a size that is not a number, counts as unreadable.
    std::ifstream check(name + ".check");
    std::string sizeWord, sumWord, wantedSum;
    std::uintmax_t wantedSize = 0;
    if (!(check >> sizeWord >> wantedSize >> sumWord >> wantedSum) || sizeWord != "size" ||
        sumWord != "sha256") {
        return name + ".check: missing or unreadable";
    }
    // The cheap size comparison comes before hashing, so a truncated module is reported without
    // reading it all.
    if (size != wantedSize) {
        std::ostringstream why;
        why << name << " is damaged: " << size << " bytes instead of " << wantedSize;
        return why.str();
    }
    QFile file(QFile::decodeName(name.c_str()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return name + ": cannot be read";
    }
    // toHex() yields lowercase hex, so the digest in the check file must be lowercase to match.
    if (hash.result().toHex().toStdString() != wantedSum) {
        return name + " is damaged: its checksum differs";
    }
    return {};
}

std::filesystem::path soundModuleBeside(const std::filesystem::path& programFolder) {
    // For a program folder /opt/v/bin this gives /opt/v/bin/../lib/vimmari/libvimmari-sound.so;
    // the ".." is not collapsed.
    return programFolder / ".." / "lib" / "vimmari" / "libvimmari-sound.so";
}

}  // namespace vimmari
