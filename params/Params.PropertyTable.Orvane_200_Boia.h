#pragma once

#include "Params.PropertyTable.h"

// The Orvane 200 page (product code 15): one table, with and without the extended identification block.
const TPageProperties& Orvane200_BoiaProperties();
