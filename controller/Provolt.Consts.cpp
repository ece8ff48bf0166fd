#include "Provolt.Consts.h"
