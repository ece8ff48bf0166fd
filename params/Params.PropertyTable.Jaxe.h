#pragma once

#include "Params.PropertyTable.h"

// The Q71JaxeQuor page (product codes 6 and 12). Its table with the extended identification block is
// the Q71Jax page's too.
const TPageProperties& JaxeQuorProperties();

// The rows with the extended identification block, and the rows that change without it.
TPropertyRows JaxeQuorExtendedRows();
TPropertyRows JaxeQuorPlainChanges();
