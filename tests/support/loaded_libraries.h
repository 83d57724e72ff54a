#pragma once
// Which shared libraries this process has loaded: for tests that a library comes with its
// first use, not with the program's start.

#include <cstring>
#include <link.h>

namespace testsupport {

// Whether a shared library whose file name contains `name` is loaded in this process.
inline bool LibraryLoaded(const char *name)
{
    auto visit = [](dl_phdr_info *info, size_t, void *wanted) {
        return std::strstr(info->dlpi_name, static_cast<const char *>(wanted)) ? 1 : 0;
    };
    return dl_iterate_phdr(visit, const_cast<char *>(name)) != 0;
}

} // namespace testsupport
