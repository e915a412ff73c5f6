/*
 * Checks how music modules are named by number and drawn at random, how the end of one module
 * leads to loading the next, and how effect sounds are looked up per player and played only when
 * the settings allow. The tests use a scripted random source that counts clock reseeds and a sound
 * double that records each call as text.
 */
#include <gtest/gtest.h>

#include "base/music.h"
#include "base/sound_effects.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::RecordingSound;
using testing::ScriptedRandom;

TEST(Music, ModulesInTheirNumberOrder) {
    // Numbers 1 to 12 each map to one module path; 0 and 13 lie outside and give an empty name.
    const std::pair<int, const char*> cases[] = {{1, "Musa/tekno1.mo3"},
                                                 {2, "Musa/tekno2.mo3"},
                                                 {3, "Musa/teema.mo3"},
                                                 {4, "Musa/punk.mo3"},
                                                 {5, "Musa/poppis.mo3"},
                                                 {6, "Musa/ovela.mo3"},
                                                 {7, "Musa/metal.mo3"},
                                                 {8, "Musa/hamy.mo3"},
                                                 {9, "Musa/funk.mo3"},
                                                 {10, "Musa/hidas.mo3"},
                                                 {11, "Musa/lyhyt.mo3"},
                                                 {12, "Musa/funk2.mo3"},
                                                 {0, ""},
                                                 {13, ""}};
    for (const auto& [n, file] : cases) {
        EXPECT_EQ(moduleFile(n), file) << n;
    }
}

TEST(Music, ChoosingReseedsFromTheClockThenDraws) {
    // Each draw r becomes int(12*r)+1, as uniform(1, 12) does: 0.0 gives 1, 0.999 gives
    // int(11.988)+1 = 12, and 0.5 gives 7.
    ScriptedRandom random{0.0, 0.999, 0.5};
    EXPECT_EQ(chooseModule(random), 1);
    EXPECT_EQ(chooseModule(random), 12);
    EXPECT_EQ(chooseModule(random), 7);
    // Three calls, three reseeds: each chooseModule seeds from the clock before it draws.
    EXPECT_EQ(random.clockSeeds, 3);
}

TEST(Music, EndOfModuleLoadsTheNextWithMusicOn) {
    // rFor(9, 1, 12) yields a draw that uniform(1, 12) turns into 9, the module checked below.
    ScriptedRandom random{ScriptedRandom::rFor(9, 1, 12)};
    RecordingSound sound;
    // The first field of SoundSettings is music, the second effects; with music on, the old module
    // is freed before the new one loads.
    EXPECT_TRUE(nextModuleAfterEnd(sound, random, SoundSettings{true, false}));
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"free module", "load module Musa/funk.mo3"}));

    RecordingSound quiet;
    ScriptedRandom none;
    // With music off nothing is freed or loaded, and the empty random source is neither reseeded
    // nor drawn from.
    EXPECT_FALSE(nextModuleAfterEnd(quiet, none, SoundSettings{false, true}));
    EXPECT_TRUE(quiet.calls.empty());
    EXPECT_EQ(none.clockSeeds, 0);
}

TEST(Effects, FilesBySlot) {
    EXPECT_EQ(effectFile(SoundPlayer::Menu, 4), "äänet/Kassa.wav");
    EXPECT_EQ(effectFile(SoundPlayer::Menu, 5), "äänet/selaus.wav");
    // The menu player has no slot 6; an unknown slot gives an empty file name.
    EXPECT_EQ(effectFile(SoundPlayer::Menu, 6), "");
    EXPECT_EQ(effectFile(SoundPlayer::Race, 4), "äänet/yleisö.wav");
    EXPECT_EQ(effectFile(SoundPlayer::Race, 6), "äänet/tyhjäkumi.wav");
    EXPECT_EQ(effectFile(SoundPlayer::Race, 7), "äänet/räjähdys.wav");
    // The engine slot has no file, and neither has slot 0 of the race player.
    EXPECT_EQ(effectFile(SoundPlayer::Race, kEngineSlot), "");
    EXPECT_EQ(effectFile(SoundPlayer::Race, 11), "äänet/paukku.wav");
    EXPECT_EQ(effectFile(SoundPlayer::Race, 0), "");
}

TEST(Effects, PlayOnlyWithEffectsOn) {
    RecordingSound sound;
    // Hover plays menu slot 5, but with effects off nothing reaches the sound.
    playEffect(sound, SoundSettings{true, false}, MenuEffect::Hover);
    EXPECT_TRUE(sound.calls.empty());
    playEffect(sound, SoundSettings{false, true}, MenuEffect::Hover);
    playEffect(sound, SoundSettings{false, true}, SoundPlayer::Race, 11);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play menu 5", "play race 11"}));
}

}  // namespace
}  // namespace vimmari
