// Writes every sound effect and engine loop of the game into äänet/.

#include <QString>

#include <stdexcept>

#include "tools/make_assets/assets.h"
#include "tools/make_assets/sounds_effects.h"
#include "tools/make_assets/sounds_engines.h"
#include "tools/make_assets/sounds_wav.h"

namespace make_assets {

namespace {

using sound::Engine;
using sound::Samples;

// One output file: make is called once, just when its file is written.
struct SoundFile {
    const char* name;  // the file name without ".wav", as the game asks for it
    Samples (*make)();
};

// Builds the engine's design and renders its seamless loop; the captureless lambdas in the table
// wrap it because a plain function pointer cannot carry the Engine argument.
Samples engine(Engine e) {
    return sound::engineLoop(sound::engineDesign(e));
}

// Files are written in this order; a repeated name would overwrite the earlier file, and the names
// must stay UTF-8 in the source, as they are read with fromUtf8.
const SoundFile kSounds[] = {
    {"ääni1", sound::buttonClick},
    {"ääni2", sound::listTick},
    {"ääni3", sound::choiceChime},
    {"Kassa", sound::cashRegister},
    {"selaus", sound::hoverSwish},
    {"valo1", sound::startBeep},
    {"valo2", sound::greenBeep},
    {"burnout2", sound::burnout},
    {"yleisö", sound::crowd},
    {"leikkaa", sound::breakdownLoop},
    {"tyhjäkumi", sound::flatTyreLoop},
    {"räjähdys", sound::explosion},
    {"ahto", sound::blowOff},
    {"turbo", sound::turboLoop},
    {"paukku", sound::bang},
    {"mopo", [] { return engine(Engine::Moped); }},
    {"s4", [] { return engine(Engine::Inline4); }},
    {"s4putkisto", [] { return engine(Engine::Inline4Sport); }},
    {"s6", [] { return engine(Engine::Inline6); }},
    {"v6putkisto", [] { return engine(Engine::V6Sport); }},
    {"v6", [] { return engine(Engine::V6); }},
    {"v8", [] { return engine(Engine::V8); }},
};

}  // namespace

void makeSounds(const QDir& root) {
    const QString folder = QStringLiteral("äänet");
    // mkpath also succeeds when the folder already exists, so the exception is thrown only when
    // the folder cannot be created.
    if (!root.mkpath(folder)) {
        throw std::runtime_error("cannot create " + root.filePath(folder).toStdString());
    }
    const QDir dir(root.filePath(folder));
    for (const SoundFile& file : kSounds) {
        // Each sound is made just before it is written, so only one sound's samples exist at a
        // time.
        sound::writeWav(dir.filePath(QString::fromUtf8(file.name) + QStringLiteral(".wav")),
                        file.make());
    }
}

}  // namespace make_assets
