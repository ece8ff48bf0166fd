#pragma once

#include "Params.PropertyTable.h"

// The Orvane Zuvix page (product code 302): one table, with and without the extended identification
// block.
const TPageProperties& OrvaneZuvixProperties();
