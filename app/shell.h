#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <string>

#include "app/screen_table.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

inline constexpr int kScreenCount = static_cast<int>(ScreenId::ending) + 1;

// The program's screens on the window's surface. Each is built from its row of the screen table
// the first time it is asked for, and shown, hidden and raised here: the screens ask for each
// other by id.
class Shell : public QObject, public ui::Navigator {
    Q_OBJECT

public:
    Shell(const ui::Seams& seams, ui::Panel* surface);

    // The new-game screen, the first of the program.
    void start();

    bool show(ScreenId id) override;
    void close(ScreenId id) override;
    void news(const std::string& article) override;
    void changed() override;
    void quit() override;
    void endWithoutCredits() override;

    // The screen with the id, built now if it was not yet.
    ui::Screen* screen(ScreenId id);
    template <class S>
    S* screen(ScreenId id) {
        return static_cast<S*>(screen(id));
    }
    bool isBuilt(ScreenId id) const { return built_[index(id)] != nullptr; }
    ScreenId front() const { return front_; }

    // A music module came to its end.
    void onModuleStopped();

signals:
    // The full screen in front changed; the window takes its title.
    void titleChanged(const QString& title);
    // The player confirmed quitting from the hub; the audio is already shut down.
    void quitConfirmed();
    // The player confirmed quitting from the end of a completed career; the music is already
    // shut down, and the credits are not started.
    void endConfirmed();

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    const ScreenRow& row(ScreenId id) const;
    void closePanels(ScreenId except);

    ui::Services services_;
    ui::Panel* surface_;
    std::array<ui::Screen*, kScreenCount> built_{};
    ScreenId front_ = ScreenId::newGame;
};

}  // namespace vimmari
