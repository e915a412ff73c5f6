#pragma once

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "audio/sound.h"
#include "core/dialogs.h"
#include "core/game_folder.h"
#include "core/game_state.h"
#include "core/random.h"
#endif
#include "ui/pictures.h"

namespace ui {

// What every screen works with: the one career record and the seams, owned by the program's main.
struct Services {
    vimmari::GameState& state;
    vimmari::Random& random;
    vimmari::Sound& sound;
    vimmari::Dialogs& dialogs;
    const vimmari::GameFolder& folder;
    Pictures& pictures;
};

}  // namespace ui
