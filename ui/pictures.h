#pragma once

#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/game_folder.h"

namespace ui {

// Loads the game's pictures from the asset folder by their relative names ("kuvat/tausta.jpg"),
// without regard to case, and keeps each once loaded. A missing or unreadable picture gives an
// empty one and one line on standard error naming the file, once; nothing else happens.
class Pictures {
public:
    explicit Pictures(const vimmari::GameFolder& folder) : folder_(folder) {}

    QPixmap get(std::string_view relative);
    bool isLoaded(std::string_view relative) const;

private:
    const vimmari::GameFolder& folder_;
    std::unordered_map<std::string, QPixmap> cache_;
};

QString qs(std::string_view text);

}  // namespace ui
