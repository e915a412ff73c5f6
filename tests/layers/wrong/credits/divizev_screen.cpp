#include "credits/divizev_screen.h"
#include <QLabel>
#include "app/shell.h"
#include "ui/panel.h"
