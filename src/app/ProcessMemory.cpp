/*
 * Takes the second number of /proc/self/statm, a count of pages, and gives it in kilobytes: 500
 * pages of 4096 bytes make 2000.
 */
#include "app/ProcessMemory.h"

#include <cstdio>

#include <unistd.h>

namespace app {

long ProcessMemory::ResidentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long size = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    if (read != 2) return -1;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * (page / 1024) : -1;
}

} // namespace app
