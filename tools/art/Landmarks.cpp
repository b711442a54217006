// One landmark picture per level, in level order: landmark_00 (the tutorial's globe) to
// landmark_15.
#include "Landmarks.h"

#include "Generators.h"

namespace tw::art {

std::vector<Job> LandmarkJobs() {
    using namespace landmark;
    struct Subject {
        const char* name;
        void (*draw)(Picture&);
    };
    static const Subject kSubjects[] = {
        {"Globe", Globe},
        {"Eiffel Tower", EiffelTower},
        {"Big Ben", ClockTower},
        {"Statue of Liberty", StatueOfLiberty},
        {"Pyramids of Giza", Pyramids},
        {"Taj Mahal", TajMahal},
        {"Colosseum", Colosseum},
        {"Leaning Tower of Pisa", LeaningTower},
        {"Sydney Opera House", OperaHouse},
        {"Mount Fuji", MountFuji},
        {"Saint Basil's Cathedral", OnionDomes},
        {"Great Wall of China", GreatWall},
        {"Dutch windmill", Windmill},
        {"Brandenburg Gate", CityGate},
        {"Christ the Redeemer", Redeemer},
        {"Burj Khalifa", Skyscraper},
    };
    std::vector<Job> jobs;
    for (int i = 0; i < int(std::size(kSubjects)); ++i)
        jobs.push_back([i](Catalog& catalog) {
            Picture p;
            kSubjects[i].draw(p);
            p.Add(catalog, i, kSubjects[i].name);
        });
    return jobs;
}

}  // namespace tw::art
