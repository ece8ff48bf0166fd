#pragma once

#include "Params.PropertyTable.h"

// The Orvane 2.00 page (product code 9): one table, with and without the extended identification block.
const TPageProperties& Orvane2Properties();
