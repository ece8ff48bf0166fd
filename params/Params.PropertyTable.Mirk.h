#pragma once

#include "Params.PropertyTable.h"

// The Q71Mirk page (product code 5): one table.
const TPageProperties& MirkProperties();
