/*
 * Keeps decoded pictures by relative name within a byte budget, dropping the least recently used.
 * `get` serves from `cache_`, or else takes a finished `prefetch` from `reading_`, or else reads
 * the file itself. Every result is kept, including an empty one, and stamped with the next tick of
 * `clock_`. `keep` then calls `trim`, which evicts the oldest until `bytes_` fits `keptBytes_`.
 * Painted bodies live under a prefixed key, are never trimmed, and are limited to eight by
 * `bodies_` in the order they were added.
 */
#include "ui/pictures.h"

#include <QImageReader>

#include <algorithm>
#include <cstdio>

#include "ui/body_pictures.h"

namespace ui {

QString qs(std::string_view text) {
    // The view's size is passed, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

std::size_t bytesOf(const QPixmap& picture) {
    // Width × height × bytes per pixel, with depths below 8 counted as one byte. An 800 × 600
    // picture at 32 bits gives 1,920,000. A null pixmap gives 0.
    return static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) *
           static_cast<std::size_t>(std::max(picture.depth(), 8) / 8);
}

constexpr std::string_view kBodyPrefix = "kori:";

QImage readPicture(const std::filesystem::path& path) {
    // An empty path gives a null image without trying to open anything.
    if (path.empty()) {
        return {};
    }
    QImageReader reader(QString::fromStdString(path.string()));
    return reader.read();
}

}  // namespace

Pictures::~Pictures() {
    // Waits for every pending read before the members they fill are destroyed.
    for (auto& [key, reading] : reading_) {
        reading.wait();
    }
}

void Pictures::prefetch(std::string_view relative) {
    const std::string key(relative);
    // A name already kept or already being read is not read twice.
    if (cache_.count(key) != 0 || reading_.count(key) != 0) {
        return;
    }
    // `std::launch::async` forces a thread of its own, instead of a deferred read at `get`.
    reading_.emplace(key, std::async(std::launch::async, readPicture, folder_.asset(relative)));
}

QPixmap Pictures::get(std::string_view relative) {
    const std::string key(relative);
    if (const auto it = cache_.find(key); it != cache_.end()) {
        it->second.used = ++clock_;
        return it->second.picture;
    }
    QImage image;
    if (const auto it = reading_.find(key); it != reading_.end()) {
        // Blocks until the thread is done; a future gives its value only once, so its entry goes.
        image = it->second.get();
        reading_.erase(it);
    } else {
        image = readPicture(folder_.asset(relative));
    }
    const QPixmap picture = QPixmap::fromImage(std::move(image));
    if (picture.isNull()) {
        std::fprintf(stderr, "vimmari: picture missing or unreadable: %s\n", key.c_str());
    }
    // A picture that cannot be read is remembered as empty, so that it is not read again on
    // every paint.
    keep(key, picture);
    return picture;
}

void Pictures::keep(const std::string& key, const QPixmap& picture) {
    // Re-keeping a name subtracts the old picture's bytes first, so `bytes_` stays the sum over
    // `cache_`.
    if (const auto it = cache_.find(key); it != cache_.end()) {
        erase(it);
    }
    cache_.emplace(key, Kept{picture, ++clock_});
    bytes_ += bytesOf(picture);
    trim(key);
}

void Pictures::erase(std::unordered_map<std::string, Kept>::iterator it) {
    bytes_ -= bytesOf(it->second.picture);
    cache_.erase(it);
}

void Pictures::trim(const std::string& newest) {
    // Each eviction scans the whole map. Null entries cost nothing and stay so a failure is
    // reported once. When only exempt entries remain, the loop stops over budget.
    while (bytes_ > keptBytes_) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->second.picture.isNull() || it->first == newest ||
                std::string_view(it->first).substr(0, kBodyPrefix.size()) == kBodyPrefix) {
                continue;
            }
            if (oldest == cache_.end() || it->second.used < oldest->second.used) {
                oldest = it;
            }
        }
        if (oldest == cache_.end()) {
            return;
        }
        erase(oldest);
    }
}

void Pictures::forget(std::string_view relative) {
    const auto it = cache_.find(std::string(relative));
    // A remembered failure is not forgotten, so it is not read or reported again.
    if (it != cache_.end() && !it->second.picture.isNull()) {
        erase(it);
    }
}

std::string Pictures::addBody(const vimmari::BodyPicture& body) {
    // The screens show a handful of bodies at most: the car, the shop's copy, the editor's and
    // the shop's offer, the panel's preview.
    constexpr std::size_t kKept = 8;
    std::string key = std::string(kBodyPrefix) + std::to_string(body.serial);
    // A serial already kept returns its key without drawing the body again.
    if (cache_.count(key) != 0) {
        return key;
    }
    if (bodies_.size() >= kKept) {
        // Past eight bodies, the first one added goes, whatever its use.
        if (const auto it = cache_.find(bodies_.front()); it != cache_.end()) {
            erase(it);
        }
        bodies_.pop_front();
    }
    keep(key, QPixmap::fromImage(bodyImage(body)));
    bodies_.push_back(key);
    return key;
}

bool Pictures::isLoaded(std::string_view relative) const {
    // True also for a remembered failure; false for a picture that is only being prefetched.
    return cache_.count(std::string(relative)) != 0;
}

}  // namespace ui
