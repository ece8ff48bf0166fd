#pragma once

#include "Params.PropertyTable.h"

// The Q71Vanta page (product code 10): one table.
const TPageProperties& Q71VantaProperties();
