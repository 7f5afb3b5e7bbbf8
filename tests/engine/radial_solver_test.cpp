#include "EngineFakes.h"
