/*
 * Tests the hub's rules without widgets. A HubHover value holds the lit state of the menu column,
 * the quit button and the card; the hover functions update it and return whether the hover effect
 * should play, and hoverBareHub clears it. replay feeds a script of moves through one HubHover and
 * checks each step's return. The other tests cover the date and money texts, the menu table's
 * names, tooltips and pictures, and how confirmQuit asks and shuts the audio down according to the
 * sound switches.
 */
#include "career/hub.h"

#include <gtest/gtest.h>

#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;

// One mouse movement and whether the hover effect plays for it.
struct Move {
    // For a Bare move the button field is unused and plays must be false, since played stays false
    // on that path.
    enum Over { Button, Quit, Card, Bare } over;
    MenuButton button;
    bool plays;
};

void replay(const std::vector<Move>& moves) {
    // One HubHover lasts the whole script, so each step sees what the steps before it left.
    HubHover hover;
    int step = 0;
    for (const auto& m : moves) {
        bool played = false;
        switch (m.over) {
            case Move::Button:
                played = hoverMenuButton(hover, m.button);
                break;
            case Move::Quit:
                played = hoverLopeta(hover);
                break;
            case Move::Card:
                played = hoverVisa(hover);
                break;
            case Move::Bare:
                hoverBareHub(hover);
                break;
        }
        // The step index in the failure message points at the move that went wrong.
        EXPECT_EQ(played, m.plays) << "move " << step;
        ++step;
    }
}

TEST(HubHover, EffectPlaysOncePerEntryOfAButton) {
    using M = MenuButton;
    replay({
        {Move::Button, M::Command7, true},
        {Move::Button, M::Command7, false},  // moving on the same button: never twice
        {Move::Button, M::Command7, false},
        {Move::Button, M::Command5, true},  // the next button
        {Move::Button, M::Command7, true},  // back again: the first was reset
        {Move::Bare, M::Command7, false},
        {Move::Button, M::Command7, true},  // the bare hub reset it
    });
}

TEST(HubHover, QuitAndCardLightUpOnTheirOwn) {
    using M = MenuButton;
    HubHover hover;
    EXPECT_TRUE(hoverMenuButton(hover, M::Command1));
    EXPECT_TRUE(hoverLopeta(hover));
    EXPECT_FALSE(hoverLopeta(hover));
    // The column is left as it was.
    EXPECT_TRUE(hover.menu[static_cast<int>(M::Command1)]);
    EXPECT_TRUE(hoverVisa(hover));
    // A menu button resets the column only; the quit button stays lit.
    EXPECT_TRUE(hoverMenuButton(hover, M::Command5));
    EXPECT_FALSE(hover.menu[static_cast<int>(M::Command1)]);
    EXPECT_TRUE(hover.lopeta);
    hoverBareHub(hover);
    EXPECT_FALSE(hover.lopeta);
    EXPECT_FALSE(hover.visa);
    EXPECT_TRUE(hoverLopeta(hover));
}

TEST(HubDisplays, DateWithFourBlanksBetweenTheNumbers) {
    // A Calendar is given year, month, day, yet the text starts with the day, with no zero
    // padding: {1995, 12, 4} gives "4    12    1995".
    EXPECT_EQ(dateText(Calendar{1980, 1, 1}), "1    1    1980");
    EXPECT_EQ(dateText(Calendar{1995, 12, 4}), "4    12    1995");
    GameState s;
    s.money = -35;
    EXPECT_EQ(moneyText(s), "-35");
}

TEST(HubMenu, ColumnOrderAndTips) {
    EXPECT_EQ(menuButtonInfo(MenuButton::Command22).objectName, "Command22");
    EXPECT_EQ(menuButtonInfo(MenuButton::Command7).tooltip, "Tilanne katsaus tallin puolelle.");
    EXPECT_EQ(menuButtonInfo(MenuButton::Command19).tooltip, "Divadozerirodav. Hinta 10");
    EXPECT_EQ(menuButtonInfo(MenuButton::Cuppi).picture, "Cup");
    EXPECT_EQ(menuButtonInfo(MenuButton::Command3).picture, "Työstö");
}

TEST(HubQuit, NoChangesNothing) {
    RecordingDialogs dialogs;
    RecordingSound sound;
    dialogs.answers.push_back(Answer::No);
    // A No makes confirmQuit return false after exactly one question, with no sound call at all.
    EXPECT_FALSE(confirmQuit(dialogs, sound, SoundSettings{true, true}));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(dialogs.questions[0].title, "Sulje Vimmari");
    EXPECT_TRUE(sound.calls.empty());
}

TEST(HubQuit, YesShutsTheAudioDownAsTheSwitchesSay) {
    struct Case {
        bool music;
        bool effects;
        std::size_t calls;
    };
    // The call counts add up per switch: music alone costs 2 calls, "stop module" and "shutdown";
    // effects alone cost 16, ending with "free race 11"; both give 2 + 16 = 18, and neither gives
    // 0.
    for (const Case c : {Case{true, true, 18}, Case{true, false, 2}, Case{false, true, 16},
                         Case{false, false, 0}}) {
        RecordingDialogs dialogs;
        RecordingSound sound;
        dialogs.answers.push_back(Answer::Yes);
        EXPECT_TRUE(confirmQuit(dialogs, sound, SoundSettings{c.music, c.effects}));
        EXPECT_EQ(sound.calls.size(), c.calls);
        if (c.music) {
            EXPECT_EQ(sound.calls[0], "stop module");
            EXPECT_EQ(sound.calls[1], "shutdown");
        }
        if (c.effects) {
            EXPECT_EQ(sound.calls.back(), "free race 11");
        }
    }
}

}  // namespace
}  // namespace vimmari
