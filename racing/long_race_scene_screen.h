#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
#include <string>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/pictures.h"

class QPainter;

namespace vimmari {

// Where the painted parts of the long-race screen stand, in twips of the 12000 × 9000 surface.
// The road's picture is wider than the lanes: its verges scroll with it. A body at Left 0 stands
// at the lanes' left edge.
inline constexpr QRect kLongRoadTwips(3600, 0, 4800, 9000);
inline constexpr int kLanesLeft = 4800;
// The dashboard on the left: the start lamps in their housing, then the figures.
inline constexpr QRect kDashboardTwips(300, 200, 3000, 8600);
inline constexpr QRect kLampHousingTwips(450, 350, 2700, 1000);
inline constexpr QRect kLongNitrousTwips(450, 6100, 2700, 220);
// The distance's box and the five figures' boxes (rows from these tops), painted on the plate.
inline constexpr QRect kMatkaTwips(450, 1860, 2700, 900);
inline constexpr std::array<int, 5> kFigureTops = {2950, 3400, 3950, 4400, 4950};
inline constexpr int kFigureBoxLeft = 2150;
inline constexpr int kFigureBoxWidth = 1000;
inline constexpr int kFigureHeight = 400;
// The advertising board on the right verge: its Left and size; its Top is the race's.
inline constexpr QRect kBoardTwips(8750, 0, 2500, 1400);

// The long race's scene, painted in one go: the backdrop with the dashboard's plate, the road's
// frame, the board going by, both bodies with their stickers, the lamps and the nitrous bar. The
// backdrop is composed once a size, and every picture is scaled once a size, so a repaint is a few
// blits.
class LongRaceScene {
public:
    explicit LongRaceScene(ui::Pictures& pictures) : pictures_(pictures) {}

    // Paints the scene on a widget of `size` logical pixels (device pixel ratio `dpr`).
    void paint(QPainter& painter, const GameState& state, QSize size, qreal dpr);

    // Lets go of every picture made at the window's size; the next paint makes them again. A
    // hidden race screen holds none.
    void releasePictures() {
        base_ = QPixmap();
        baseKey_.clear();
        sprites_.clear();
    }

private:
    // Twips of the surface to logical pixels; edges are rounded so neighbours stay flush.
    QRect px(QRectF twips) const;
    // A picture scaled to a pixel size; null when the file is missing.
    const QPixmap& sprite(const std::string& file, QSize size);

    const QPixmap& base();
    void paintBoard(QPainter& p, const LongRace& race);
    const QPixmap& boardFace(int ad, QSize size);
    void paintBody(QPainter& p, const std::string& picture, const LongRaceBody& body,
                   const Box& sticker, const std::string& stickerFile, const QColor& fallback);
    void paintLamps(QPainter& p, const LongRace& race);
    void paintNitrous(QPainter& p, const LongRace& race);

    ui::Pictures& pictures_;
    double scale_ = 0;
    QSize size_;
    qreal dpr_ = 1;

    QPixmap base_;
    QString baseKey_;
    QHash<QString, QPixmap> sprites_;
};

}  // namespace vimmari
