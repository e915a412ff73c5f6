#pragma once

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"
#endif
#include "ui/navigator.h"
#include "ui/pictures.h"

namespace ui {

// The career record and the seams, owned by the program's main.
struct Seams {
    vimmari::GameState& state;
    vimmari::Random& random;
    vimmari::Sound& sound;
    vimmari::Dialogs& dialogs;
    const vimmari::GameFolder& folder;
    Pictures& pictures;
};

// What every screen works with: the seams and the way to the other screens.
struct Services {
    vimmari::GameState& state;
    vimmari::Random& random;
    vimmari::Sound& sound;
    vimmari::Dialogs& dialogs;
    const vimmari::GameFolder& folder;
    Pictures& pictures;
    Navigator& navigator;

    Services(const Seams& seams, Navigator& nav)
        : state(seams.state),
          random(seams.random),
          sound(seams.sound),
          dialogs(seams.dialogs),
          folder(seams.folder),
          pictures(seams.pictures),
          navigator(nav) {}
};

}  // namespace ui
