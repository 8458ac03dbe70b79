// An open file of the system's, held for one scope: closed once, when it goes, unless handed on.
#pragma once

#include <utility>

#include <unistd.h>

namespace tolvern {

struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

} // namespace tolvern
