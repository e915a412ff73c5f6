#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/game_folder.h"
#include "state/car_body.h"

namespace ui {

// Loads the game's pictures from the asset folder by their relative names ("kuvat/tausta.jpg"),
// without regard to case, and keeps those used last: past `keptBytes` the picture used longest
// ago is let go (a screen that still shows it keeps its copy) and read again when next wanted.
// A missing or unreadable picture gives an empty one and one line on standard error naming the
// file, once; nothing else happens.
class Pictures {
public:
    // Enough for the screen in front, the hub behind it and the race's frames.
    static constexpr std::size_t kKeptBytes = std::size_t{20} << 20;

    explicit Pictures(const vimmari::GameFolder& folder, std::size_t keptBytes = kKeptBytes)
        : folder_(folder), keptBytes_(keptBytes) {}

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

    // The bytes of the pictures kept now.
    std::size_t keptBytes() const { return bytes_; }

private:
    struct Kept {
        QPixmap picture;
        std::uint64_t used = 0;
    };
    void keep(const std::string& key, const QPixmap& picture);
    void erase(std::unordered_map<std::string, Kept>::iterator it);
    // Lets go of the pictures used longest ago until the kept ones fit; never the bodies, which
    // cannot be read again, nor the one just kept.
    void trim(const std::string& newest);

    const vimmari::GameFolder& folder_;
    std::size_t keptBytes_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::unordered_map<std::string, Kept> cache_;
    std::unordered_map<std::string, std::future<QImage>> reading_;
    std::deque<std::string> bodies_;
};

QString qs(std::string_view text);

}  // namespace ui
