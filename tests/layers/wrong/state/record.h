#pragma once
#include "base/random.h"
#include "cars/catalogue.h"
