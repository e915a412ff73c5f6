#pragma once

#include <string>

#ifndef Q_MOC_RUN
#include "base/screen_id.h"
#endif

namespace ui {

// How a screen asks for another one, by id: the shell knows how each is built and where it sits.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Brings a screen to the front. A full screen replaces the one in front and closes every
    // panel; a panel opens over the screen in front and closes the other panels. The screen's own
    // opening steps run first and may refuse (after telling the player why): then nothing changes.
    // Gives whether the screen is shown.
    virtual bool show(vimmari::ScreenId id) = 0;

    // Closes a panel, or hides a full screen (the caller then shows another).
    virtual void close(vimmari::ScreenId id) = 0;

    // The one path of news to the magazine: it opens over whatever is in front with the article.
    virtual void news(const std::string& article) = 0;

    // The career changed under the screens in view (money paid, a figure worked out again): each
    // shown screen shows it again.
    virtual void changed() = 0;

    // The player confirmed quitting and the audio is shut down: the program ends without saving.
    virtual void quit() = 0;

    // The player confirmed quitting from the end of a completed career and the music is shut
    // down: the program ends without saving and without the credits.
    virtual void endWithoutCredits() = 0;
};

}  // namespace ui
