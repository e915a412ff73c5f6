#include "cars/sale.h"

#include "career/hub.h"
#include <QString>
#include "state/game_state.h"
