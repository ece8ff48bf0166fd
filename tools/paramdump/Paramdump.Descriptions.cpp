#include "Paramdump.h"

#include <cstdio>

int DumpDescriptions(const QStringList&) {
    std::fputs("not built yet\n", stderr);
    return 2;
}
