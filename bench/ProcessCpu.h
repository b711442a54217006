// Processor time spent by processes of a benchmark run, read from /proc: what tells which part
// of a client, server and database setup was busy and which one waited.
#pragma once

#include <sys/types.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// Seconds of processor time (user and system) that `pid` has used so far; 0 when it is gone.
inline double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    // The fields after the command's name, which is in parentheses and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
        if (i == 14)
            utime = std::strtoull(field.c_str(), nullptr, 10);
        if (i == 15)
            stime = std::strtoull(field.c_str(), nullptr, 10);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The processor time of `parent`'s children that are running now (a database's backends).
inline double ChildrenCpuSeconds(pid_t parent) {
    double total = 0;
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return 0;
    while (dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        std::ifstream in(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(in, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string state;
        long ppid = 0;
        if (fields >> state >> ppid && ppid == parent)
            total += ProcessCpuSeconds(static_cast<pid_t>(pid));
    }
    ::closedir(dir);
    return total;
}

}  // namespace bench
