#include "Generators.h"

namespace tw::art {

std::vector<Job> AllJobs(const ContentNames& content) {
    std::vector<Job> jobs{MakeInterface,
                          MakeLadder,
                          MakeBadges,
                          MakeItems,
                          MakeChests,
                          MakeLifelines,
                          MakeProps,
                          LanguageJob(content.languages),
                          LearnPackJob(content.packages),
                          MakeBackgrounds};
    for (auto& job : AvatarJobs())
        jobs.push_back(std::move(job));
    for (auto& job : LandmarkJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

}  // namespace tw::art
