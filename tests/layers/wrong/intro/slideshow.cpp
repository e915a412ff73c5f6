#include "intro/slideshow.h"
#include <QWidget>
#include "base/random.h"
#include "career/hub.h"
