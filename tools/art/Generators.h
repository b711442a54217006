// The picture families the art generator makes. Each job adds its pictures to a catalogue of
// its own, so jobs can run side by side and still merge in one fixed order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Catalog.h"

namespace tw::art {

using Job = std::function<void(Catalog&)>;

// What the content defines that pictures are made for.
struct ContentNames {
    std::vector<std::string> languages;  // language codes, such as "en-US"
    std::vector<std::string> packages;   // package names in content order, such as "BABY"
};

void MakeInterface(Catalog& catalog);             // panels, buttons, answer options, level card
void MakeLadder(Catalog& catalog);                // rungs, markers, avatar frames, crown
void MakeBadges(Catalog& catalog);                // tick and cross badges, interface glyphs
void MakeItems(Catalog& catalog);                 // coins, gems, cash, heart, power
void MakeChests(Catalog& catalog);                // gold, silver and bronze chests with their lids
void MakeLifelines(Catalog& catalog);             // the five lifeline icons
void MakeProps(Catalog& catalog);                 // bonus plane, lucky wheel and its pointer
std::vector<Job> AvatarJobs();                    // the 57 + 43 built-in avatars, one job each
std::vector<Job> LandmarkJobs();                  // one landmark per level, one job each
Job LanguageJob(std::vector<std::string> codes);  // one icon per interface language
Job LearnPackJob(std::vector<std::string> packages);  // one icon per level package
void MakeBackgrounds(Catalog& catalog);               // screen gradients

// Every job, in manifest order.
std::vector<Job> AllJobs(const ContentNames& content);

}  // namespace tw::art
