#include "competitions/race_close.h"
#include "ui/panel.h"
#include "racing/strip_screen.h"
#include <QSqlDatabase>
