// The intro's corner pictures (anim/pikku1..28.jpg, 256x256), its final picture (anim/loppu.jpg)
// and the credits' background (Loppu.jpg, 1024x768), made of the game's own art.

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "tools/make_assets/pictures_intro_art.h"

namespace make_assets::pictures::intro {

namespace {

// A corner picture: the subject on a radial glow inside a bevelled frame.
QImage cornerPicture(const QImage& subject, const QColor& light, std::uint64_t seed) {
    constexpr double s = kCornerSize;
    QImage image = newOpaque(kCornerSize, kCornerSize);
    QPainter p(&image);
    prepare(p);
    // The glow's centre sits a little above the middle, and it darkens toward the navy colour at
    // the frame's edge.
    QRadialGradient g(QPointF(s / 2, s * 0.45), s * 0.75);
    g.setColorAt(0, light);
    g.setColorAt(1, QColor(6, 8, 20));
    p.fillRect(QRectF(0, 0, s, s), g);
    Rng rng(seed);
    drawSpeedStreaks(p, QRectF(0, 0, s, s), rng, 14, QColor(255, 255, 255, 30), -20);
    // The subject's limiting side fills 80% of the frame. A 400x200 subject gets min(204.8/400,
    // 204.8/200) = 0.512, which draws it 204.8 wide.
    const double fit = std::min(s * 0.8 / subject.width(), s * 0.8 / subject.height());
    put(p, subject, QPointF(s / 2, s / 2), subject.width() * fit, 0, 5);
    drawBevel(p, QRectF(0, 0, s, s), 5, QColor(255, 255, 255, 150), QColor(0, 0, 0, 190));
    // The painter must end before addNoise changes the image's pixels.
    p.end();
    addNoise(image, 2, seed);
    return image;
}

// The start lights: a small housing with red, red and green.
QImage lampTree(const Art& art) {
    QImage image = newSprite(160, 320);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(160, 170, 190), 3));
    p.setBrush(QColor(30, 30, 36));
    p.drawRoundedRect(QRectF(20, 10, 120, 300), 14, 14);
    // file() throws if these lamp pictures are missing, so the game's families must have been
    // written first.
    const QImage red = art.file(QStringLiteral("kuvat/tie/punanen.png"));
    const QImage green = art.file(QStringLiteral("kuvat/tie/vihree.png"));
    // The three lamps are spaced 100 apart and centred in the housing's column, which runs from 10
    // to 310.
    put(p, red, QPointF(80, 60), 90);
    put(p, red, QPointF(80, 160), 90);
    put(p, green, QPointF(80, 260), 90);
    return image;
}

// The game's name in chrome.
void logo(QPainter& p, const QRectF& box, double size) {
    title(p, QStringLiteral("VIMMARI"), box, size, QBrush(chromeGradient(box.top(), box.bottom())));
}

}  // namespace

void makeCornerPictures(const Art& art, const QDir& anim) {
    // The 10 trophies, 15 parts and 3 single pictures add up to 28 corner pictures, pikku1 to
    // pikku28.
    const char* trophies[] = {"smpokaali",  "topfuelpokaali", "tpokaali",        "cuppokaali",
                              "MMPokaali",  "Pikkupokaali",   "Historicpokaali", "Takapokaali",
                              "Etupokaali", "Tunepokaali"};
    const char* parts[] = {"moottori", "kansi",   "nokka",    "kaasari",   "vaihteisto",
                           "perä",     "turbo",   "cooler",   "pakosarja", "putkisto",
                           "vanteet",  "renkaat", "imusarja", "alusta",    "tarvike"};
    int n = 0;
    // n is incremented before use, so files are numbered from 1 and seeds run from 2001. The call
    // order below fixes which subject each number gets.
    const auto save = [&](const QImage& subject, const QColor& light) {
        ++n;
        saveJpg(cornerPicture(subject, light, 2000 + static_cast<std::uint64_t>(n)), anim,
                QStringLiteral("pikku%1.jpg").arg(n));
    };
    for (const char* t : trophies) {
        save(art.trophy(t, 2.0), QColor(120, 90, 30));
    }
    for (const char* part : parts) {
        // fromUtf8 is needed because "perä" has a non-ASCII letter.
        save(art.part(QString::fromUtf8(part)), QColor(30, 70, 130));
    }
    save(art.file(QStringLiteral("kuvat/tie/ratti.png")), QColor(110, 30, 30));
    save(art.file(QStringLiteral("kuvat/tie/nopat.png")), QColor(90, 30, 110));
    // The start lights are drawn here rather than read from a file, and they become pikku28.
    save(lampTree(art), QColor(20, 90, 40));
}

void makeFinalPicture(const Art& art, const QDir& anim) {
    QImage image = newOpaque(kSlideWidth, kSlideHeight);
    QPainter p(&image);
    prepare(p);
    constexpr double w = kSlideWidth;
    constexpr double h = kSlideHeight;
    // The 774x580 crop from x=250 has almost the slide's 4:3 shape, so cover() trims only a
    // fraction of a pixel.
    cover(p, art.file(QStringLiteral("kuvat/tausta.jpg")).copy(250, 0, 774, 580),
          QRectF(0, 0, w, h));
    p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 20, 70));
    glow(p, QPointF(w / 2, h * 0.32), 380, QColor(255, 200, 120, 110));
    logo(p, QRectF(40, 110, w - 80, 220), 150);
    // The two cars of the start line at the front, ready to go.
    const QImage left = art.car("Picture25", 2.2);
    const QImage right = art.car("Picture66", 2.2);
    // A 180-degree turn points the cars' fronts up, because car() draws them front down.
    put(p, left, QPointF(w * 0.3, h * 0.74), 190, 180, 12);
    put(p, right, QPointF(w * 0.7, h * 0.74), 190, 180, 12);
    p.end();
    // Each finished picture gets its own seed, so the grain differs between them.
    finish(image, 3001);
    saveJpg(image, anim, QStringLiteral("loppu.jpg"));
}

void makeCreditsBackground(const Art& art, const QDir& root) {
    constexpr int kW = 1024;
    constexpr int kH = 768;
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    // The strip at dusk, the trophies of a whole career along the bottom, the middle left calm
    // for the lines.
    cover(p, art.file(QStringLiteral("kuvat/tausta.jpg")).copy(250, 0, 774, 580),
          QRectF(0, 0, kW, kH));
    // The band is darkest between 35% and 60% of the height, which keeps the middle calm behind
    // the credits' lines.
    QLinearGradient band(0, 0, 0, kH);
    band.setColorAt(0, QColor(0, 0, 20, 90));
    band.setColorAt(0.35, QColor(0, 0, 30, 170));
    band.setColorAt(0.6, QColor(0, 0, 30, 170));
    band.setColorAt(1, QColor(0, 0, 20, 60));
    p.fillRect(QRectF(0, 0, kW, kH), band);
    const char* trophies[] = {"smpokaali",  "topfuelpokaali", "tpokaali",        "cuppokaali",
                              "MMPokaali",  "Pikkupokaali",   "Historicpokaali", "Takapokaali",
                              "Etupokaali", "Tunepokaali"};
    for (int i = 0; i < 10; ++i) {
        // The trophies sit at the centres of ten equal columns: i=0 is at x=51.2 and i=9 at
        // x=972.8, all at y=688.
        const QPointF at(kW * (i + 0.5) / 10.0, kH - 80);
        glow(p, at, 70, QColor(255, 220, 140, 60));
        put(p, art.trophy(trophies[i], 1.5), at, 80, 0, 5);
    }
    p.end();
    // This seed differs from the final picture's 3001, so the two grains differ.
    finish(image, 3002);
    saveJpg(image, root, QStringLiteral("Loppu.jpg"));
}

}  // namespace make_assets::pictures::intro
