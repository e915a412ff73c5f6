#pragma once

#include <QApplication>
#include <QSignalSpy>

#include <memory>

#include "app/shell.h"
#include "career/hub_screen.h"
#include "career/new_game_screen.h"
#include "cars/car_shop_screen.h"
#include "racing/strip_screen.h"
#include "support/screen_fixture.h"
#include "tuning/magazine_screen.h"

namespace vimmari::testing {

// The whole window of the game: the shell with the new-game screen in front, on the recording
// seams of ScreenFixture. The screens are found by id; asking for one builds it.
struct ShellFixture : ScreenFixture {
    ShellFixture() : surface(ui::kSurfaceTwips) {
        surface.resize(800, 600);
        shell = new Shell(seams, &surface);
        titles = std::make_unique<QSignalSpy>(shell, &Shell::titleChanged);
        shell->start();
        surface.show();
        QApplication::setActiveWindow(&surface);
    }

    NewGameScreen* alku() { return shell->screen<NewGameScreen>(ScreenId::newGame); }
    HubScreen* hub() { return shell->screen<HubScreen>(ScreenId::hub); }
    CarShopScreen* shop() { return shell->screen<CarShopScreen>(ScreenId::carShop); }
    MagazineScreen* magazine() { return shell->screen<MagazineScreen>(ScreenId::magazine); }
    StripScreen* strip() { return shell->screen<StripScreen>(ScreenId::strip); }

    ui::Panel surface;
    Shell* shell;
    std::unique_ptr<QSignalSpy> titles;
};

}  // namespace vimmari::testing
