#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>

#include "base/game_folder.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_navigator.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "ui/pictures.h"
#include "ui/services.h"

namespace vimmari::testing {

// The seams and folders a screen needs: the generated assets (read-only) and a temporary game
// folder, with recording sound and dialogs.
struct ScreenFixture {
    ScreenFixture()
        : folder(VIMMARI_ASSET_DIR, temp.path()),
          pictures(folder),
          seams{state, random, sound, dialogs, folder, pictures},
          services(seams, navigator) {}

    template <class W>
    W* find(QWidget* root, const char* name) {
        return root->findChild<W*>(QString::fromUtf8(name));
    }

    // Runs the event loop until the condition holds or the time is up; gives the condition.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < timeoutMs) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    ui::Pictures pictures;
    RecordingNavigator navigator;
    ui::Seams seams;
    ui::Services services;
};

}  // namespace vimmari::testing
