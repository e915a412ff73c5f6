#include "racing/race.h"
#include "state/game_state.h"
#include <QWidget>
