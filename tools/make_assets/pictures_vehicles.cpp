// Car bodies seen from above, front pointing down, one per catalogue vehicle:
// kuvat/autot/<picture>.png, 128x256 with alpha. Shape, size and details come from the catalogue
// data (name, weight, engine, drive, price); the colour from a hash of the name. This file picks
// the kind, colours and details of each car; the pictures_vehicle_*.cpp files draw them.

#include "tools/make_assets/pictures_vehicles.h"

#include "cars/catalogue.h"
#include "cars/custom_body.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace make_assets::pictures {

namespace vehicles {

namespace {

// Copies the text and lowers it byte by byte. The cast to unsigned char keeps bytes above 127 out
// of the negative range that std::tolower does not accept. Non-ASCII letters stay as they are.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A plain case-sensitive substring test, so every caller passes text already lowered by lower().
// The parts searched for are written in lower case for the same reason.
bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Twenty paints. Indices step by 7 elsewhere in this file; since 7 and 20 share no factor, twenty
// such steps visit every entry once before coming back to the start.
const QColor kPalette[] = {
    QColor(222, 28, 28),   QColor(28, 92, 222),  QColor(255, 204, 20),  QColor(28, 168, 68),
    QColor(255, 122, 18),  QColor(138, 52, 210), QColor(20, 188, 222),  QColor(228, 40, 140),
    QColor(238, 238, 238), QColor(38, 38, 44),   QColor(176, 186, 198), QColor(150, 214, 30),
    QColor(26, 42, 128),   QColor(140, 20, 40),  QColor(0, 140, 136),   QColor(218, 168, 30),
    QColor(96, 168, 240),  QColor(150, 84, 40),  QColor(226, 204, 150), QColor(22, 96, 52),
};
constexpr int kPaletteSize = static_cast<int>(sizeof(kPalette) / sizeof(kPalette[0]));

// Everything here follows from the catalogue entry and a hash of its names, so the same car gets
// the same design on every run; the rng is seeded from that hash too.
Design describe(const vimmari::CarModel& car) {
    Design s;
    const std::string name = lower(car.displayName);
    const std::string picture(car.pictureControl);
    const std::string engine = lower(car.standardParts.engineCode);
    const std::string turboCode = lower(car.standardParts.turbo);
    const int weight = car.weight;
    // The hash takes the picture name and the display name as written, not lowered, with a
    // separator between them.
    s.hash = hashText(picture + "|" + std::string(car.displayName));
    Rng rng(s.hash);

    const bool vEngine = has(engine, "v-8") || has(engine, "v-10");
    // Old means the car is shown in the 1960s or 1970s shop but in neither of the two later ones.
    const bool old =
        (car.shopVisibility & (vimmari::show::year1960 | vimmari::show::year1970)) != 0 &&
        (car.shopVisibility & (vimmari::show::year1980 | vimmari::show::year1990)) == 0;

    // The first test that matches decides the kind, so the order matters. The picture-name kinds
    // come first, then name parts, and weight and the V engine decide only when no name matched. A
    // name holding both "van" and "pickup" becomes a van, and a V-8 car of 1500 kg or more becomes
    // muscle before the coupe list is tried. " rc" keeps its leading space, so it matches only
    // after a space.
    if (picture == "Mopo")
        s.kind = Kind::bike;
    else if (picture == "Mopoauto")
        s.kind = Kind::microcar;
    else if (picture == "Traktori")
        s.kind = Kind::tractor;
    else if (picture == "Murre")
        s.kind = Kind::mower;
    else if (has(name, "top fuel"))
        s.kind = Kind::dragster;
    else if (has(name, "funny"))
        s.kind = Kind::funny;
    else if (has(name, "kupla"))
        s.kind = Kind::beetle;
    else if (has(name, "touring") || has(name, " rc") || has(name, "consept car"))
        s.kind = Kind::racer;
    else if (has(name, "rekka"))
        s.kind = Kind::truck;
    else if (has(name, "van") || has(name, "security"))
        s.kind = Kind::van;
    else if (has(name, "pickup") || has(name, "lava") || has(name, "el camino") ||
             has(name, "caddy"))
        s.kind = Kind::pickup;
    else if (has(name, "jeep"))
        s.kind = Kind::jeep;
    else if (has(name, "range rover"))
        s.kind = Kind::suv;
    else if (has(name, "hotrod"))
        s.kind = Kind::hotrod;
    else if (has(name, "roadster"))
        s.kind = Kind::roadster;
    else if (has(name, "ferrari") || has(name, "lamborghini") || has(name, "viper") ||
             has(name, "maclaren") || has(name, "911") || has(name, "slk"))
        s.kind = Kind::exotic;
    else if (has(name, "farmari") || has(name, "volvo 240"))
        s.kind = Kind::estate;
    else if (vEngine && weight >= 1500)
        s.kind = Kind::muscle;
    else if (has(name, "celica") || has(name, "prelude") || has(name, "manta") ||
             has(name, "coupe") || has(name, "m3") || has(name, "escort") || has(name, "ascona") ||
             has(name, "camaro"))
        s.kind = Kind::coupe;
    else if (weight <= 1000 || has(name, "uno") || has(name, "golf") || has(name, "fiesta") ||
             has(name, "205") || has(name, "clio") || has(name, "kadett") ||
             has(name, "pt cruiser") || has(name, "9000") || has(name, "saab 900") ||
             has(name, "corolla dx"))
        s.kind = Kind::hatch;
    else
        s.kind = Kind::sedan;

    // Size comes from sizeFor, and then the few small-car names take 10 px off the length; the
    // width stays as sizeFor gave it.
    const Size size = sizeFor(s.kind, weight, vEngine);
    s.length = size.length;
    s.width = size.width;
    if (has(name, "mini") || has(name, "fiat 600") || has(name, "fiat 127"))
        s.length -= 10;

    // Colours: a bright paint from the hash, an accent that stands out on it.
    s.paintIndex = static_cast<int>(s.hash % kPaletteSize);

    // Details.
    const bool racing = s.kind == Kind::racer || s.kind == Kind::funny || s.kind == Kind::dragster;
    const bool turbo = !turboCode.empty();
    // Any turbo code at all counts as turbo, but only the two listed codes count as a charger,
    // which brings a blower.
    const bool charger = has(turboCode, "remmiahto") || has(turboCode, "kisa");
    s.chromeBumpers = old || has(name, "amazon") || has(name, "mercury") ||
                      has(name, "starchief") || has(name, "saab 96") ||
                      has(name, "chevrolet coupe");
    s.roundLights = old || has(name, "mini") || has(name, "kupla") || has(name, "jeep") ||
                    has(name, "amazon") || s.kind == Kind::beetle || s.kind == Kind::hotrod;
    // The engine toppings exclude each other: a blower rules out both the scoop and the vents, and
    // exotics get neither a blower nor a scoop.
    s.blower = charger && s.kind != Kind::exotic;
    s.scoop = !s.blower && vEngine && s.kind != Kind::exotic && s.kind != Kind::van &&
              s.kind != Kind::truck;
    s.vents = turbo && !s.blower;
    s.wing =
        racing || (s.kind == Kind::exotic && (has(name, "lamborghini") || has(name, "maclaren") ||
                                              has(name, "viper") || has(name, "911")));
    // A lip only goes where there is no wing, so racers and winged exotics never get one.
    s.lip = !s.wing && (turbo || car.price >= 40000) && s.kind != Kind::van &&
            s.kind != Kind::truck && s.kind != Kind::pickup && s.kind != Kind::roadster;
    s.racerBody = racing || has(name, "special");
    s.number = racing || has(name, "special");
    s.raceNumber = car.catalogueNumber;
    s.exhausts = vEngine || turbo;
    s.lightBar = has(name, "security");
    // The 10 % chance is only drawn for sedans, because the estate and suv tests short-circuit
    // first.
    s.roofRack =
        s.kind == Kind::estate || s.kind == Kind::suv || (s.kind == Kind::sedan && rng.chance(0.1));
    // The hash bits from 20 up, taken mod 4, give the three closed-roof kinds a one-in-four
    // sunroof, never together with a roof rack.
    s.sunroof = (s.kind == Kind::sedan || s.kind == Kind::coupe || s.kind == Kind::hatch) &&
                !s.roofRack && (s.hash >> 20) % 4 == 0;

    // Livery: muscle cars and racers get stripes, old cars two tones, the rest by chance.
    const int pick = static_cast<int>((s.hash >> 13) % 7);
    // pick takes the hash bits from 13 up, mod 7, so it lies in 0..6. Example: a muscle car with
    // pick 4 gets 4 % 3 = 1, twin stripes, while the same pick on a cheap, not old car falls
    // through to none. The kind tests come before old and price.
    if (s.kind == Kind::muscle)
        s.stripes =
            pick % 3 == 0 ? Stripes::flames : (pick % 3 == 1 ? Stripes::twin : Stripes::wide);
    else if (s.kind == Kind::funny || s.kind == Kind::hotrod)
        s.stripes = pick % 2 == 0 ? Stripes::flames : Stripes::twin;
    else if (s.kind == Kind::racer)
        s.stripes = pick % 2 == 0 ? Stripes::diagonal : Stripes::twin;
    else if (old)
        s.stripes = pick % 2 == 0 ? Stripes::twoTone : Stripes::none;
    else if (car.price >= 30000)
        s.stripes = pick < 3 ? Stripes::twin : (pick < 5 ? Stripes::side : Stripes::none);
    else
        s.stripes = pick == 0 ? Stripes::side
                              : (pick == 1 ? Stripes::twoTone
                                           : (pick == 2 ? Stripes::wide : Stripes::none));
    // Vans and trucks are overridden here, whatever the branch above chose, and the front-drive
    // rule below still applies after this.
    if (s.kind == Kind::van || s.kind == Kind::truck)
        s.stripes = pick % 2 == 0 ? Stripes::side : Stripes::diagonal;
    // Front-wheel-drive cars never carry flames; they get twin stripes instead.
    if (car.drive == vimmari::Drive::front && s.stripes == Stripes::flames)
        s.stripes = Stripes::twin;
    return s;
}

// Paint from the palette index, and an accent that stands out on it.
void applyColours(Design& s) {
    // The accent comes from the hash bits from 8 up. If it equals the paint, it steps on by 7. If
    // the two lightnesses then still lie within 0.2 of each other, the accent becomes near black
    // on a light paint or near white on a dark one. Example: paint lightness 0.6 with accent
    // lightness 0.5 gives the dark accent.
    s.paint = kPalette[s.paintIndex];
    int accentIndex = static_cast<int>((s.hash >> 8) % kPaletteSize);
    if (accentIndex == s.paintIndex)
        accentIndex = (accentIndex + 7) % kPaletteSize;
    s.accent = kPalette[accentIndex];
    const double paintLight = s.paint.lightnessF(), accentLight = s.accent.lightnessF();
    if (std::abs(paintLight - accentLight) < 0.2)
        s.accent = paintLight > 0.5 ? QColor(30, 30, 36) : QColor(245, 245, 245);
}

}  // namespace

// The sprite is 128x256 times scale, rounded, and the painter is scaled by the same factor, so
// each draw function works in 128x256 units. Example: scale 1.5 gives a 192x384 image.
QImage vehiclePicture(const Design& s, double scale) {
    QImage image = newSprite(static_cast<int>(std::lround(kWidth * scale)),
                             static_cast<int>(std::lround(kHeight * scale)));
    QPainter p(&image);
    prepare(p);
    p.scale(scale, scale);
    // Only six kinds have their own builder. Every other kind, microcars and beetles among them,
    // goes through drawCar.
    switch (s.kind) {
        case Kind::dragster:
            drawDragster(p, s);
            break;
        case Kind::bike:
            drawBike(p, s);
            break;
        case Kind::tractor:
            drawTractor(p, s);
            break;
        case Kind::mower:
            drawMower(p, s);
            break;
        case Kind::hotrod:
            drawHotRod(p, s);
            break;
        case Kind::truck:
            drawTruck(p, s);
            break;
        default:
            drawCar(p, s);
            break;
    }
    p.end();
    return image;
}

// Designs are built in catalogue order, and each is compared only with those made before it.
std::vector<Design> catalogueDesigns() {
    // Cars that look alike (same kind, about the same size) get different paints.
    std::vector<Design> designs;
    for (const vimmari::CarModel& car : vimmari::catalogue()) {
        Design s = describe(car);
        // At most twenty tries, stepping the paint by 7 each time. If every try clashes, twenty
        // steps of 7 bring the index back to where describe put it, so the car keeps its first
        // paint.
        for (int attempt = 0; attempt < kPaletteSize; ++attempt) {
            const bool clash = std::any_of(designs.begin(), designs.end(), [&](const Design& o) {
                // A clash needs all three: the same kind, lengths less than 16 px apart and the
                // same palette index.
                return o.kind == s.kind && std::abs(o.length - s.length) < 16 &&
                       o.paintIndex == s.paintIndex;
            });
            if (!clash)
                break;
            s.paintIndex = (s.paintIndex + 7) % kPaletteSize;
        }
        // Colours are applied only once the index is settled, so the accent is picked against the
        // final paint.
        applyColours(s);
        designs.push_back(s);
    }
    return designs;
}

}  // namespace vehicles

void makeVehicles(const QDir& autot) {
    // designs[i] belongs to the i-th car because catalogueDesigns walks the same catalogue in the
    // same order.
    const std::vector<vehicles::Design> designs = vehicles::catalogueDesigns();
    std::size_t i = 0;
    for (const vimmari::CarModel& car : vimmari::catalogue()) {
        const QString name = QString::fromUtf8(car.pictureControl.data(),
                                               static_cast<qsizetype>(car.pictureControl.size()));
        savePng(vehicles::vehiclePicture(designs[i]), autot, name + QStringLiteral(".png"));
        ++i;
    }
    // The edited car before it is painted, or when its paint is lost: a plain body in grey
    // primer, for the player to paint.
    vehicles::Design primer = vehicles::describe(vimmari::editedCar());
    // describe still sets the edited car's size. Kind, livery and extras are reset to a plain
    // sedan, while chrome bumpers, round lights, light bar and racer body keep what describe set.
    // Paint and accent are set directly rather than from the palette.
    primer.kind = vehicles::Kind::sedan;
    primer.stripes = vehicles::Stripes::none;
    primer.scoop = primer.blower = primer.wing = primer.lip = primer.vents = false;
    primer.sunroof = primer.roofRack = primer.number = primer.exhausts = false;
    primer.paint = QColor(146, 148, 144);
    primer.accent = QColor(96, 98, 96);
    savePng(vehicles::vehiclePicture(primer), autot,
            QString::fromUtf8(vimmari::editedCar().pictureControl.data(),
                              static_cast<qsizetype>(vimmari::editedCar().pictureControl.size())) +
                QStringLiteral(".png"));
}

}  // namespace make_assets::pictures
