#include "tools/make_assets/assets.h"
namespace make_assets { void makeSounds(const QDir&) {} void makeNames(const QDir&) {} }
