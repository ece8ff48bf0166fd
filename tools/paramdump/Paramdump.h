#pragma once

#include <QStringList>

// What the parameters page holds for a product code, printed as JSON on standard output. Each returns the
// process exit code; Arguments are those after the program name.

// paramdump PRODUCT_CODE [--extended]: the page's parameter descriptions.
int DumpDescriptions(const QStringList& Arguments);

// paramdump --groups PRODUCT_CODE [--extended] [--fixture FILE] [--png FOLDER] [--size WxH]: the groups
// of the page that product code gets, in page order, with their editors, optionally after pushing the
// values of a simulator fixture (so the page's rules show), and optionally each group and the page (1000x800
// unless --size says otherwise) drawn into FOLDER.
int DumpGroups(const QStringList& Arguments);
