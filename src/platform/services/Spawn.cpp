#include "platform/services/Spawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/engine/Debug.h"

extern char** environ;

namespace tw {

bool SpawnDetached(std::vector<std::string> argv) {
    if (argv.empty())
        return false;
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        Debug::LogWarning(argv[0] + " could not start (" + std::strerror(rc) + ")");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace tw
