#pragma once

#include <QStringList>

// What the parameters page holds for a product code, printed as JSON on standard output. Each returns the
// process exit code; Arguments are those after the program name.

// paramdump PRODUCT_CODE [--extended]: the page's parameter descriptions.
int DumpDescriptions(const QStringList& Arguments);

// paramdump --groups PRODUCT_CODE [--extended] [--fixture FILE]: the page's groups and their editors.
int DumpGroups(const QStringList& Arguments);
