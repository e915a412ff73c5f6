#include "intro/slideshow.h"
#include "career/hub.h"
#include <QWidget>
#include "base/random.h"
