// The intro's slides, anim/alku*.jpg and anim/kuva*.jpg, 960x720: each caption of the show gets a
// picture made of the game's own art (its cars, parts, trophies, strip, gauges and world map), so
// that the show looks like the game it opens.

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <utility>

#include "tools/make_assets/pictures_intro_art.h"

namespace make_assets::pictures::intro {

namespace {

// Paints the intro's 960×720 slides from the game's pictures, fetched through `Art`, and saves
// each one as a JPEG in `anim`. `makeSlides` pairs each file name with a function that builds its
// picture. Each of those functions hands a drawing lambda to `slide`, which sets up a dark canvas,
// runs the lambda and then calls `finish` with that slide's seed. The scenes are built from small
// helpers: backdrops, car placers, streaks, readouts, tags, shelves, confetti, spotlights and
// flames. Every random placement comes from an `Rng` built from a constant seed written in the
// code, most often the slide's own seed.
constexpr double kW = kSlideWidth;
constexpr double kH = kSlideHeight;

// Cars by their pictures: a muscle car, a Japanese coupe, a Ferrari, a Viper, a Mustang, a
// Challenger, a GTO, a Firebird, a funny car, a top fuel car, a hot rod.
constexpr const char* kMuscle = "Picture25";
constexpr const char* kFerrari = "Picture29";
constexpr const char* kViper = "Picture31";
constexpr const char* kFirebird = "Picture24";
constexpr const char* kChallenger = "Picture66";
constexpr const char* kGto = "Picture56";
constexpr const char* kFunny = "Picture32";
constexpr const char* kTopFuel = "Picture70";
constexpr const char* kHotRod = "Picture16";
constexpr const char* kPorsche = "Picture28";
constexpr const char* kVan = "Picture13";

// A slide: what `draw` paints on a dark canvas, finished with the edges and grain of `seed`.
QImage slide(std::uint64_t seed, const std::function<void(QPainter&)>& draw) {
    // The canvas starts as an opaque near-black fill, so anything `draw` leaves uncovered stays
    // dark instead of transparent.
    QImage image = newOpaque(kSlideWidth, kSlideHeight, QColor(8, 10, 24));
    {
        // The painter lives in its own block, so it is destroyed, and painting ends, before
        // `finish` works on the finished pixels.
        QPainter p(&image);
        prepare(p);
        draw(p);
    }
    finish(image, seed);
    return image;
}

void gradient(QPainter& p, const QColor& top, const QColor& bottom) {
    // The gradient runs vertically over the full slide height, so `top` is the colour at y = 0 and
    // `bottom` the colour at y = 720.
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

// A background picture of the game, dimmed so that what stands on it comes forward.
void backdrop(QPainter& p, const Art& art, const QString& file, int dim) {
    cover(p, art.file(file), QRectF(0, 0, kW, kH));
    // A black overlay with alpha `dim` darkens the cover image evenly. For example, dim 120 lays
    // black at about 47% opacity over it.
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 0, 0, dim));
}

// The strip from above, lengthwise down the picture, as the race screen shows it.
void stripFromAbove(QPainter& p, const Art& art) {
    const QImage strip = art.file(QStringLiteral("kuvat/tie.jpg"));
    cover(p, strip, QRectF(0, 0, kW, kH));
}

// A car driving to the right, turned from the sprite that points down.
void carRight(QPainter& p, const Art& art, const char* picture, const QPointF& at, double length,
              double shadow = 10) {
    // The scale handed to `art.car` is the wanted length over 256, times 1.2. A 620 px car asks
    // for 620 / 256 × 1.2 ≈ 2.91.
    const QImage car = art.car(picture, length / 256.0 * 1.2);
    // A fixed -90° turn, with half the length, goes to `put`, so callers only choose the centre
    // point and the size.
    put(p, car, at, length / 2.0, -90, shadow);
}

void carDown(QPainter& p, const Art& art, const char* picture, const QPointF& at, double length,
             double degrees = 0, double shadow = 10) {
    // The scale is worked out as in `carRight`, but the caller picks the angle. At 0° the car
    // keeps the sprite's downward heading.
    const QImage car = art.car(picture, length / 256.0 * 1.2);
    put(p, car, at, length / 2.0, degrees, shadow);
}

// Motion: streaks across the picture in the colour.
void streaks(QPainter& p, const QRectF& area, std::uint64_t seed, int count, const QColor& colour,
             double degrees) {
    // A fresh `Rng` per call means that the same seed repeats the same streak pattern, whatever
    // else the slide drew before.
    Rng rng(seed);
    drawSpeedStreaks(p, area, rng, count, colour, degrees);
}

// A big figure in the game's digital red, on a dark plate.
void readout(QPainter& p, const QRectF& box, const QString& text) {
    // Pen, brush and font changes stay inside this save/restore pair, so the caller's painter
    // state is unchanged afterwards.
    p.save();
    p.setPen(QPen(QColor(140, 150, 170), 3));
    p.setBrush(QColor(10, 10, 14, 235));
    p.drawRoundedRect(box, 10, 10);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setBold(true);
    // The digits fill 62% of the plate's height: a 150 px box gives 93 px glyphs, and a 110 px box
    // gives 68 px.
    font.setPixelSize(static_cast<int>(box.height() * 0.62));
    const QPainterPath path = textPath(text, font, box);
    // The red glow is painted before the text path, so the figure sits sharp on top of its own
    // halo.
    glow(p, box.center(), box.width() * 0.45, QColor(255, 40, 20, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 56, 36));
    p.drawPath(path);
    p.restore();
}

// A tag with a price or a figure, tied on with a string.
void tag(QPainter& p, const QPointF& at, const QString& text) {
    p.save();
    // The 140 × 44 tag is centred on `at`, so callers position it by its middle.
    const QRectF box(at.x() - 70, at.y() - 22, 140, 44);
    p.setPen(QPen(QColor(60, 40, 10), 2));
    p.setBrush(QColor(255, 226, 80));
    p.drawRoundedRect(box, 8, 8);
    p.setFont(gameFont(22));
    p.setPen(QColor(30, 20, 0));
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// A shelf board with a chrome edge.
void shelf(QPainter& p, double y, double left, double right) {
    // The wood shades down the board's 26 px height.
    QLinearGradient g(0, y, 0, y + 26);
    g.setColorAt(0, QColor(150, 96, 52));
    g.setColorAt(1, QColor(70, 38, 16));
    p.fillRect(QRectF(left, y, right - left, 26), g);
    // A 3 px translucent highlight along the top acts as the chrome edge. The 14 px dark band
    // under the board is its shadow.
    p.fillRect(QRectF(left, y, right - left, 3), QColor(255, 220, 170, 120));
    p.fillRect(QRectF(left, y + 26, right - left, 14), QColor(0, 0, 0, 90));
}

// Falling confetti in the game's bright colours.
void confetti(QPainter& p, std::uint64_t seed, int count) {
    Rng rng(seed);
    const QColor colours[] = {QColor(255, 220, 40), QColor(255, 60, 60), QColor(60, 160, 255),
                              QColor(60, 220, 110), QColor(255, 255, 255)};
    p.save();
    p.setPen(Qt::NoPen);
    // Each piece pulls four values from `rng` in a fixed order: x, y, angle and colour. Changing
    // that order changes every later piece.
    for (int i = 0; i < count; ++i) {
        // The inner save/restore undoes this piece's translate and rotate, so each rectangle is
        // placed from the slide's origin.
        p.save();
        p.translate(rng.range(0, kW), rng.range(0, kH));
        p.rotate(rng.range(0, 180));
        // `below(5)` indexes the five-colour array. The alpha of 200 lets pieces overlap visibly.
        p.setBrush(withAlpha(colours[rng.below(5)], 200));
        p.drawRect(QRectF(-5, -2.5, 10, 5));
        p.restore();
    }
    p.restore();
}

// A spotlight cone from above onto the floor at `at`.
void spotlight(QPainter& p, const QPointF& at, double width) {
    p.save();
    // The gradient spans from y = 0 down to the floor point, so the cone fades from alpha 90 at
    // the top to 10 where it meets the floor.
    QLinearGradient g(0, 0, 0, at.y());
    g.setColorAt(0, QColor(255, 250, 220, 90));
    g.setColorAt(1, QColor(255, 250, 220, 10));
    QPolygonF cone;
    // The cone is a trapezoid: 40 px wide at the top edge, widening to `width` at `at.y()`. With
    // width 520 it spans ±260 px at the floor.
    cone << QPointF(at.x() - 20, 0) << QPointF(at.x() + 20, 0)
         << QPointF(at.x() + width / 2, at.y()) << QPointF(at.x() - width / 2, at.y());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(cone);
    p.restore();
    // The floor glow is drawn after the restore, with 55% of the cone width as its size, so it
    // lands on top of the cone's foot.
    glow(p, at, width * 0.55, QColor(255, 250, 220, 70));
}

// Flames from a point, blowing towards `degrees`.
void flames(QPainter& p, const QPointF& at, double length, double degrees, std::uint64_t seed) {
    Rng rng(seed);
    p.save();
    // After the translate and rotate, local +x points towards `degrees`. With Qt's clockwise
    // angles, 180 blows left, 20 right and slightly down, 160 left and slightly down.
    p.translate(at);
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    // The count of nine tongues is fixed. Each takes five draws from `rng`, so the seed alone
    // fixes the whole flame.
    for (int i = 0; i < 9; ++i) {
        // Each tongue is 60–100% of `length` long and 12–22% of it wide. Its centre is shifted
        // sideways by up to half its width.
        const double l = length * rng.range(0.6, 1.0);
        const double w = length * rng.range(0.12, 0.22);
        const double off = rng.range(-w, w) * 0.5;
        QPainterPath tongue;
        tongue.moveTo(0, off - w / 2);
        // The two cubics run out to the tip at (l, off) and back, and their random control offsets
        // make each edge ripple differently.
        tongue.cubicTo(l * 0.4, off - w, l * 0.7, off + rng.range(-w, w), l, off);
        tongue.cubicTo(l * 0.7, off + rng.range(-w, w), l * 0.4, off + w, 0, off + w / 2);
        QLinearGradient g(0, 0, l, 0);
        g.setColorAt(0, QColor(255, 255, 220, 230));
        g.setColorAt(0.3, QColor(255, 200, 40, 210));
        g.setColorAt(0.7, QColor(255, 80, 10, 160));
        // The last stop has alpha 0, so every tongue fades out to its tip instead of ending in a
        // hard edge.
        g.setColorAt(1, QColor(200, 20, 0, 0));
        p.setBrush(g);
        p.drawPath(tongue);
    }
    p.restore();
}

// ---- the slides ---------------------------------------------------------------------------------

QImage startLine(const Art& art) {  // Lähtöviivalla
    return slide(1001, [&](QPainter& p) {
        stripFromAbove(p, art);
        // The start line across both lanes, the cars' noses just behind it.
        drawChecker(p, QRectF(0, 470, kW, 24), 12, QColor(240, 240, 240), QColor(20, 20, 20));
        carDown(p, art, kMuscle, QPointF(kW * 0.33, 330), 560);
        carDown(p, art, kChallenger, QPointF(kW * 0.67, 330), 560);
        smoke(p, QRectF(120, 40, kW - 240, 160), 16, 11, 70);
        // The start lights between the lanes.
        const QImage red = art.file(QStringLiteral("kuvat/tie/punanen.png"));
        const QImage off = art.file(QStringLiteral("kuvat/tie/musta.png"));
        // The dark lamp is drawn before the red one, lower down, so the pair reads as a light tree
        // with one lamp lit.
        put(p, off, QPointF(kW / 2, 560), 70, 0, 4);
        put(p, red, QPointF(kW / 2, 630), 70, 0, 4);
    });
}

QImage reaction(const Art& art) {  // Reaktioaika 0,5 sek
    return slide(1002, [&](QPainter& p) {
        gradient(p, QColor(6, 8, 26), QColor(24, 12, 40));
        streaks(p, QRectF(0, 0, kW, kH), 12, 40, QColor(120, 160, 255, 40), -12);
        // The start light tree: a pole with its lamps, the green one lit.
        p.fillRect(QRectF(kW * 0.3 - 10, 60, 20, 640), chromeGradient(0, 1));
        p.setBrush(QColor(30, 30, 36));
        p.setPen(QPen(QColor(160, 170, 190), 3));
        p.drawRoundedRect(QRectF(kW * 0.3 - 80, 70, 160, 560), 18, 18);
        const QImage red = art.file(QStringLiteral("kuvat/tie/punanen.png"));
        const QImage green = art.file(QStringLiteral("kuvat/tie/vihree.png"));
        const QImage off = art.file(QStringLiteral("kuvat/tie/musta.png"));
        put(p, off, QPointF(kW * 0.3, 150), 120);
        put(p, off, QPointF(kW * 0.3, 290), 120);
        // The red lamp is painted over the dark one at the same point, so that slot shows lit. The
        // other dark slots stay unlit.
        put(p, red, QPointF(kW * 0.3, 290), 120);
        put(p, off, QPointF(kW * 0.3, 430), 120);
        // The green glow comes before the green lamp, so the lamp sits on its own light.
        glow(p, QPointF(kW * 0.3, 560), 170, QColor(60, 255, 90, 110));
        put(p, green, QPointF(kW * 0.3, 560), 120);
        readout(p, QRectF(kW * 0.52, 260, 380, 150), QStringLiteral("0,500"));
    });
}

QImage quarterMile(const Art& art) {  // Varttimaili 9 sek
    return slide(1003, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tietausta_6.jpg"), 90);
        streaks(p, QRectF(0, 300, kW, 420), 13, 60, QColor(255, 255, 255, 70), 0);
        carRight(p, art, kViper, QPointF(kW * 0.42, 520), 620, 14);
        put(p, art.file(QStringLiteral("kuvat/tie/taulu.png")), QPointF(kW * 0.78, 200), 300, 0, 8);
        readout(p, QRectF(kW * 0.58, 60, 340, 120), QStringLiteral("9,02 s"));
    });
}

QImage buyCars(const Art& art) {  // Osta autoja
    return slide(1004, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/asfaltti.jpg"), 40);
        const char* cars[] = {"Picture1", kPorsche, kFirebird, kVan, "Picture5", kGto};
        const char* prices[] = {"4 000 mk",  "80 000 mk", "40 000 mk",
                                "15 000 mk", "9 500 mk",  "40 000 mk"};
        for (int i = 0; i < 6; ++i) {
            // There are three columns and two rows: `i % 3` gives the column and `i / 3` the row.
            // For example, i = 4 lands at (480, 520).
            const QPointF at(140 + (i % 3) * 340, 190 + (i / 3) * 330);
            carDown(p, art, cars[i], at, 380, -18);
            // The tag sits 30 px right of and 120 px below each car's centre, so it hangs off the
            // car's lower side.
            tag(p, at + QPointF(30, 120), QString::fromUtf8(prices[i]));
        }
    });
}

// Parts on the parts shop's background.
QImage partsLayout(const Art& art, const QStringList& parts, std::uint64_t seed,
                   const QString& background) {
    return slide(seed, [&](QPainter& p) {
        backdrop(p, art, background, 110);
        // This `Rng` is seeded with the slide's own seed, so the tilts repeat for the same list
        // and seed.
        Rng rng(seed);
        const int n = static_cast<int>(parts.size());
        // Columns grow with the count: up to 4 parts use 2 columns, up to 6 use 3, and more use 4.
        // Rows round up. Twelve parts give 4 × 3 cells of 240 × 240, and three parts give 2 × 2
        // cells of 480 × 360.
        const int columns = n <= 4 ? 2 : (n <= 6 ? 3 : 4);
        // An empty list gives 0 rows, and the loop below then draws nothing.
        const int rows = (n + columns - 1) / columns;
        const double cw = kW / columns;
        const double ch = kH / rows;
        for (int i = 0; i < n; ++i) {
            // Each part is centred in its cell, filled row by row from the top left.
            const QPointF at(cw * (i % columns + 0.5), ch * (i / columns + 0.5));
            glow(p, at, std::min(cw, ch) * 0.5, QColor(120, 180, 255, 50));
            // The part's size is 90% of the cell's smaller side, and its tilt lies between −12°
            // and +12°.
            put(p, art.part(parts[i]), at, std::min(cw, ch) * 0.9, rng.range(-12, 12), 6);
        }
    });
}

QImage machineEngine(const Art& art) {  // Työstä moottori
    return slide(1007, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/konehuone.jpg"), 80);
        put(p, art.part(QStringLiteral("moottori")), QPointF(kW * 0.42, kH * 0.55), 560, -6, 10);
        put(p, art.part(QStringLiteral("kansi")), QPointF(kW * 0.78, kH * 0.3), 280, 14, 8);
        // Sparks off the tool.
        Rng rng(1007);
        p.setPen(Qt::NoPen);
        const QPointF tool(kW * 0.62, kH * 0.42);
        for (int i = 0; i < 90; ++i) {
            // The angles from −2.6 to −0.4 rad all have negative sines, so in y-down coordinates
            // the sparks start out upward and to both sides of the tool.
            const double a = rng.range(-2.6, -0.4);
            const double r = rng.range(10, 170);
            // The r² / 500 term pulls far sparks down like falling embers. At r = 170 it drops the
            // spark about 58 px.
            const QPointF s = tool + QPointF(std::cos(a) * r, std::sin(a) * r + r * r / 500);
            // `below(55)` varies the green from 200 to 254, so the sparks run from orange to
            // yellow.
            p.setBrush(QColor(255, 200 + rng.below(55), 80, 220));
            p.drawEllipse(s, 2.2, 2.2);
        }
        // The tool's glow is painted last, so it covers the inner ends of the spark spray.
        glow(p, tool, 60, QColor(255, 230, 150, 180));
    });
}

QImage adjustChassis(const Art& art) {  // Säädätä alusta
    return slide(1008, [&](QPainter& p) {
        backdrop(p, art, QString::fromUtf8("kuvat/säädöt.jpg"), 100);
        const QImage body = art.file(QString::fromUtf8("kuvat/säätö/kori_keula_alas.png"));
        const QImage wheels = art.file(QString::fromUtf8("kuvat/säätö/alusta_alu.png"));
        // The wheels go down before the body, at the same point and size, so the body sits over
        // its own chassis.
        put(p, wheels, QPointF(kW / 2, kH * 0.45), 820);
        put(p, body, QPointF(kW / 2, kH * 0.45), 820, 0, 8);
        // The three gauges sit on one line at 80% height, spread at 20%, 50% and 80% across.
        put(p, art.file(QString::fromUtf8("kuvat/säätö/paine2.png")), QPointF(kW * 0.2, kH * 0.8),
            200, 0, 6);
        put(p, art.file(QString::fromUtf8("kuvat/säätö/jakaja.png")), QPointF(kW * 0.5, kH * 0.8),
            180, 0, 6);
        put(p, art.file(QString::fromUtf8("kuvat/säätö/paine3.png")), QPointF(kW * 0.8, kH * 0.8),
            200, 0, 6);
    });
}

// A winner: a car, a trophy and confetti over the checkered flag.
QImage winner(const Art& art, const char* car, const char* trophy, std::uint64_t seed,
              double carDegrees = -20) {
    return slide(seed, [&](QPainter& p) {
        // The checkered flag is dimmed at alpha 120, so the car and trophy stand out against it.
        backdrop(p, art, QStringLiteral("kuvat/ruutulippu.jpg"), 120);
        glow(p, QPointF(kW * 0.7, kH * 0.45), 300, QColor(255, 220, 120, 120));
        carDown(p, art, car, QPointF(kW * 0.3, kH * 0.52), 680, carDegrees, 14);
        put(p, art.trophy(trophy, 3.2), QPointF(kW * 0.72, kH * 0.5), 300, 0, 10);
        // The confetti reuses the slide's seed, so the two winner slides, seeded 1009 and 1021,
        // get different falls.
        confetti(p, seed, 160);
    });
}

QImage driving(const Art& art) {  // Tunne ajonautinto
    return slide(1010, [&](QPainter& p) {
        stripFromAbove(p, art);
        // The streaks are set at 90°, along the strip's length, to match a car driving down the
        // picture.
        streaks(p, QRectF(0, 0, kW, kH), 1010, 90, QColor(255, 255, 255, 80), 90);
        carDown(p, art, kFerrari, QPointF(kW * 0.45, kH * 0.5), 760, 8, 16);
    });
}

QImage classRaces(const Art& art) {  // Voita osakilpailuja
    return slide(1012, [&](QPainter& p) {
        gradient(p, QColor(10, 30, 70), QColor(4, 10, 30));
        put(p, art.file(QStringLiteral("kuvat/cup/kaavio.png")), QPointF(kW / 2, kH * 0.42), 900);
        shelf(p, kH * 0.86, 60, kW - 60);
        const char* trophies[] = {"Pikkupokaali", "Historicpokaali", "Takapokaali", "Etupokaali",
                                  "Tunepokaali"};
        for (int i = 0; i < 5; ++i) {
            // The five trophies sit 170 px apart, from x 140 to 820, and stand 78 px above the
            // shelf's top at y ≈ 619.
            put(p, art.trophy(trophies[i], 1.8), QPointF(140 + i * 170, kH * 0.86 - 78), 120, 0, 5);
        }
    });
}

QImage lighterBody(const Art& art) {  // Kevennä koria
    return slide(1013, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tallitausta.jpg"), 90);
        put(p, art.part(QStringLiteral("alusta")), QPointF(kW * 0.32, kH * 0.55), 480, -10, 8);
        carDown(p, art, kHotRod, QPointF(kW * 0.72, kH * 0.5), 620, 14, 14);
        readout(p, QRectF(60, 50, 330, 110), QStringLiteral("-250 kg"));
    });
}

QImage winCars(const Art& art) {  // Voita autoja
    return slide(1014, [&](QPainter& p) {
        gradient(p, QColor(40, 8, 30), QColor(8, 4, 20));
        spotlight(p, QPointF(kW / 2, kH * 0.62), 520);
        // At −90° the car lies across the spotlight, under the ribbon drawn next.
        carDown(p, art, kPorsche, QPointF(kW / 2, kH * 0.55), 700, -90, 12);
        // A ribbon round the car with a bow on the roof.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 20, 40, 230));
        // The ribbon is a vertical band 32 px wide, centred on the car, from 36% to 74% of the
        // height.
        p.drawRect(QRectF(kW / 2 - 16, kH * 0.36, 32, kH * 0.38));
        QPainterPath bow;
        bow.moveTo(kW / 2, kH * 0.5);
        // Both loops start and end at the same centre point, with control points to one side, so
        // together they form a two-lobed bow.
        bow.cubicTo(kW / 2 - 120, kH * 0.34, kW / 2 - 130, kH * 0.62, kW / 2, kH * 0.5);
        bow.cubicTo(kW / 2 + 120, kH * 0.34, kW / 2 + 130, kH * 0.62, kW / 2, kH * 0.5);
        p.setBrush(QColor(255, 40, 60));
        p.setPen(QPen(QColor(120, 0, 10), 3));
        p.drawPath(bow);
        p.setPen(Qt::NoPen);
        // The pen is cleared again so the confetti pieces have no outline.
        confetti(p, 1014, 120);
    });
}

QImage tuneToTheEnd(const Art& art) {  // Viritä loppuun
    return slide(1015, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tekniikka.jpg"), 120);
        carDown(p, art, kGto, QPointF(kW * 0.3, kH * 0.5), 660, -12, 14);
        put(p, art.part(QStringLiteral("turbo")), QPointF(kW * 0.68, kH * 0.3), 260, 8, 8);
        put(p, art.part(QStringLiteral("kaasari")), QPointF(kW * 0.82, kH * 0.62), 230, -8, 8);
        put(p, art.part(QStringLiteral("nokka")), QPointF(kW * 0.6, kH * 0.75), 250, 20, 8);
    });
}

QImage feelThePower(const Art& art) {  // Tunne voima: a burnout
    return slide(1016, [&](QPainter& p) {
        stripFromAbove(p, art);
        // Black rubber on the strip behind the rear wheels.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 10, 10, 150));
        // The two rubber marks lie at x ≈ 402–436 and 524–558, straddling the car's centre line at
        // x 480, from the top edge down to 40% of the height.
        p.drawRect(QRectF(kW * 0.5 - 78, 0, 34, kH * 0.4));
        p.drawRect(QRectF(kW * 0.5 + 44, 0, 34, kH * 0.4));
        // The smoke is drawn twice, with the car in between. The first cloud lies behind the car
        // and the second drifts across it.
        smoke(p, QRectF(kW * 0.15, -60, kW * 0.7, kH * 0.45), 40, 1016, 140);
        carDown(p, art, kMuscle, QPointF(kW * 0.5, kH * 0.6), 700, 0, 14);
        smoke(p, QRectF(kW * 0.05, kH * 0.18, kW * 0.9, kH * 0.2), 18, 1116, 110);
    });
}

QImage winParts(const Art& art) {  // Voita tekniikkaa
    return slide(1017, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tekniikka.jpg"), 110);
        glow(p, QPointF(kW / 2, kH / 2), 320, QColor(255, 230, 120, 90));
        put(p, art.part(QStringLiteral("tarvike")), QPointF(kW * 0.5, kH * 0.58), 380, 0, 10);
        put(p, art.part(QStringLiteral("cooler")), QPointF(kW * 0.2, kH * 0.35), 240, -14, 8);
        put(p, art.part(QStringLiteral("pakosarja")), QPointF(kW * 0.8, kH * 0.35), 240, 14, 8);
        confetti(p, 1017, 90);
    });
}

QImage winMachining(const Art& art) {  // Voita työstöjä
    return slide(1018, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/konehuone.jpg"), 110);
        put(p, art.part(QStringLiteral("kansi")), QPointF(kW * 0.32, kH * 0.5), 420, -8, 10);
        put(p, art.trophy("Tunepokaali", 3.0), QPointF(kW * 0.72, kH * 0.5), 260, 0, 10);
        confetti(p, 1018, 90);
    });
}

QImage newCars(const Art& art) {  // Koe uudet autot: a showroom
    return slide(1019, [&](QPainter& p) {
        gradient(p, QColor(20, 22, 34), QColor(60, 64, 80));
        // A polished floor.
        QLinearGradient floor(0, kH * 0.45, 0, kH);
        floor.setColorAt(0, QColor(70, 74, 90));
        floor.setColorAt(1, QColor(160, 166, 180));
        p.fillRect(QRectF(0, kH * 0.45, kW, kH * 0.55), floor);
        const char* cars[] = {kFerrari, kViper, kPorsche};
        for (int i = 0; i < 3; ++i) {
            const QPointF at(kW * (0.2 + 0.3 * i), kH * 0.6);
            spotlight(p, at, 300);
            // The tilts (i − 1) × −24 give 24°, 0° and −24°, fanning the three cars out from the
            // middle one.
            carDown(p, art, cars[i], at, 480, (i - 1) * -24.0, 12);
        }
    });
}

QImage acceleration(const Art& art) {  // Tunne kiihtyvyys
    return slide(1020, [&](QPainter& p) {
        gradient(p, QColor(10, 10, 20), QColor(30, 10, 10));
        streaks(p, QRectF(0, 0, kW, kH), 1020, 140, QColor(255, 140, 80, 70), 0);
        put(p, art.file(QStringLiteral("kuvat/tie/analogi.png")), QPointF(kW * 0.3, kH * 0.48), 420,
            0, 10);
        put(p, art.file(QStringLiteral("kuvat/tie/mittaristo.png")), QPointF(kW * 0.72, kH * 0.5),
            420, 0, 10);
    });
}

QImage americanCars(const Art& art) {  // Koe Jenkkiautot
    return slide(1022, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/asfaltti.jpg"), 60);
        p.save();
        // The opacity change is kept inside the save/restore pair, so only the flag band across
        // the top 40% is translucent.
        p.setOpacity(0.55);
        cover(p, art.file(QStringLiteral("kuvat/liput/USA.png")), QRectF(0, 0, kW, kH * 0.4));
        p.restore();
        const char* cars[] = {kMuscle, kChallenger, kGto, kFirebird};
        for (int i = 0; i < 4; ++i) {
            // The cars are spaced 24% of the width apart, from x ≈ 134 to 826.
            carDown(p, art, cars[i], QPointF(kW * (0.14 + 0.24 * i), kH * 0.6), 560, 0, 12);
        }
    });
}

QImage accessories(const Art& art) {  // Tunne lisälaitteet
    return slide(1024, [&](QPainter& p) {
        gradient(p, QColor(30, 20, 14), QColor(8, 6, 4));
        put(p, art.file(QStringLiteral("kuvat/tie/ratti.png")), QPointF(kW * 0.32, kH * 0.5), 440,
            0, 10);
        put(p, art.file(QStringLiteral("kuvat/tie/nopat.png")), QPointF(kW * 0.75, kH * 0.28), 220,
            0, 8);
        put(p, art.file(QStringLiteral("kuvat/tie/mittaristo.png")), QPointF(kW * 0.72, kH * 0.72),
            360, 0, 8);
    });
}

QImage theBestWin(const Art& art) {  // Parhaat menestyvät: the podium
    return slide(1025, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tietausta_5.jpg"), 120);
        const struct {
            double x, height;
            const char* trophy;
            const char* place;
        } steps[] = {{0.5, 220, "smpokaali", "1"},
                     {0.24, 150, "cuppokaali", "2"},
                     {0.76, 110, "tpokaali", "3"}};
        for (const auto& s : steps) {
            const QRectF block(kW * s.x - 120, kH - 40 - s.height, 240, s.height);
            p.setPen(QPen(QColor(30, 30, 40), 3));
            p.setBrush(chromeGradient(block.top(), block.bottom()));
            p.drawRect(block);
            // The place number is drawn in gold over the chrome block, sized from the block's
            // rectangle.
            title(p, QString::fromUtf8(s.place), block, 90,
                  QBrush(goldGradient(block.top(), block.bottom())));
            glow(p, QPointF(kW * s.x, block.top() - 100), 140, QColor(255, 230, 150, 90));
            // The trophy sits 110 px above the block's top, with its glow 10 px lower behind it.
            put(p, art.trophy(s.trophy, 2.6), QPointF(kW * s.x, block.top() - 110), 170, 0, 6);
        }
        confetti(p, 1025, 140);
    });
}

QImage workHours(const Art& art) {  // Satoja työtunteja: the garage at night
    return slide(1026, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tallitausta.jpg"), 130);
        spotlight(p, QPointF(kW * 0.45, kH * 0.62), 480);
        // At −75° the car sits almost across the spotlight's pool of light.
        carDown(p, art, kHotRod, QPointF(kW * 0.45, kH * 0.55), 640, -75, 12);
        put(p, art.part(QStringLiteral("vaihteisto")), QPointF(kW * 0.85, kH * 0.75), 220, 10, 8);
        put(p, art.part(QStringLiteral("renkaat")), QPointF(kW * 0.12, kH * 0.78), 200, 0, 8);
    });
}

QImage aroundTheWorld(const Art& art) {  // Kierrä maailmaa
    return slide(1027, [&](QPainter& p) {
        cover(p, art.file(QStringLiteral("kuvat/maailma.jpg")), QRectF(0, 0, kW, kH));
        const struct {
            const char* flag;
            double x, y;
        } flags[] = {{"USA", 0.2, 0.3},      {"Kanada", 0.18, 0.12}, {"Englanti", 0.46, 0.2},
                     {"Ranska", 0.47, 0.36}, {"Saksa", 0.56, 0.24},  {"Venäjä", 0.72, 0.16}};
        for (const auto& f : flags) {
            // Each flag's file path is built from its name. `fromUtf8` keeps the non-ASCII letters
            // in names such as Venäjä intact.
            put(p,
                art.file(QStringLiteral("kuvat/liput/") + QString::fromUtf8(f.flag) +
                         QStringLiteral(".png")),
                QPointF(kW * f.x, kH * f.y), 150, 0, 6);
        }
        put(p, art.file(QStringLiteral("kuvat/liput/Maailmacup.png")), QPointF(kW * 0.78, kH * 0.7),
            260, 0, 10);
    });
}

QImage neckAndNeck(const Art& art) {  // Armotonta kilpailua
    return slide(1028, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tietausta_4.jpg"), 80);
        streaks(p, QRectF(0, 0, kW, kH), 1028, 90, QColor(255, 255, 255, 70), 0);
        carRight(p, art, kMuscle, QPointF(kW * 0.5, kH * 0.34), 640, 14);
        carRight(p, art, kFirebird, QPointF(kW * 0.46, kH * 0.7), 640, 14);
        put(p, art.file(QStringLiteral("kuvat/tie/palaset.png")), QPointF(kW * 0.12, kH * 0.52),
            160, 30);
    });
}

// The Finnish flag, a blue cross on white, waving a little.
void finnishFlag(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(r);
    p.setBrush(QColor(0, 47, 108));
    // The cross is measured in units of one eleventh of the height. The vertical bar spans 5u to
    // 8u from the left, and the horizontal bar spans 4u to 7u from the top. For a 360 px tall
    // flag, u ≈ 32.7.
    const double u = r.height() / 11.0;
    p.drawRect(QRectF(r.left() + 5 * u, r.top(), 3 * u, r.height()));
    p.drawRect(QRectF(r.left(), r.top() + 4 * u, r.width(), 3 * u));
    QLinearGradient fold(r.left(), 0, r.right(), 0);
    // The seven stops alternate between alpha 0 and alpha 40, so three dark bands across the width
    // suggest folds. The rectangle is then filled a second time with this brush.
    for (int i = 0; i <= 6; ++i) {
        fold.setColorAt(i / 6.0, QColor(0, 0, 0, i % 2 ? 40 : 0));
    }
    p.setBrush(fold);
    p.drawRect(r);
    p.restore();
}

QImage finnishChampion(const Art& art) {  // Tule Suomenmestariksi
    return slide(1029, [&](QPainter& p) {
        gradient(p, QColor(180, 210, 255), QColor(40, 80, 160));
        finnishFlag(p, QRectF(kW * 0.08, kH * 0.12, kW * 0.55, kH * 0.5));
        glow(p, QPointF(kW * 0.7, kH * 0.55), 260, QColor(255, 240, 160, 160));
        put(p, art.trophy("smpokaali", 4.0), QPointF(kW * 0.7, kH * 0.55), 340, 0, 12);
        confetti(p, 1029, 120);
    });
}

QImage funnyCar(const Art& art) {  // Voita Funnycarit
    return slide(1030, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tietausta_6.jpg"), 120);
        const double length = 620;
        const QPointF at(kW * 0.58, kH * 0.5);
        // The exhaust's flames out of the back.
        flames(p, at - QPointF(length / 2 - 10, 0), 200, 180, 1030);
        carRight(p, art, kFunny, at, length, 14);
    });
}

QImage enginePower(const Art& art) {  // Tunne moottorin voima
    return slide(1031, [&](QPainter& p) {
        gradient(p, QColor(40, 6, 0), QColor(4, 0, 0));
        glow(p, QPointF(kW / 2, kH / 2), 380, QColor(255, 100, 20, 120));
        // The two flames blow outward at 160° and 20°. Their seeds differ, so the tongues are not
        // mirror images.
        flames(p, QPointF(kW * 0.2, kH * 0.62), 200, 160, 1031);
        flames(p, QPointF(kW * 0.8, kH * 0.62), 200, 20, 1131);
        put(p, art.part(QStringLiteral("moottori")), QPointF(kW / 2, kH * 0.52), 600, 0, 12);
        put(p, art.part(QStringLiteral("imusarja")), QPointF(kW / 2, kH * 0.2), 260, 0, 8);
    });
}

QImage topFuel(const Art& art) {  // Voita TopFuelit
    return slide(1032, [&](QPainter& p) {
        backdrop(p, art, QStringLiteral("kuvat/tietausta_6.jpg"), 110);
        streaks(p, QRectF(0, 0, kW, kH), 1032, 80, QColor(255, 255, 255, 70), 0);
        flames(p, QPointF(kW * 0.16, kH * 0.62), 180, 190, 1032);
        // The flames, set at x ≈ 154, are drawn before the 900 px car centred at 480. The car's
        // rear, near x 30, covers them.
        carRight(p, art, kTopFuel, QPointF(kW * 0.5, kH * 0.62), 900, 14);
        put(p, art.trophy("topfuelpokaali", 2.8), QPointF(kW * 0.82, kH * 0.26), 200, 0, 8);
    });
}

QImage invincible(const Art& art) {  // Ole voittamaton: every trophy on the shelf
    return slide(1033, [&](QPainter& p) {
        gradient(p, QColor(40, 24, 10), QColor(10, 6, 2));
        glow(p, QPointF(kW / 2, kH * 0.3), 420, QColor(255, 220, 120, 80));
        const char* trophies[] = {"smpokaali",  "topfuelpokaali", "tpokaali",        "cuppokaali",
                                  "MMPokaali",  "Pikkupokaali",   "Historicpokaali", "Takapokaali",
                                  "Etupokaali", "Tunepokaali"};
        for (int row = 0; row < 2; ++row) {
            const double y = kH * (0.44 + 0.44 * row);
            shelf(p, y, 40, kW - 40);
            for (int i = 0; i < 5; ++i) {
                // `row * 5 + i` walks the ten names in order, so the first five stand on the upper
                // shelf and the last five on the lower one.
                put(p, art.trophy(trophies[row * 5 + i], 2.4), QPointF(120 + i * 180, y - 100), 150,
                    0, 5);
            }
        }
    });
}

}  // namespace

void makeSlides(const Art& art, const QDir& anim) {
    using Make = std::function<QImage(const Art&)>;
    // The helper takes the parts list by value and captures it by copy, so the returned function
    // owns its list even after the brace-list temporary is gone.
    const auto parts = [](QStringList names, std::uint64_t seed, const char* background) -> Make {
        return [names, seed, background](const Art& a) {
            return partsLayout(a, names, seed, QString::fromUtf8(background));
        };
    };
    // Each entry pairs a file name with its maker. The file names do not follow the array's order,
    // so to change a slide, look it up by name.
    const std::pair<const char*, Make> slides[] = {
        {"alku", startLine},
        {"alku2", reaction},
        {"alku1", quarterMile},
        {"alku3", buyCars},
        {"alku4", parts({"turbo", "kaasari", "nokka", "vaihteisto"}, 1005, "kuvat/tekniikka.jpg")},
        {"alku5", machineEngine},
        {"alku6", adjustChassis},
        {"kuva1", [](const Art& a) { return winner(a, kMuscle, "cuppokaali", 1009); }},
        {"kuva2", driving},
        {"kuva3", parts({"turbo", "cooler", "imusarja"}, 1011, "kuvat/tekniikka.jpg")},
        {"kuva4", classRaces},
        {"kuva5", lighterBody},
        {"kuva6", winCars},
        {"kuva7", tuneToTheEnd},
        {"kuva8", feelThePower},
        {"kuva9", winParts},
        {"kuva10", winMachining},
        {"kuva11", newCars},
        {"kuva12", acceleration},
        {"kuva13", [](const Art& a) { return winner(a, kFunny, "cuppokaali", 1021, -90); }},
        {"kuva14", americanCars},
        {"kuva15", parts({"moottori", "kansi", "nokka", "kaasari", "vaihteisto", "perä", "turbo",
                          "cooler", "pakosarja", "putkisto", "vanteet", "renkaat"},
                         1023, "kuvat/tekniikka.jpg")},
        {"kuva16", accessories},
        {"kuva17", theBestWin},
        {"kuva18", workHours},
        {"kuva19", aroundTheWorld},
        {"kuva20", neckAndNeck},
        {"kuva21", finnishChampion},
        {"kuva23", funnyCar},
        {"kuva25", enginePower},
        {"kuva22", topFuel},
        {"kuva24", invincible},
    };
    for (const auto& [name, make] : slides) {
        // Each picture is built and saved at once, as `<name>.jpg` in `anim`, in array order.
        saveJpg(make(art), anim, QString::fromUtf8(name) + QStringLiteral(".jpg"));
    }
}

}  // namespace make_assets::pictures::intro
