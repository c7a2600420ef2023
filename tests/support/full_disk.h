#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives, this process can write to no file, and so the store refuses each save that it tries, and says so.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};
