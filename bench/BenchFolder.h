// A scratch folder for one benchmark's files, empty when made and removed afterwards; it can
// also serve as the game's data folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

class BenchFolder {
public:
    explicit BenchFolder(const std::string& purpose)
        : dir_(std::filesystem::temp_directory_path() /
               ("tarnwick-bench-" + purpose + "-" + std::to_string(::getpid()))) {
        Empty();
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Removes what an earlier run left and makes the folder anew.
    void Empty() const {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
    }
    const std::filesystem::path& path() const { return dir_; }
    std::string File(const char* name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace bench
