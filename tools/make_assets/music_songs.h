#pragma once

// The game's twelve pieces, each composed in code. Every one lasts over a minute, plays through
// once without an internal repeat, and ends on a release that leads back to its own start.

#include "tools/make_assets/xm_module.h"

namespace make_assets::music {

xm::Module tekno1();
xm::Module tekno2();
xm::Module lyhyt();
xm::Module teema();
xm::Module poppis();
xm::Module punk();
xm::Module metal();
xm::Module funk();
xm::Module funk2();
xm::Module ovela();
xm::Module hamy();
xm::Module hidas();

}  // namespace make_assets::music
