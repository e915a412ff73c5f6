/*
 * Creates every full screen on the window's surface, all hidden, then shows the new-game screen
 * and routes the screens' signals. The new-game screen hands over to the hub, the hub's menu opens
 * the shop or the quarter-mile race, and both the shop and the strip return to the hub when
 * closed. Each change of the screen in front emits titleChanged with that screen's own title.
 */
#include "core/window_screen.h"

#include "cars/car_shop_screen.h"
#include "core/hub_screen.h"
#include "core/new_game_screen.h"
#include "racing/race_entry.h"
#include "racing/strip_screen.h"
#include "tuning/magazine_screen.h"

namespace vimmari {

namespace {

// Places a widget hidden and returns it with its exact type, so the caller keeps a typed pointer.
template <class W>
W* placeOn(ui::Panel* surface, W* widget, QRect twips) {
    surface->place(widget, twips);
    widget->hide();
    return widget;
}

// Covers the whole surface, starting from its top-left corner.
constexpr QRect kFullScreen(QPoint(0, 0), ui::kSurfaceTwips);

}  // namespace

WindowScreen::WindowScreen(ui::Services services, ui::Panel* surface)
    : QObject(surface), s_(services) {
    hub_ = placeOn(surface, new HubScreen(s_), kFullScreen);
    kauppa_ = placeOn(surface, new CarShopScreen(s_), kFullScreen);
    tie_ = placeOn(surface, new StripScreen(s_), kFullScreen);
    // The magazine opens over whichever screen is in front.
    lehti_ =
        placeOn(surface, new MagazineScreen(s_), QRect(QPoint(3000, 1100), MagazineScreen::kTwips));
    // Created last, so among its siblings it stacks on top and is the screen seen at start.
    alku_ = placeOn(surface, new NewGameScreen(s_), kFullScreen);
    alku_->show();

    connect(alku_, &NewGameScreen::hubHideWanted, hub_, &QWidget::hide);
    connect(alku_, &NewGameScreen::hubRepaintWanted, hub_, qOverload<>(&QWidget::update));
    connect(alku_, &NewGameScreen::backgroundsWanted, this, &WindowScreen::applyBackgrounds);
    connect(alku_, &NewGameScreen::careerStarted, this, [this] {
        emit titleChanged(hub_->windowTitle());
        hub_->enter();
    });

    connect(hub_, &HubScreen::quitConfirmed, this, &WindowScreen::quitConfirmed);
    connect(hub_, &HubScreen::menuOpened, this, [this](MenuButton button) {
        // The magazine is hidden whenever any menu button is pressed.
        lehti_->hide();
        if (button == MenuButton::Command1) {
            hub_->hide();
            kauppa_->open();
            emit titleChanged(kauppa_->windowTitle());
        } else if (button == MenuButton::Command5) {
            // Only the shop and the quarter-mile buttons are handled here; other buttons do
            // nothing in this slot.
            enterQuarterMileRace();
        }
    });

    connect(kauppa_, &CarShopScreen::newsWanted, lehti_, &MagazineScreen::showNews);
    connect(kauppa_, &CarShopScreen::closed, this, &WindowScreen::backToHub);

    connect(tie_, &StripScreen::newsWanted, lehti_, &MagazineScreen::showNews);
    connect(tie_, &StripScreen::closed, this, &WindowScreen::backToHub);
}

void WindowScreen::enterQuarterMileRace() {
    if (enterQuarterMile(s_.state, s_.random, s_.sound, s_.dialogs, false) !=
        EntryOutcome::started) {
        // A refusal was told in a message; the entry may still have run the performance model.
        hub_->refresh();
        return;
    }
    // Reached only when the entry started, so the hub stays visible after a refusal.
    hub_->hide();
    tie_->enter();
    emit titleChanged(tie_->windowTitle());
}

void WindowScreen::backToHub() {
    hub_->show();
    hub_->refresh();
    emit titleChanged(hub_->windowTitle());
}

void WindowScreen::applyBackgrounds() {
    hub_->applyBackgrounds();
    // A background that is already set is kept; the picture is fetched only when none has been
    // set.
    if (!kauppa_->hasBackground()) {
        kauppa_->setBackground(s_.pictures.get("kuvat/asfaltti.jpg"));
    }
    if (!lehti_->hasBackground()) {
        lehti_->setBackground(s_.pictures.get("kuvat/lehti.jpg"));
    }
}

void WindowScreen::onModuleStopped() {
    alku_->onModuleStopped();
}

}  // namespace vimmari
