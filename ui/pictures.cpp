#include "ui/pictures.h"

#include <QImageReader>

#include <cstdio>

namespace ui {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap Pictures::get(std::string_view relative) {
    const std::string key(relative);
    if (const auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    QPixmap picture;
    const auto path = folder_.asset(relative);
    if (!path.empty()) {
        picture.load(QString::fromStdString(path.string()));
    }
    if (picture.isNull()) {
        std::fprintf(stderr, "vimmari: picture missing or unreadable: %s\n", key.c_str());
    }
    // A picture that cannot be read is remembered as empty, so that it is not read again on
    // every paint.
    cache_.emplace(key, picture);
    return picture;
}

bool Pictures::isLoaded(std::string_view relative) const {
    return cache_.count(std::string(relative)) != 0;
}

}  // namespace ui
