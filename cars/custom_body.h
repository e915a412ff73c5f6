#pragma once

// Custom car bodies: the edited car (a car of the player's own outside the catalogue), the car
// editor that rates it and prices it, the car shop's offer of it, and the player's paint on the
// owned car.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "cars/car_shop.h"
#include "state/car_body.h"
#include "state/car_model.h"
#include "state/game_state.h"

namespace vimmari {

// ---- the edited car

// The car the editor makes: one model, whatever its picture, weight, drive and ratings, which
// the purchase takes from the editor. It is not in the catalogue and not on the lot.
const CarModel& editedCar();
bool isEditedCar(const CarModel* car);

// The number a saved game keeps the edited car under, after the catalogue's 1..108.
inline constexpr int kEditedCarNumber = 109;

// The car of a saved game's number: a catalogue car (either of its numbers) or the edited car.
const CarModel* carBySaveNumber(int number);
// The number a saved game writes for the car.
int carSaveNumber(const CarModel& car);

// ---- the car editor `Edit`

inline constexpr std::string_view kEditorTitle = "Oman auton editointi";
inline constexpr std::string_view kEditorInfo =
    "Tällä editorilla voit editoida itse auton ja määrätä siihen sopivat osat. Auton hinta saattaa "
    "olla vähän korkea, mutta korjaan sen kyllä jatkossa. Lisäksi tämä editointi mahdollistaa "
    "auton ajamisen talliin, mutta tallennuksessa se ei vielä toimi.";
inline constexpr std::string_view kAddedToShopMessage = "Auto lisätty myyntilistalle";
inline constexpr int kMinEditedWeight = 800;
inline constexpr int kMaxEditedWeight = 3000;

// What a group's rating adds to the price (mk), for 1..5 stars.
std::int32_t starPrice(RatedGroup group, int stars);
// The six groups' prices plus 6000 - 2 x weight.
std::int32_t editedCarPrice(const std::array<int, kRatedGroupCount>& stars, int weight);
// A rating as its box shows it: "*" .. "*****".
std::string starsText(int stars);
// The drive box: "Etu" or "Taka".
std::string_view driveText(const CarEditor& editor);

// A rating button: one star more, from five back to one; the price follows.
void addStar(CarEditor& editor, RatedGroup group);
// "Paino": 100 kg more, above 3000 back to 800; the price follows.
void addWeight(CarEditor& editor);
// "Voimansiirto": front and rear drive in turn; the price does not depend on it.
void toggleDrive(CarEditor& editor);
// A file picked from the editor's list: its picture and name.
void pickEditorPicture(CarEditor& editor, Body picture, std::string fileName);

// "Lisää auto myyntilistalle": the shop's `Oma` takes the editor's picture (none when no file
// was picked) and, as its tag, the shown price. The caller then closes the editor.
void addEditedCarToShop(GameState& state, Dialogs& dialogs);

// ---- the edited car in the car shop

inline constexpr std::string_view kEditedCarCaption = "Oma editoitu auto";
inline constexpr std::string_view kEditedSaleName = "Editoitu auto";
inline constexpr std::string_view kEditorButtonHint = "Voi liittää oman auton autokauppaan";
inline constexpr std::string_view kEditorButtonTooltip = "Siirrä oma editoitu autosi autokauppaan";
inline constexpr std::string_view kNoEditedCarMessage = "Et ole valinnut editoitua autoa";

// The mouse over `Oma`: its caption, and the editor's price as it stands now (not the tag).
void hoverEditedCar(ShopLabels& labels, const GameState& state);

// The parts shop's lists for the edited car: for each group the tiers up to its rating.
PartsOffered editedFitLists(const std::array<int, kRatedGroupCount>& stars);

// Buys the shop's edited car at the labelled price with the editor's weight, drive and ratings:
// the stock parts of an edited car, the machining of its drive, every box unticked. Gives false,
// after the refusal's message, when no picture was added or the money does not reach. Spare parts
// in the store do not stop it.
bool buyEditedCar(GameState& state, const ShopLabels& labels, Dialogs& dialogs);

// The buyer's offer for the edited car: 80 % of the price in `Oma`'s tag, then the horsepower
// bonus (or 500 off) as for any car.
std::int32_t editedSaleBase(const GameState& state);

// ---- paint on the owned car

inline constexpr std::string_view kNoCarToExportMessage =
    "Sinulla ei ole autoa, jonka kuvan voisi tallentaa.";
inline constexpr std::string_view kNoCarToPaintMessage =
    "Sinulla ei ole autoa, jolle korin voisi vaihtaa.";
inline constexpr std::string_view kNoBodyChosenMessage = "Valitse ensin kori listasta.";

// "Avaa .bmp tiedosto": the owned car takes the picture as its paint (the shop's copy too, so
// that closing the shop does not take it for another car). Nothing else about the car changes.
// Gives false, after a message, with no car or no picture.
bool paintOwnedCar(GameState& state, Body picture, Dialogs& dialogs);

// The owned car's paint after loading it from a file (a saved game, the garage): none leaves the
// car's own picture.
void fitLoadedBody(GameState& state, Body picture);

// A car coming back from a file without the picture of its paint (missing or damaged): the player
// is told that nothing but the paint is lost. `sidePicture` is the picture file's name.
std::string paintLostMessage(std::string_view sidePicture);

}  // namespace vimmari
