#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <string>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/pictures.h"

class QPainter;

namespace vimmari {

// Where the painted parts of the strip screen stand, in twips of the 12000 × 9000 surface.
inline constexpr QRect kRoadTwips(4800, 0, 2400, 9000);
inline constexpr QRect kBoardTwips(600, 1200, 3600, 4200);
inline constexpr QRect kSportsGaugesTwips(600, 5600, 2700, 900);
inline constexpr QRect kNitrousTwips(600, 6700, 900, 180);
inline constexpr QRect kInfoPlateTwips(9150, 2250, 2600, 2500);

// The whole race scene of the strip screen, painted in one go: backdrop, road and everything on
// it, the light and gauge board, the sports gauges, the nitrous bar and the info plate. The
// backdrop with the road is composed once a size and background, and every picture is scaled
// once a size, so a repaint is a few blits and a handful of lines.
class StripScene {
public:
    explicit StripScene(ui::Pictures& pictures) : pictures_(pictures) {}

    // Paints the scene on a widget of `size` logical pixels (device pixel ratio `dpr`).
    void paint(QPainter& painter, const GameState& state, QSize size, qreal dpr);

    // Lets go of every picture made at the window's size; the next paint makes them again. A
    // hidden race screen holds none.
    void releasePictures() {
        base_ = QPixmap();
        baseKey_.clear();
        sprites_.clear();
        plate_ = QPixmap();
        plateKey_.clear();
    }

private:
    // Twips of the surface to logical pixels; edges are rounded so neighbours stay flush.
    QRect px(QRectF twips) const;
    QRect onRoad(const Box& box) const;
    // A picture scaled to a pixel size; null when the file is missing.
    const QPixmap& sprite(const std::string& file, QSize size);
    void drawSprite(QPainter& p, const std::string& file, QRect target, const QColor& fallback,
                    bool round = false);

    const QPixmap& base(int background);
    void paintRoad(QPainter& p, const GameState& state);
    void paintBoard(QPainter& p, const GameState& state);
    void paintBoardFace(QPainter& p, bool compact);
    void paintNeedle(QPainter& p, QRect face, QSizeF units, QPointF from, NeedleEnd to,
                     const QColor& colour);
    void paintSportsGauges(QPainter& p, const StripRace& strip);
    void paintNitrous(QPainter& p, const StripRace& strip);
    void paintInfoPlate(QPainter& p, const GameState& state);

    ui::Pictures& pictures_;
    double scale_ = 0;
    QSize size_;
    qreal dpr_ = 1;

    QPixmap base_;
    QString baseKey_;
    QHash<QString, QPixmap> sprites_;
    QPixmap plate_;
    QString plateKey_;
};

}  // namespace vimmari
