#include "career/hub_screen.h"
#include "intro/slideshow.h"
