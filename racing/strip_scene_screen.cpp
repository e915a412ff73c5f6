/*
 * Paints the strip each frame from GameState::strip, in twips scaled to the widget's width. paint
 * keeps the backdrop and the tiled road in a pixmap that is rebuilt only when the background, size
 * or pixel ratio change. Over it come the road's marks, spills and cars, the start board with its
 * lamps and gauges, the extra gauges, the nitrous bar and an info plate that is cached by its own
 * figures. Pictures pass through sprite, which scales them and caches them by file and size;
 * drawSprite draws a plain shape when a picture does not load. paint sets the size, ratio and
 * scale that every other painting method reads, so it must come first.
 */
#include "racing/strip_scene_screen.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "ui/body_pictures.h"
#include "ui/display_text.h"
#include "ui/panel.h"

namespace vimmari {

namespace {

// The board's parts, in twips from the board's top-left corner.
constexpr int kLampLefts[] = {300, 1350, 2400};
// Each lamp's box; it is moved by the board's top-left corner plus that lamp's entry in
// kLampLefts.
constexpr QRect kLampTwips(0, 300, 900, 900);
constexpr QRect kDigitalTwips(700, 1500, 2200, 450);
constexpr QRect kAnalogueTwips(1100, 2300, 1400, 1400);
// The board without the analogue dial, and the height of the face's bottom edge.
constexpr int kCompactBoardHeight = 2300;
// The height of the strip of the face picture that is kept as the bottom edge of the compact
// board.
constexpr int kBoardBottomEdge = 240;
// The digital bar runs from the face's left edge over at most 2000 twips, along the face's row of
// unlit segments.
constexpr int kDigitalBarFull = 2000;
// The bar's top and height are offsets inside the digital face.
constexpr double kDigitalBarTop = 128;
constexpr double kDigitalBarHeight = 150;

// musta, and any value outside the enum, falls through to the musta picture.
std::string lampFile(Lamp lamp) {
    switch (lamp) {
        case Lamp::punanen:
            return "kuvat/tie/punanen.png";
        case Lamp::vihree:
            return "kuvat/tie/vihree.png";
        case Lamp::musta:
            break;
    }
    return "kuvat/tie/musta.png";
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

// A sticker picture by the name the rules give: a bare name is a PNG of the sticker folder.
std::string stickerFile(std::string_view name) {
    // An empty name gives no file, so drawSprite draws the fallback shape.
    if (name.empty()) {
        return {};
    }
    std::string file(name);
    // A bare name such as "logo" becomes "kuvat/tarrat/logo.png"; a name that has a folder and an
    // extension is left as it is.
    if (file.find('/') == std::string::npos) {
        file = "kuvat/tarrat/" + file;
    }
    // The dot is searched for only after the last slash, so a dot in a folder name does not count.
    // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole name is
    // searched.
    if (file.find('.', file.rfind('/') + 1) == std::string::npos) {
        file += ".png";
    }
    return file;
}

// A sticker rides on its body. The entry puts its box on the body where the body starts, and the
// run moves only the body, so the sticker keeps that offset from wherever the body is now.
Box stickerOnBody(Box sticker, const Box& body, double startLeft) {
    sticker.left += body.left - startLeft;
    sticker.top += body.top;
    return sticker;
}

}  // namespace

// Both edges are rounded and the size is taken from their difference, so neighbouring boxes meet
// without gaps. At scale 0.05 a box at 30 with width 30 spans 2 to 3, one pixel wide, not
// round(1.5) = 2.
QRect StripScene::px(QRectF t) const {
    const auto r = [this](double v) { return static_cast<int>(std::lround(v * scale_)); };
    const int left = r(t.left());
    const int top = r(t.top());
    return QRect(left, top, r(t.left() + t.width()) - left, r(t.top() + t.height()) - top);
}

QRect StripScene::onRoad(const Box& b) const {
    // Boxes of the race are relative to the road's top-left corner.
    return px(QRectF(kRoadTwips.left() + b.left, kRoadTwips.top() + b.top, b.width, b.height));
}

const QPixmap& StripScene::sprite(const std::string& file, QSize size) {
    static const QPixmap kNone;
    // A null pixmap means "draw the fallback". Pictures that fail to load are not cached, so they
    // are looked up again on each call.
    if (file.empty() || size.width() <= 0 || size.height() <= 0) {
        return kNone;
    }
    // The key holds the size in logical pixels; the stored picture is scaled to device pixels and
    // marked with the ratio.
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
    // A growing oil spill asks for a new size every tick; old sizes are not kept for ever.
    if (sprites_.size() > 400) {
        sprites_.clear();
    }
    QPixmap scaled = picture.scaled(size * dpr_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr_);
    return *sprites_.insert(key, scaled);
}

void StripScene::drawSprite(QPainter& p, const std::string& file, QRect target,
                            const QColor& fallback, bool round) {
    const QPixmap& picture = sprite(file, target.size());
    if (!picture.isNull()) {
        p.drawPixmap(target.topLeft(), picture);
        return;
    }
    // Until the picture exists the part is still seen where it stands.
    p.setPen(Qt::NoPen);
    p.setBrush(fallback);
    if (round) {
        p.drawEllipse(target);
    } else {
        p.drawRoundedRect(target, 3, 3);
    }
}

// The key holds the background, size and ratio, and the scale follows from the width, so a cached
// base always matches the frame.
const QPixmap& StripScene::base(int background) {
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(background)
                            .arg(size_.width())
                            .arg(size_.height())
                            .arg(dpr_);
    if (key == baseKey_) {
        return base_;
    }
    baseKey_ = key;
    base_ = QPixmap(size_ * dpr_);
    base_.setDevicePixelRatio(dpr_);
    base_.fill(QColor(38, 96, 40));
    QPainter p(&base_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap backdrop =
        pictures_.get("kuvat/tietausta_" + std::to_string(std::clamp(background, 1, 6)) + ".jpg");
    if (!backdrop.isNull()) {
        p.drawPixmap(QRect(QPoint(0, 0), size_), backdrop);
    }
    // The road's picture keeps its proportions at the road's width and repeats downwards.
    const QRect road = px(kRoadTwips);
    const QPixmap tile = pictures_.get("kuvat/tie.jpg");
    if (tile.isNull() || road.width() <= 0) {
        p.fillRect(road, QColor(70, 70, 74));
        return base_;
    }
    // The tile keeps its proportions at the road's width: a 600×400 tile on a 300-pixel road is
    // 200 high. Its height is at least 1 so the loop always advances.
    const int tileHeight =
        std::max(1, static_cast<int>(std::lround(road.width() * static_cast<double>(tile.height()) /
                                                 tile.width())));
    QPixmap scaled = tile.scaled(QSize(road.width(), tileHeight) * dpr_, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr_);
    // The clip cuts the last tile off at the road's bottom edge.
    p.setClipRect(road);
    for (int y = road.top(); y < road.bottom() + 1; y += tileHeight) {
        p.drawPixmap(road.left(), y, scaled);
    }
    return base_;
}

void StripScene::paint(QPainter& painter, const GameState& state, QSize size, qreal dpr) {
    size_ = size;
    dpr_ = dpr;
    // A new scale changes every sprite's size, so the sprite cache is cleared.
    const double scale = size.width() / static_cast<double>(ui::kSurfaceTwips.width());
    if (scale != scale_) {
        scale_ = scale;
        sprites_.clear();
    }
    // The layers are drawn in order: the road with its cars under the board, the gauges and
    // nitrous over it, and the info plate on top.
    painter.drawPixmap(0, 0, base(state.strip.background));
    paintRoad(painter, state);
    const StripRace& strip = state.strip;
    if (strip.boardShown) {
        paintBoard(painter, state);
    }
    if (state.accessories.extraGauges) {
        paintSportsGauges(painter, strip);
    }
    if (strip.nitrousShown) {
        paintNitrous(painter, strip);
    }
    paintInfoPlate(painter, state);
}

void StripScene::paintRoad(QPainter& p, const GameState& state) {
    const StripRace& s = state.strip;
    p.save();
    // The clip cuts cars and marks off at the road's edges.
    p.setClipRect(px(kRoadTwips));
    // Rubber laid down by the spinning tyres.
    for (const Box& mark : s.tyreMarks) {
        if (mark.visible && mark.height > 0) {
            p.fillRect(onRoad(mark), QColor(12, 12, 12, 150));
        }
    }
    if (s.oilSpill.visible) {
        drawSprite(p, "kuvat/tie/läikkä.png", onRoad(s.oilSpill), QColor(10, 10, 14, 200), true);
    }
    if (s.debris.visible) {
        drawSprite(p, "kuvat/tie/palaset.png", onRoad(s.debris), QColor(120, 120, 120));
    }
    if (s.brokenExhaust.visible) {
        drawSprite(p, "kuvat/tie/putki.png", onRoad(s.brokenExhaust), QColor(150, 150, 156));
    }
    if (s.hare.visible) {
        drawSprite(p, s.hareRunOver ? "kuvat/tie/Jänis2.png" : "kuvat/tie/Jänis1.png",
                   onRoad(s.hare), QColor(150, 110, 70), true);
    }
    // The bodies are always on the strip; their boxes only move.
    const Box player{s.player.left, s.player.top, kBodyWidth, kBodyHeight, true};
    const Box opponent{s.opponent.left, s.opponent.top, kBodyWidth, kBodyHeight, true};
    drawSprite(p, ui::carPictureKey(pictures_, state.car.ownedCar, state.car.body), onRoad(player),
               QColor(30, 90, 200));
    drawSprite(p, s.opponentBody != nullptr ? ui::carPictureFile(*s.opponentBody) : std::string(),
               onRoad(opponent), QColor(200, 40, 30));
    // Stickers are drawn only with a nonzero sticker or logo number, which the picture lookups are
    // given.
    if (s.playerSticker.visible && state.sponsorSticker != 0) {
        drawSprite(p, stickerFile(stickerPicture(state.sponsorSticker)),
                   onRoad(stickerOnBody(s.playerSticker, player, kPlayerStartLeft)),
                   QColor(250, 220, 0), true);
    }
    if (s.opponentSticker.visible && s.opponentLogo != 0) {
        drawSprite(p, stickerFile(opponentLogoPicture(s.opponentLogo)),
                   onRoad(stickerOnBody(s.opponentSticker, opponent, kOpponentStartLeft)),
                   QColor(250, 250, 250), true);
    }
    p.restore();
}

void StripScene::paintBoard(QPainter& p, const GameState& state) {
    const StripRace& s = state.strip;
    const QPoint at = kBoardTwips.topLeft();
    const Adjustments& a = state.adjustments;
    // The face is compact whenever the analogue dial is not shown.
    paintBoardFace(p, !a.analogueGaugeShown);
    for (int i = 0; i < 3; ++i) {
        const Lamp lamp = s.lamps[static_cast<std::size_t>(i)];
        const QRect lampTwips = kLampTwips.translated(at.x() + kLampLefts[i], at.y());
        drawSprite(p, lampFile(lamp), px(lampTwips), lampColour(lamp), true);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (a.digitalGaugeShown) {
        const QRect faceTwips = kDigitalTwips.translated(at);
        drawSprite(p, "kuvat/tie/digitaali.png", px(faceTwips), QColor(8, 10, 8));
        // The width is clamped to 0..2000, the width digitalBarWidth gives at revs 28.
        const int width = std::clamp(s.digitalBar, 0, kDigitalBarFull);
        if (width > 0) {
            const QRect full = px(QRectF(faceTwips.left(), faceTwips.top() + kDigitalBarTop,
                                         kDigitalBarFull, kDigitalBarHeight));
            const QRect bar = px(QRectF(faceTwips.left(), faceTwips.top() + kDigitalBarTop, width,
                                        kDigitalBarHeight));
            // The colours stay with the revs: green low, yellow in the band, red at the limit.
            QLinearGradient g(full.topLeft(), full.topRight());
            g.setColorAt(0, QColor(40, 220, 70));
            g.setColorAt(0.55, QColor(240, 230, 40));
            g.setColorAt(0.8, QColor(255, 140, 20));
            g.setColorAt(1, QColor(240, 30, 20));
            p.fillRect(bar, g);
        }
    }
    if (a.analogueGaugeShown) {
        const QRect face = px(kAnalogueTwips.translated(at));
        drawSprite(p, "kuvat/tie/analogi.png", face, QColor(235, 235, 228), true);
        // The pivot (330, 320) lies on a 700×700 grid over the face, and the ends from needleEnd
        // are on that grid.
        paintNeedle(p, face, QSizeF(700, 700), QPointF(330, 320), s.needle, QColor(220, 20, 20));
        // The wheel is drawn over the dial, except when the revs are constant.
        if (state.accessories.rallyWheel && !a.constantRevs) {
            const QPixmap& wheel = sprite("kuvat/tie/ratti.png", face.size());
            if (!wheel.isNull()) {
                p.drawPixmap(face.topLeft(), wheel);
            }
        }
    }
    p.restore();
}

// Without the analogue dial the board ends under the digital gauge: the face's top and its bottom
// edge are drawn, and the empty recess between them is left out.
void StripScene::paintBoardFace(QPainter& p, bool compact) {
    const QRect full = px(kBoardTwips);
    const QPixmap& face = sprite("kuvat/tie/taulu.png", full.size());
    QRect board = full;
    if (compact) {
        board = px(QRect(kBoardTwips.topLeft(), QSize(kBoardTwips.width(), kCompactBoardHeight)));
    }
    if (face.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 26, 30, 230));
        p.drawRoundedRect(board, 3, 3);
        return;
    }
    if (!compact) {
        p.drawPixmap(full.topLeft(), face);
        return;
    }
    // The source rectangles are in device pixels, so heights in logical pixels are multiplied by
    // the picture's ratio. With ratio 2 and a 12-pixel edge, the last 24 rows of the picture are
    // used.
    const double scale = face.devicePixelRatio();
    // The edge height goes through px so that it rounds like the other boxes.
    const int bottom = px(QRect(0, 0, 1, kBoardBottomEdge)).height();
    const int top = board.height() - bottom;
    p.drawPixmap(QRectF(board.left(), board.top(), board.width(), top), face,
                 QRectF(0, 0, face.width(), top * scale));
    p.drawPixmap(QRectF(board.left(), board.top() + top, board.width(), bottom), face,
                 QRectF(0, face.height() - bottom * scale, face.width(), bottom * scale));
}

void StripScene::paintNeedle(QPainter& p, QRect face, QSizeF units, QPointF from, NeedleEnd to,
                             const QColor& colour) {
    // The face is scaled separately across and down: a 140-pixel face over 700 units gives 0.2, so
    // the pivot (330, 320) lands 66 and 64 pixels from its corner.
    const double sx = face.width() / units.width();
    const double sy = face.height() / units.height();
    const QPointF a(face.left() + from.x() * sx, face.top() + from.y() * sy);
    const QPointF b(face.left() + to.x * sx, face.top() + to.y * sy);
    // The pen and hub grow with the face, to no less than 1.5 and 2 pixels.
    p.setPen(QPen(colour, std::max(1.5, face.width() / 60.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const double hub = std::max(2.0, face.width() / 30.0);
    p.drawEllipse(a, hub, hub);
}

void StripScene::paintSportsGauges(QPainter& p, const StripRace& s) {
    const QRect face = px(kSportsGaugesTwips);
    drawSprite(p, "kuvat/tie/mittaristo.png", face, QColor(20, 22, 26));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // All three extra needles share one 1350×450 face, each with its own pivot.
    const QSizeF units(1350, 450);
    const QColor needle(255, 120, 20);
    paintNeedle(p, face, units, QPointF(240, 280), s.fuelNeedle, needle);
    paintNeedle(p, face, units, QPointF(725, 170), s.oilNeedle, needle);
    paintNeedle(p, face, units, QPointF(1215, 160), s.temperatureNeedle, needle);
    p.restore();
}

void StripScene::paintNitrous(QPainter& p, const StripRace& s) {
    const QRect track = px(kNitrousTwips);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 180, 255, 160), 1));
    p.setBrush(QColor(0, 10, 30, 170));
    p.drawRoundedRect(track.adjusted(-2, -2, 2, 2), 3, 3);
    // The bar's length in twips is what is left of the nitrous, clamped to 0..kNitrousBarFull, so
    // it shortens as burnNitrous drains it.
    const double left = std::clamp(s.nitrousLeft, 0.0, static_cast<double>(kNitrousBarFull));
    const QRect bar =
        px(QRectF(kNitrousTwips.left(), kNitrousTwips.top(), left, kNitrousTwips.height()));
    if (bar.width() > 0) {
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, QColor(120, 200, 255));
        g.setColorAt(0.5, QColor(30, 110, 255));
        g.setColorAt(1, QColor(10, 40, 180));
        p.setPen(QPen(QColor(160, 220, 255, 200), 1));
        p.setBrush(g);
        p.drawRoundedRect(bar, 2, 2);
    }
    p.restore();
}

void StripScene::paintInfoPlate(QPainter& p, const GameState& state) {
    const StripRace& s = state.strip;
    // The key holds everything the plate shows plus the size and ratio, so the plate is redrawn
    // only when one of them changes.
    const QString team = state.teamName.empty() ? QStringLiteral("Oma talli")
                                                : QString::fromStdString(state.teamName);
    const QString key = QStringLiteral("%1|%2|%3|%4|%5x%6|%7")
                            .arg(team)
                            .arg(s.playerHp)
                            .arg(s.opponentHp)
                            .arg(s.currentGear)
                            .arg(size_.width())
                            .arg(size_.height())
                            .arg(dpr_);
    const QRect plate = px(kInfoPlateTwips);
    if (key != plateKey_) {
        plateKey_ = key;
        plate_ = QPixmap(plate.size() * dpr_);
        plate_.setDevicePixelRatio(dpr_);
        plate_.fill(Qt::transparent);
        QPainter q(&plate_);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        const QRect r(QPoint(0, 0), plate.size());
        q.setPen(QPen(QColor(255, 216, 0), std::max(1.0, scale_ * 30)));
        q.setBrush(QColor(12, 14, 18, 215));
        q.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), scale_ * 120, scale_ * 120);
        const auto font = [this](double points, bool bold) {
            QFont f(QStringLiteral("DejaVu Sans"));
            // Sizes are given in points and turned into pixels through twips, 20 to a point: 11
            // points is 220 twips times the scale.
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20 * scale_))));
            f.setBold(bold);
            return f;
        };
        const int pad = static_cast<int>(scale_ * 180);
        const int line = static_cast<int>(scale_ * 330);
        QRect text = r.adjusted(pad, pad, -pad, -pad);
        q.setFont(font(11, true));
        q.setPen(QColor(255, 216, 0));
        // A long team name is cut off with an ellipsis to fit the plate's width.
        q.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   q.fontMetrics().elidedText(team, Qt::ElideRight, text.width()));
        text.setTop(text.top() + line + pad / 3);
        q.setFont(font(9, false));
        const QString rows[] = {QStringLiteral("Teho"), QStringLiteral("Vastustaja"),
                                QStringLiteral("Vaihde")};
        const QString values[] = {QStringLiteral("%1 hv").arg(s.playerHp),
                                  QStringLiteral("%1 hv").arg(s.opponentHp),
                                  QString::number(s.currentGear)};
        // Each row's label and value go in the same text box, one aligned left and one aligned
        // right, so they share a line.
        for (int i = 0; i < 3; ++i) {
            q.setPen(QColor(200, 205, 215));
            q.drawText(text, Qt::AlignLeft | Qt::AlignTop, rows[i]);
            q.setPen(Qt::white);
            q.drawText(text, Qt::AlignRight | Qt::AlignTop, values[i]);
            text.setTop(text.top() + line);
        }
        text.setTop(text.top() + pad / 3);
        q.setPen(QPen(QColor(255, 216, 0, 120), 1));
        q.drawLine(text.left(), text.top() - pad / 6, text.right(), text.top() - pad / 6);
        q.setFont(font(7.5, false));
        q.setPen(QColor(190, 195, 205));
        // One key to a line, so no key is split from what it does.
        const QString help =
            QStringLiteral("Välilyönti = lähtö, Nuoli ylös = kaasu, Ctrl = ilokaasu");
        q.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                   QString(help).replace(QStringLiteral(", "), QStringLiteral(",\n")));
    }
    p.drawPixmap(plate.topLeft(), plate_);
}

}  // namespace vimmari
