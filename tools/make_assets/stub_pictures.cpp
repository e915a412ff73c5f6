#include "tools/make_assets/assets.h"
namespace make_assets { void makePictures(const QDir&) {} }
