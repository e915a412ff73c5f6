#include "credits/divizev_screen.h"
#include "app/shell.h"
#include "ui/panel.h"
#include <QLabel>
