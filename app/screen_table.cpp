#include "app/screen_table.h"

#include <array>

#include "career/hub_screen.h"
#include "career/new_game_screen.h"
#include "career/status_panel_screen.h"
#include "cars/car_shop_screen.h"
#include "competitions/bracket_screen.h"
#include "competitions/class_races_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/world_map_screen.h"
#include "racing/long_race_screen.h"
#include "racing/strip_screen.h"
#include "tuning/magazine_screen.h"
#include "tuning/parts_shop_screen.h"

namespace vimmari {

namespace {

constexpr QRect kFull(QPoint(0, 0), ui::kSurfaceTwips);

template <class S>
ui::Screen* make(const ui::Services& services) {
    return new S(services);
}

}  // namespace

std::span<const ScreenRow> screenTable() {
    static const std::array rows = {
        ScreenRow{ScreenId::newGame, "Alku", ScreenKind::full, kFull, make<NewGameScreen>},
        ScreenRow{ScreenId::hub, "Vimmari", ScreenKind::full, kFull, make<HubScreen>},
        ScreenRow{ScreenId::carShop, "Kauppa", ScreenKind::full, kFull, make<CarShopScreen>},
        ScreenRow{ScreenId::statusPanel, "talli2", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), StatusPanel::kTwips), make<StatusPanel>},
        ScreenRow{ScreenId::leagueTable, "Taulukko", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), LeagueTableScreen::kTwips), make<LeagueTableScreen>},
        ScreenRow{ScreenId::magazine, "Lehti", ScreenKind::panel,
                  QRect(QPoint(3000, 1100), MagazineScreen::kTwips), make<MagazineScreen>},
        ScreenRow{ScreenId::strip, "tie", ScreenKind::full, kFull, make<StripScreen>},
        ScreenRow{ScreenId::bracket, "cup", ScreenKind::full, kFull, make<BracketScreen>},
        ScreenRow{ScreenId::classRaces, "Osa", ScreenKind::panel,
                  QRect(QPoint(2800, 900), ClassRacesScreen::kTwips), make<ClassRacesScreen>},
        // The world map is borderless and covers the whole window over the hub.
        ScreenRow{ScreenId::worldMap, "Maailma", ScreenKind::panel, kFull, make<WorldMapScreen>},
        ScreenRow{ScreenId::longRace, "pitkä", ScreenKind::full, kFull, make<LongRaceScreen>},
        ScreenRow{ScreenId::partsShop, "Tekniikka", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), PartsShopScreen::kTwips), make<PartsShopScreen>},
    };
    return rows;
}

}  // namespace vimmari
