#include "career/hub_screen.h"
#include "app/shell.h"
#include "competitions/league_table_screen.h"
