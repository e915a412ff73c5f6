#include "racing/strip_screen.h"
#include "cars/shop_screen.h"
#include "competitions/league.h"
#include "ui/panel.h"
