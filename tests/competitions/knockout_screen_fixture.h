#pragma once

// The whole window with a career that owns a Fiat Uno, on the hub, for the knockout screens'
// tests. The tests never run the event loop once a heat is on: the strip's result is set as the
// race would leave it and closed with its button, and every random draw is scripted.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "competitions/bracket_screen.h"
#include "competitions/class_races_screen.h"
#include "competitions/world_map_screen.h"
#include "racing/strip_result_screen.h"
#include "support/shell_fixture.h"

namespace vimmari::testing {

class KnockoutScreens : public ::testing::Test, public ShellFixture {
protected:
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    BracketScreen* cup() { return shell->screen<BracketScreen>(ScreenId::bracket); }
    ClassRacesScreen* osa() { return shell->screen<ClassRacesScreen>(ScreenId::classRaces); }
    WorldMapScreen* maailma() { return shell->screen<WorldMapScreen>(ScreenId::worldMap); }
    QString slot(int n) { return in<QLabel>(cup(), ("Label" + std::to_string(n)).c_str())->text(); }

    void startCareer() {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        in<QAbstractButton>(hub(), "Command1")->click();
        auto* uno = in<ui::PictureBox>(shop(), "Picture1");
        uno->hovered();
        uno->clicked();
        in<QPushButton>(shop(), "Command6")->click();
        ASSERT_NE(state.car.ownedCar, nullptr);
        state.money = 20000;
        dialogs.messages.clear();
    }

    // One call with the given draws first and middling ones after; what it did not use is dropped.
    template <class F>
    void scripted(F&& call, std::initializer_list<double> first = {}) {
        for (double r : first) {
            random.push(r);
        }
        for (int i = 0; i < 60; ++i) {
            random.push(0.3);
        }
        call();
        while (random.remaining() > 0) {
            random.next();
        }
    }

    void click(QWidget* root, const char* name) {
        auto* b = in<QAbstractButton>(root, name);
        ASSERT_NE(b, nullptr);
        scripted([&] { b->click(); });
    }

    // The heat as the strip leaves it when it ends: the player's car ahead or behind. Closing it
    // draws no tyre drift and no garage event.
    void finishHeat(bool won) {
        ASSERT_TRUE(strip()->isVisible());
        StripRace& s = state.strip;
        s.lightsRunning = false;
        s.runRunning = false;
        s.resultShown = true;
        s.player.top = won ? 8600 : 5000;
        s.opponent.top = won ? 7000 : 8100;
        scripted([&] { strip()->result()->closeButton()->click(); }, {0.5, 0.5});
    }

    // "Seuraava kisa", then the heat's end and its close.
    void driveHeat(bool won) {
        click(cup(), "commandbox");
        finishHeat(won);
    }
};

}  // namespace vimmari::testing
