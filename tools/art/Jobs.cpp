#include "Generators.h"

namespace tw::art {

std::vector<Job> AllJobs() {
    std::vector<Job> jobs{MakeInterface,  MakeLadder,     MakeBadges, MakeItems,
                          MakeChests,     MakeLifelines,  MakeProps,  MakeLanguages,
                          MakeLearnPacks, MakeBackgrounds};
    for (auto& job : AvatarJobs())
        jobs.push_back(std::move(job));
    for (auto& job : LandmarkJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

}  // namespace tw::art
