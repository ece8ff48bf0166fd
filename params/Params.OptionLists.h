#pragma once

#include <QStringList>

// The option lists of the parameters that are choices, numbered 1 to OptionListCount by kind; the
// property tables give a parameter its list by this number. Option i of a list is written as the raw word
// i + the description's first option value. Lists that differ in any character stay separate lists.
constexpr int OptionListCount = 46;

// Option list Number; an empty list for a number outside 1 to OptionListCount.
const QStringList& OptionList(int Number);
