#pragma once

#include <QObject>
#include <QString>

#include "ui/panel.h"
#include "ui/services.h"

namespace vimmari {

class CarShopScreen;
class HubScreen;
class MagazineScreen;
class NewGameScreen;
class StripScreen;

// Every screen of the game on the window's surface, wired together: the new-game screen hands
// over to the hub, the hub's menu opens the full screens, and any screen can open the magazine
// over itself.
class WindowScreen : public QObject {
    Q_OBJECT

public:
    WindowScreen(ui::Services services, ui::Panel* surface);

    NewGameScreen* alku() const { return alku_; }
    HubScreen* hub() const { return hub_; }
    CarShopScreen* shop() const { return kauppa_; }
    MagazineScreen* magazine() const { return lehti_; }
    StripScreen* strip() const { return tie_; }

    // A music module came to its end.
    void onModuleStopped();

signals:
    // The full screen in front changed; the window takes its title.
    void titleChanged(const QString& title);
    // The player confirmed quitting from the hub; the audio is already shut down.
    void quitConfirmed();

private:
    void applyBackgrounds();
    void enterQuarterMileRace();
    void backToHub();

    ui::Services s_;
    HubScreen* hub_;
    CarShopScreen* kauppa_;
    StripScreen* tie_;
    MagazineScreen* lehti_;
    NewGameScreen* alku_;
};

}  // namespace vimmari
