// Proportions of each kind of body: its size, where the cabin sits, how the outline bends and
// how big the wheels are.

#include "tools/make_assets/pictures_vehicles.h"

#include <algorithm>

namespace make_assets::pictures::vehicles {

namespace {

// How a kind of body bends; corner radii are fractions of the body width, the rest as in Body.
struct Proportions {
    // Every designated initializer in proportionsFor must name these fields in this declaration
    // order, a C++20 rule; any field a case leaves out keeps the default written here.
    double cornerRear = 0.14, cornerFront = 0.18;
    double tailBulge = 3, noseBulge = 4;
    double arch = 0, archLength = 22, waist = 0;
    double frontTaper = 0.05, rearTaper = 0.02;
    double tRear = 0.2, tFront = 0.8;
};

// Each case names only the values it changes from the defaults. Kinds without a case, truck and
// hotrod among them, get the plain defaults through the default branch.
Proportions proportionsFor(Kind kind) {
    switch (kind) {
        case Kind::hatch:
            return {.cornerRear = 0.14, .cornerFront = 0.2, .tRear = 0.17, .tFront = 0.82};
        case Kind::estate:
            return {.cornerRear = 0.1, .cornerFront = 0.16};
        case Kind::coupe:
            return {.cornerRear = 0.18, .cornerFront = 0.22, .waist = 2, .frontTaper = 0.08};
        case Kind::exotic:
            return {.cornerRear = 0.14,
                    .cornerFront = 0.3,
                    .noseBulge = 6,
                    .arch = 3,
                    .waist = 3,
                    .frontTaper = 0.16,
                    .tRear = 0.2,
                    .tFront = 0.82};
        case Kind::muscle:
            return {
                .cornerRear = 0.1, .cornerFront = 0.12, .arch = 2, .tRear = 0.18, .tFront = 0.8};
        case Kind::van:
            return {.cornerRear = 0.08,
                    .cornerFront = 0.22,
                    .tailBulge = 1,
                    .tRear = 0.2,
                    .tFront = 0.84};
        case Kind::suv:
            return {
                .cornerRear = 0.1, .cornerFront = 0.14, .tailBulge = 1, .noseBulge = 2, .arch = 2};
        case Kind::pickup:
            return {.cornerRear = 0.06, .cornerFront = 0.16, .tRear = 0.18, .tFront = 0.82};
        case Kind::jeep:
            return {.cornerRear = 0.08,
                    .cornerFront = 0.1,
                    .arch = 4,
                    .archLength = 18,
                    .tRear = 0.2,
                    .tFront = 0.8};
        case Kind::microcar:
            return {.cornerRear = 0.2, .cornerFront = 0.3, .tRear = 0.2, .tFront = 0.8};
        // Beetle has the roundest corners: 0.42 of its fixed width 82 from sizeFor gives radii of
        // about 34.4 at both ends.
        case Kind::beetle:
            return {.cornerRear = 0.42,
                    .cornerFront = 0.42,
                    .tailBulge = 5,
                    .noseBulge = 6,
                    .arch = 7,
                    .archLength = 20,
                    .waist = 5,
                    .frontTaper = 0.1,
                    .tRear = 0.2,
                    .tFront = 0.8};
        case Kind::roadster:
            return {
                .cornerRear = 0.2, .cornerFront = 0.28, .arch = 2, .waist = 3, .frontTaper = 0.1};
        // Funny is the only kind that names rearTaper, setting it to 0, and it has the largest
        // frontTaper, 0.38.
        case Kind::funny:
            return {.cornerRear = 0.1,
                    .cornerFront = 0.28,
                    .noseBulge = 7,
                    .arch = 2,
                    .frontTaper = 0.38,
                    .rearTaper = 0.0,
                    .tRear = 0.2,
                    .tFront = 0.83};
        case Kind::racer:
            return {.cornerRear = 0.14, .cornerFront = 0.2, .arch = 5, .archLength = 20};
        default:
            return {};
    }
}

}  // namespace

// Length and width start as clamped linear functions of weight. For example, weight 1200 gives
// length 150+400×0.07=178 and width 74+400×0.018=81.2. Length reaches its 232 cap near weight 1972
// and its 140 floor near 657; width caps at 98 near weight 2133.
Size sizeFor(Kind kind, int weight, bool vEngine) {
    // Size from the weight; the kind stretches it.
    double length = std::clamp(150.0 + (weight - 800) * 0.07, 140.0, 232.0);
    double width = std::clamp(74.0 + (weight - 800) * 0.018, 70.0, 98.0);
    // Some kinds adjust the weight-based size and others replace it with fixed numbers. Coupe, and
    // any kind without a case, keep it unchanged.
    switch (kind) {
        case Kind::muscle:
            // Muscle adds to the weight-based size under its own caps, which are higher than the
            // general ones, so weight 1200 gives 194 by 87.2.
            length = std::min(244.0, length + 16);
            width = std::min(104.0, width + 6);
            break;
        case Kind::hatch:
            length -= 12;
            break;
        case Kind::estate:
            length += 6;
            break;
        case Kind::exotic:
            // The exotic and funny lengths follow weight without a clamp. For example, exotic at
            // weight 1500 is 196+300×0.04=208 long.
            length = 196 + (weight - 1200) * 0.04;
            width = 98;
            break;
        case Kind::van:
            // Vans have just two sizes, switching at weight 2500.
            length = weight >= 2500 ? 234 : 214;
            width = weight >= 2500 ? 100 : 94;
            break;
        case Kind::truck:
            length = 248;
            width = 104;
            break;
        case Kind::pickup:
            // A V engine lengthens the pickup more and widens it by 8. At weight 1200 that gives
            // min(236, 208)=208 by 89.2, against 192 by 81.2 without a V engine.
            length = std::min(236.0, length + (vEngine ? 30 : 14));
            width += vEngine ? 8 : 0;
            break;
        case Kind::jeep:
            length = 172;
            width = 90;
            break;
        case Kind::suv:
            length = 206;
            width = 96;
            break;
        case Kind::beetle:
            length = 166;
            width = 82;
            break;
        case Kind::hotrod:
            length = 214;
            width = 86;
            break;
        case Kind::microcar:
            length = 116;
            width = 66;
            break;
        case Kind::racer:
            // Racer is widened by 8 up to 100 and is never shorter than 176.
            width = std::min(100.0, width + 8);
            length = std::max(length, 176.0);
            break;
        case Kind::roadster:
            length = std::max(170.0, length);
            break;
        case Kind::funny:
            length = 232 + (weight - 1100) * 0.01;
            width = 96;
            break;
        default:
            break;
    }
    return {length, width};
}

// Each case returns four positional fractions. The default covers truck, hotrod and any other kind
// without a case.
Layout layoutFor(Kind kind) {
    switch (kind) {
        case Kind::hatch:
            return {0.05, 0.14, 0.52, 0.66};
        case Kind::estate:
            return {0.03, 0.09, 0.56, 0.67};
        case Kind::coupe:
            return {0.16, 0.33, 0.54, 0.67};
        case Kind::exotic:
            return {0.30, 0.38, 0.55, 0.70};
        case Kind::muscle:
            return {0.22, 0.33, 0.52, 0.62};
        case Kind::van:
            return {0.01, 0.04, 0.76, 0.87};
        case Kind::suv:
            return {0.02, 0.07, 0.60, 0.70};
        case Kind::pickup: {
            // Only pickup sets bed, and only roadster and jeep set open; each does so on a named
            // copy after the four-value brace list.
            Layout l{0.42, 0.45, 0.60, 0.70};
            l.bed = 0.40;
            return l;
        }
        case Kind::microcar:
            return {0.03, 0.12, 0.48, 0.72};
        case Kind::beetle:
            return {0.22, 0.30, 0.55, 0.66};
        case Kind::roadster: {
            Layout l{0.34, 0.36, 0.58, 0.66};
            l.open = true;
            return l;
        }
        case Kind::jeep: {
            Layout l{0.10, 0.12, 0.55, 0.60};
            l.open = true;
            return l;
        }
        case Kind::funny:
            return {0.28, 0.34, 0.44, 0.54};
        case Kind::racer:
            return {0.17, 0.26, 0.52, 0.66};
        default:
            return {0.18, 0.30, 0.54, 0.68};
    }
}

// Copies the design's width and turns the proportion fractions into body values. Only the corner
// radii scale with width; bulges, arch, waist, tapers and the t values are copied unchanged.
Body bodyFor(const Design& s) {
    Body b;
    b.width = s.width;
    // The body is centred on kHeight and trimmed by 3 at the top and 4 at the bottom, so a design
    // 178 long spans 171.
    b.top = kHeight / 2.0 - s.length / 2.0 + 3;
    b.bottom = kHeight / 2.0 + s.length / 2.0 - 4;
    const double w = s.width;
    const Proportions shape = proportionsFor(s.kind);
    // For example, estate at width 81.2 gets rear corners of 8.12 and front corners of about 13.
    b.cornerRear = w * shape.cornerRear;
    b.cornerFront = w * shape.cornerFront;
    b.tailBulge = shape.tailBulge;
    b.noseBulge = shape.noseBulge;
    b.arch = shape.arch;
    b.archLength = shape.archLength;
    b.waist = shape.waist;
    b.frontTaper = shape.frontTaper;
    b.rearTaper = shape.rearTaper;
    b.tRear = shape.tRear;
    b.tFront = shape.tFront;
    return b;
}

// Wheel lengths start from the design's length and are then overridden per kind. The fixed values
// for funny, jeep, suv and microcar ignore that length.
Wheels wheelsFor(const Design& s) {
    // Scale is 1 at length 190, so a design 178 long gets wheels 30×178/190≈28.1 long.
    const double scale = s.length / 190.0;
    Wheels w{30 * scale, 12, 30 * scale, 12, 4.5, 4.5};
    switch (s.kind) {
        case Kind::muscle:
            w.rearWidth = 15;
            // At length 194 the muscle rear wheel grows from about 30.6 to 33.1.
            w.rearLength *= 1.08;
            break;
        case Kind::exotic:
            w.rearWidth = 16;
            w.frontWidth = 13;
            break;
        case Kind::racer:
            w.rearWidth = 15;
            w.frontWidth = 14;
            w.peekFront = w.peekRear = 2.5;
            break;
        case Kind::funny:
            w.rearWidth = 22;
            // Funny pairs big rear wheels, 54 long and 22 wide, with narrow 28 by 9 front ones,
            // and its rear wheels stick out furthest.
            w.rearLength = 54;
            w.frontWidth = 9;
            w.frontLength = 28;
            w.peekRear = 8;
            w.peekFront = 2;
            break;
        case Kind::jeep:
        case Kind::suv:
            w.frontWidth = w.rearWidth = 15;
            w.frontLength = w.rearLength = 36;
            w.peekFront = w.peekRear = 4;
            break;
        case Kind::van:
            w.frontWidth = w.rearWidth = 13;
            break;
        case Kind::microcar:
            w.frontLength = w.rearLength = 20;
            w.frontWidth = w.rearWidth = 9;
            w.peekFront = w.peekRear = 2;
            break;
        case Kind::beetle:
            w.peekFront = w.peekRear = 1.5;
            break;
        default:
            break;
    }
    return w;
}

}  // namespace make_assets::pictures::vehicles
