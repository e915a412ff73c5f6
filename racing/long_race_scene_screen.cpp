/*
 * Paints the long race from GameState::longRace on each paint call. A backdrop is composed once
 * per size and pixel ratio; the road frame, passing board and both cars with stickers, clipped to
 * the road, go on top, then the lamps and nitrous bar while shown. Twips turn into pixels through
 * scale_, taken from the surface width. Every picture goes through sprite, which caches it scaled
 * by file and size, and a missing picture is drawn as a flat shape. The road frames and the
 * landscape, wanted at one size only, are dropped from the picture store once cached.
 */
#include "racing/long_race_scene_screen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "racing/long_race.h"
#include "racing/race_entry.h"
#include "ui/body_pictures.h"
#include "ui/display_text.h"
#include "ui/panel.h"

namespace vimmari {

namespace {

// The road's frames t1..t9 and the lamp and board pictures, below kuvat/pitkä/.
const std::string kFolder = "kuvat/pitkä/";
// sprite tells road frames from the other pictures by this prefix.
const std::string kRoadFrames = kFolder + "t";

// The three lamps in their housing, in twips from the housing's corner.
constexpr int kLampSize = 760;
// Three lamps of 760 twips, 865 twips apart.
constexpr std::array<int, 3> kLampLefts = {105, 970, 1835};
constexpr int kLampTop = 120;

// The board's face inside its picture: the frame leaves 4 % at the sides and 6 % at the top, and
// the legs take the lowest quarter.
constexpr QRectF kFaceFraction(0.04, 0.06, 0.92, 0.66);

// Black is also the file for any lamp value the switch does not name.
std::string lampFile(Lamp lamp) {
    switch (lamp) {
        case Lamp::punanen:
            return kFolder + "punanen.png";
        case Lamp::vihree:
            return kFolder + "vihree.png";
        case Lamp::musta:
            break;
    }
    return kFolder + "musta.png";
}

QColor lampColour(Lamp lamp) {
    switch (lamp) {
        case Lamp::punanen:
            return QColor(235, 30, 20);
        case Lamp::vihree:
            return QColor(40, 220, 60);
        case Lamp::musta:
            break;
    }
    return QColor(30, 30, 30);
}

QColor colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A sticker picture by the name the rules give: a bare name is a PNG of the sticker folder.
std::string stickerFile(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    std::string file(name);
    if (file.find('/') == std::string::npos) {
        file = "kuvat/tarrat/" + file;
    }
    if (file.find('.', file.rfind('/') + 1) == std::string::npos) {
        file += ".png";
    }
    return file;
}

}  // namespace

// Each edge is rounded on its own, so rects that share an edge in twips share it in pixels: at
// scale 0.05, 105..865 becomes 5..43, width 38.
QRect LongRaceScene::px(QRectF t) const {
    const auto r = [this](double v) { return static_cast<int>(std::lround(v * scale_)); };
    const int left = r(t.left());
    const int top = r(t.top());
    return QRect(left, top, r(t.left() + t.width()) - left, r(t.top() + t.height()) - top);
}

// Pictures are scaled to device pixels, ignoring their aspect, and cached under file and size. A
// missing file or empty size gives the shared null pixmap, which is not cached, so the picture is
// asked for again on the next paint.
const QPixmap& LongRaceScene::sprite(const std::string& file, QSize size) {
    static const QPixmap kNone;
    if (file.empty() || size.width() <= 0 || size.height() <= 0) {
        return kNone;
    }
    const QString key = QString::fromStdString(file) + QLatin1Char('|') +
                        QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height());
    if (const auto it = sprites_.constFind(key); it != sprites_.constEnd()) {
        return *it;
    }
    const QPixmap picture = pictures_.get(file);
    if (picture.isNull()) {
        return kNone;
    }
    QPixmap scaled = picture.scaled(size * dpr_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr_);
    if (file.rfind(kRoadFrames, 0) == 0) {
        // A road frame is wanted only at the road's size, kept here: its file need not stay read
        // beside it.
        pictures_.forget(file);
    }
    return *sprites_.insert(key, scaled);
}

// The still parts are composed once per size and pixel ratio, and a change of either rebuilds
// them. It is drawn first in every paint, so everything else lies on top.
const QPixmap& LongRaceScene::base() {
    const QString key = QStringLiteral("%1x%2|%3").arg(size_.width()).arg(size_.height()).arg(dpr_);
    if (key == baseKey_) {
        return base_;
    }
    baseKey_ = key;
    base_ = QPixmap(size_ * dpr_);
    base_.setDevicePixelRatio(dpr_);
    base_.fill(QColor(46, 104, 44));
    QPainter p(&base_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QPixmap backdrop = pictures_.get(kFolder + "maisema.jpg");
    if (!backdrop.isNull()) {
        p.drawPixmap(QRect(QPoint(0, 0), size_), backdrop);
        // The landscape is wanted only inside the backdrop, composed once a size.
        pictures_.forget(kFolder + "maisema.jpg");
    }
    // The dashboard's plate, the lamps' housing and the nitrous bar's track.
    const QRectF plate = px(kDashboardTwips);
    // Pen widths scale with the twips but never drop below one pixel.
    p.setPen(QPen(QColor(255, 216, 0), std::max(1.0, scale_ * 30)));
    p.setBrush(QColor(12, 14, 18, 210));
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), scale_ * 150, scale_ * 150);
    const QRect housing = px(kLampHousingTwips);
    const QPixmap& box = sprite(kFolder + "valot.png", housing.size());
    if (!box.isNull()) {
        p.drawPixmap(housing.topLeft(), box);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 26, 30));
        p.drawRoundedRect(housing, 6, 6);
    }
    // The boxes the dashboard's figures print in.
    p.setPen(QPen(QColor(74, 79, 90), std::max(1.0, scale_ * 30)));
    p.setBrush(QColor(5, 7, 10));
    p.drawRoundedRect(QRectF(px(kMatkaTwips)).adjusted(1, 1, -1, -1), scale_ * 90, scale_ * 90);
    p.setPen(QPen(QColor(74, 79, 90), 1));
    for (const int top : kFigureTops) {
        p.drawRoundedRect(QRectF(px(QRect(kFigureBoxLeft, top, kFigureBoxWidth, kFigureHeight)))
                              .adjusted(0.5, 0.5, -0.5, -0.5),
                          scale_ * 45, scale_ * 45);
    }
    p.setPen(QPen(QColor(120, 180, 255, 160), 1));
    p.setBrush(QColor(0, 10, 30, 170));
    p.drawRoundedRect(QRectF(px(kLongNitrousTwips)).adjusted(-2, -2, 2, 2), 3, 3);
    return base_;
}

void LongRaceScene::paint(QPainter& painter, const GameState& state, QSize size, qreal dpr) {
    // size_ and dpr_ are set first, since base, sprite and boardFace read them.
    size_ = size;
    dpr_ = dpr;
    // When the scale changes, every cached sprite is dropped, board faces included.
    const double scale = size.width() / static_cast<double>(ui::kSurfaceTwips.width());
    if (scale != scale_) {
        scale_ = scale;
        sprites_.clear();
    }
    const LongRace& race = state.longRace;
    painter.drawPixmap(0, 0, base());
    const QRect road = px(kLongRoadTwips);
    // A frame outside 1..9 is drawn as the nearest end frame.
    const int frame = std::clamp(race.frame, 1, 9);
    const QPixmap& roadFrame = sprite(kRoadFrames + std::to_string(frame) + ".jpg", road.size());
    if (!roadFrame.isNull()) {
        painter.drawPixmap(road.topLeft(), roadFrame);
    } else {
        painter.fillRect(road, QColor(70, 70, 74));
    }
    paintBoard(painter, race);
    painter.save();
    // The cars are clipped to the road, so a car partly off it shows only its road part; restore
    // lifts the clip before the lamps and the bar.
    painter.setClipRect(road);
    paintBody(painter, ui::carPictureKey(pictures_, state.car.ownedCar, state.car.body),
              race.player, race.playerSticker,
              state.sponsorSticker != 0 ? stickerFile(stickerPicture(state.sponsorSticker))
                                        : std::string(),
              QColor(30, 90, 200));
    paintBody(painter, ui::carPictureKey(pictures_, race.opponentBody, nullptr), race.opponent,
              race.opponentSticker,
              race.opponentLogo != 0 ? stickerFile(opponentLogoPicture(race.opponentLogo))
                                     : std::string(),
              QColor(200, 40, 30));
    painter.restore();
    if (race.lampsShown) {
        paintLamps(painter, race);
    }
    if (race.nitrousShown) {
        paintNitrous(painter, race);
    }
}

void LongRaceScene::paintBoard(QPainter& p, const LongRace& race) {
    const double top = race.boardTop.value();
    // The board is skipped while its top is at or below the surface's bottom, as it is right after
    // passBoard places it far down the road.
    if (top >= ui::kSurfaceTwips.height()) {
        return;
    }
    const QRect board =
        px(QRectF(kBoardTwips.left(), top, kBoardTwips.width(), kBoardTwips.height()));
    const QRectF face(board.left() + board.width() * kFaceFraction.left(),
                      board.top() + board.height() * kFaceFraction.top(),
                      board.width() * kFaceFraction.width(),
                      board.height() * kFaceFraction.height());
    // The face is drawn first and the board picture over it, so the frame's border covers the
    // face's edges.
    const QPixmap& ad = boardFace(race.boardAd, face.size().toSize());
    if (!ad.isNull()) {
        p.drawPixmap(face.topLeft(), ad);
    }
    const QPixmap& frame = sprite(kFolder + "mainos.png", board.size());
    if (!frame.isNull()) {
        p.drawPixmap(board.topLeft(), frame);
    }
}

// The ad's colours and text, drawn once a size.
const QPixmap& LongRaceScene::boardFace(int adNumber, QSize size) {
    static const QPixmap kNone;
    if (size.width() <= 0 || size.height() <= 0) {
        return kNone;
    }
    const QString key =
        QStringLiteral("ad%1|%2x%3").arg(adNumber).arg(size.width()).arg(size.height());
    if (const auto it = sprites_.constFind(key); it != sprites_.constEnd()) {
        return *it;
    }
    const BoardAd ad = boardAd(adNumber);
    QPixmap face(size * dpr_);
    face.setDevicePixelRatio(dpr_);
    face.fill(colour(ad.background));
    if (!ad.text.empty()) {
        QPainter q(&face);
        q.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        const QString text = ui::qs(ad.text);
        // Text starts at 55 % of the face's height and shrinks in proportion when wider than 90 %
        // of the width. A 40-pixel face gives 22; text 120 wide against a room of 90 comes down to
        // Int(22 × 90 / 120) = 16. An ad with empty text shows its background only.
        double pixels = size.height() * 0.55;
        font.setPixelSize(std::max(1, static_cast<int>(pixels)));
        // The longest ad still fits the face with a margin.
        const double room = size.width() * 0.9;
        const double wide = QFontMetricsF(font).horizontalAdvance(text);
        if (wide > room) {
            font.setPixelSize(std::max(1, static_cast<int>(pixels * room / wide)));
        }
        q.setFont(font);
        q.setPen(colour(ad.textColour));
        q.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    return *sprites_.insert(key, face);
}

void LongRaceScene::paintBody(QPainter& p, const std::string& picture, const LongRaceBody& body,
                              const Box& sticker, const std::string& stickerName,
                              const QColor& fallback) {
    // Positions are relative to the lanes; a body wholly above or below the surface is not drawn.
    const double left = kLanesLeft + body.left;
    const double top = body.top.value();
    if (top > ui::kSurfaceTwips.height() || top + kLongBodyLength < 0) {
        return;
    }
    // The pictures are twice as long as wide: the car fills the box's length, centred across.
    const double width = kLongBodyLength / 2.0;
    const QRect target =
        px(QRectF(left + (kLongBodyWidth - width) / 2, top, width, kLongBodyLength));
    const QPixmap& drawn = sprite(picture, target.size());
    if (!drawn.isNull()) {
        p.drawPixmap(target.topLeft(), drawn);
    } else {
        // A missing car picture becomes a rounded box in the side's colour, blue for the player
        // and red for the opponent.
        p.setPen(Qt::NoPen);
        p.setBrush(fallback);
        p.drawRoundedRect(target, 4, 4);
    }
    if (sticker.visible && !stickerName.empty()) {
        // The sticker sits relative to the body's box, not to the narrower picture inside it.
        const QRect at =
            px(QRectF(left + sticker.left, top + sticker.top, sticker.width, sticker.height));
        const QPixmap& logo = sprite(stickerName, at.size());
        if (!logo.isNull()) {
            p.drawPixmap(at.topLeft(), logo);
        }
    }
}

void LongRaceScene::paintLamps(QPainter& p, const LongRace& race) {
    // One lamp is drawn per entry of race.lamps, at the matching left of kLampLefts; a missing
    // lamp picture is drawn as a disc in its colour.
    for (std::size_t i = 0; i < race.lamps.size(); ++i) {
        const QRect lamp = px(QRect(kLampHousingTwips.left() + kLampLefts[i],
                                    kLampHousingTwips.top() + kLampTop, kLampSize, kLampSize));
        const QPixmap& picture = sprite(lampFile(race.lamps[i]), lamp.size());
        if (!picture.isNull()) {
            p.drawPixmap(lamp.topLeft(), picture);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(lampColour(race.lamps[i]));
            p.drawEllipse(lamp);
        }
    }
}

void LongRaceScene::paintNitrous(QPainter& p, const LongRace& race) {
    // The bar's 900 twips of gas are shown across the whole track.
    const double left = std::clamp(race.nitrousLeft, 0, kLongNitrousBarFull);
    const QRect bar = px(QRectF(kLongNitrousTwips.left(), kLongNitrousTwips.top(),
                                kLongNitrousTwips.width() * left / kLongNitrousBarFull,
                                kLongNitrousTwips.height()));
    // An empty bar draws nothing; the gradient runs from light blue at the top to dark blue at the
    // bottom.
    if (bar.width() <= 0) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(120, 200, 255));
    g.setColorAt(0.5, QColor(30, 110, 255));
    g.setColorAt(1, QColor(10, 40, 180));
    p.setPen(QPen(QColor(160, 220, 255, 200), 1));
    p.setBrush(g);
    p.drawRoundedRect(bar, 2, 2);
    p.restore();
}

}  // namespace vimmari
