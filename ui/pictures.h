#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/game_folder.h"
#include "state/car_body.h"

namespace ui {

// Loads the game's pictures from the asset folder by their relative names ("kuvat/tausta.jpg"),
// without regard to case, and keeps each once loaded. A missing or unreadable picture gives an
// empty one and one line on standard error naming the file, once; nothing else happens.
class Pictures {
public:
    explicit Pictures(const vimmari::GameFolder& folder) : folder_(folder) {}

    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    QPixmap get(std::string_view relative);
    bool isLoaded(std::string_view relative) const;
    // Starts reading a picture that will soon be wanted on a thread of its own, so that the file
    // is decoded while the caller builds the rest of its screen; `get` takes it from there.
    void prefetch(std::string_view relative);
    // Lets go of a picture that is not wanted for a while; the next `get` reads it again. A
    // picture that could not be read stays remembered, so that it is reported only once.
    void forget(std::string_view relative);

    // A body the player painted, kept while it is among the last few asked for; gives the name
    // under which `get` gives its picture.
    std::string addBody(const vimmari::BodyPicture& body);

private:
    const vimmari::GameFolder& folder_;
    std::unordered_map<std::string, QPixmap> cache_;
    std::unordered_map<std::string, std::future<QImage>> reading_;
    std::deque<std::string> bodies_;
};

QString qs(std::string_view text);

}  // namespace ui
