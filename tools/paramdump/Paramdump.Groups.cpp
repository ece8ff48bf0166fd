#include "Paramdump.h"

#include <cstdio>

int DumpGroups(const QStringList&) {
    std::fputs("not built yet\n", stderr);
    return 2;
}
