/*
 * Holds the table of every screen: its id, object name, kind, place on the window surface in
 * twips, and a factory that builds it. Shell looks a row up by id the first time the screen is
 * needed, calls build, sets the object name and places the screen at the row's rectangle. Full
 * screens share kFull, the whole surface. Panels and the window are sized by their class's kTwips
 * and placed at a fixed top-left point.
 */
#include "app/screen_table.h"

#include <array>

#include "career/end_screen.h"
#include "career/hub_screen.h"
#include "career/new_game_screen.h"
#include "career/status_panel_screen.h"
#include "cars/car_shop_screen.h"
#include "competitions/bracket_screen.h"
#include "competitions/class_races_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/world_map_screen.h"
#include "economy/betting_screen.h"
#include "economy/loan_shark_screen.h"
#include "economy/sponsors_screen.h"
#include "persistence/saved_games_screen.h"
#include "persistence/top_ten_screen.h"
#include "racing/long_race_screen.h"
#include "racing/strip_screen.h"
#include "tuning/adjustments_screen.h"
#include "tuning/machining_screen.h"
#include "tuning/magazine_screen.h"
#include "tuning/parts_shop_screen.h"

namespace vimmari {

namespace {

// kFull starts at the origin and has the surface's full size, so a full screen covers all of it.
constexpr QRect kFull(QPoint(0, 0), ui::kSurfaceTwips);

// One instantiation per screen class gives each row a factory with the same signature. Every call
// allocates a new screen and returns a raw pointer, which Shell keeps in built_ indexed by id.
template <class S>
ui::Screen* make(const ui::Services& services) {
    // Each screen class must have a constructor that takes the services.
    return new S(services);
}

}  // namespace

// Shell::row searches this table linearly and throws logic_error for an id with no row.
// Shell::closePanels walks it in row order. Built screens are indexed by the id's numeric value,
// not by their position here.
std::span<const ScreenRow> screenTable() {
    // The array is a function-local static, built once on the first call, and its length is
    // deduced from the number of rows.
    static const std::array rows = {
        ScreenRow{ScreenId::newGame, "Alku", ScreenKind::full, kFull, make<NewGameScreen>},
        ScreenRow{ScreenId::hub, "Vimmari", ScreenKind::full, kFull, make<HubScreen>},
        ScreenRow{ScreenId::carShop, "Kauppa", ScreenKind::full, kFull, make<CarShopScreen>},
        ScreenRow{ScreenId::statusPanel, "talli2", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), StatusPanel::kTwips), make<StatusPanel>},
        ScreenRow{ScreenId::machining, "työstö", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), MachiningScreen::kTwips), make<MachiningScreen>},
        ScreenRow{ScreenId::adjustments, "Säädöt", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), AdjustmentsScreen::kTwips), make<AdjustmentsScreen>},
        ScreenRow{ScreenId::leagueTable, "Taulukko", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), LeagueTableScreen::kTwips), make<LeagueTableScreen>},
        ScreenRow{ScreenId::sponsors, "spon", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), SponsorsScreen::kTwips), make<SponsorsScreen>},
        ScreenRow{ScreenId::betting, "veikkaus", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), BettingScreen::kTwips), make<BettingScreen>},
        ScreenRow{ScreenId::loanShark, "Kiskuri", ScreenKind::panel,
                  QRect(QPoint(4300, 1100), LoanSharkScreen::kTwips), make<LoanSharkScreen>},
        ScreenRow{ScreenId::magazine, "Lehti", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), MagazineScreen::kTwips), make<MagazineScreen>},
        ScreenRow{ScreenId::strip, "tie", ScreenKind::full, kFull, make<StripScreen>},
        ScreenRow{ScreenId::bracket, "cup", ScreenKind::full, kFull, make<BracketScreen>},
        ScreenRow{ScreenId::classRaces, "Osa", ScreenKind::panel,
                  QRect(QPoint(2800, 900), ClassRacesScreen::kTwips), make<ClassRacesScreen>},
        // The world map is borderless and covers the whole window over the hub.
        ScreenRow{ScreenId::worldMap, "Maailma", ScreenKind::panel, kFull, make<WorldMapScreen>},
        ScreenRow{ScreenId::longRace, "pitkä", ScreenKind::full, kFull, make<LongRaceScreen>},
        ScreenRow{ScreenId::partsShop, "Tekniikka", ScreenKind::panel,
                  QRect(QPoint(2800, 1000), PartsShopScreen::kTwips), make<PartsShopScreen>},
        ScreenRow{ScreenId::savedGames, "Asetukset", ScreenKind::panel,
                  QRect(QPoint(2650, 1000), SavedGamesScreen::kTwips), make<SavedGamesScreen>},
        ScreenRow{ScreenId::topTen, "topten", ScreenKind::panel,
                  QRect(QPoint(5850, 1000), TopTenScreen::kTwips), make<TopTenScreen>},
        // The end of a completed career stays over the shut hub, beside the hall of fame.
        ScreenRow{ScreenId::ending, "Loppu", ScreenKind::window,
                  QRect(QPoint(350, 1100), EndScreen::kTwips), make<EndScreen>},
    };
    // The span views the static array, so it stays valid for the rest of the program.
    return rows;
}

}  // namespace vimmari
