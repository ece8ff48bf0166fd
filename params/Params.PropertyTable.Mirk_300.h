#pragma once

#include "Params.PropertyTable.h"

// The Q71Mirk 300 page (product codes 13 and 14): its table with the extended identification block;
// without the block, the same table followed by the rows that change.
const TPageProperties& Mirk_300Properties();
