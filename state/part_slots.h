#pragma once

#include <string>

namespace vimmari {

// The thirteen slots of fitted parts. Each holds a part code compared exactly (case, blanks and
// the inch mark included); the empty text means nothing is fitted.
struct PartSlots {
    std::string engineCode;
    std::string carburettor;
    std::string gearbox;
    std::string cylinderHead;
    std::string camshaft;
    std::string intakeManifold;
    std::string exhaustManifold;
    std::string exhaustPipe;
    std::string rearAxle;
    std::string tyres;
    std::string rimSize;
    std::string turbo;
    std::string intercooler;

    bool operator==(const PartSlots&) const = default;
};

}  // namespace vimmari
