#pragma once

#include "Params.PropertyTable.h"

// The Q71Jax page (product codes 1, 7 and 11): with the extended identification block the Q71JaxeQuor
// page's table; without it the Q71JaxeQuor page's table without the block, then rows of its own.
const TPageProperties& JaxProperties();
