// The landmark subjects, one drawing function each, and the order the levels use them in.
#pragma once

#include "LandmarkKit.h"

namespace tw::art::landmark {

void Globe(Picture& p);
void EiffelTower(Picture& p);
void ClockTower(Picture& p);
void StatueOfLiberty(Picture& p);
void Pyramids(Picture& p);
void TajMahal(Picture& p);
void Colosseum(Picture& p);
void LeaningTower(Picture& p);
void OperaHouse(Picture& p);
void MountFuji(Picture& p);
void OnionDomes(Picture& p);
void GreatWall(Picture& p);
void Windmill(Picture& p);
void CityGate(Picture& p);
void Redeemer(Picture& p);
void Skyscraper(Picture& p);

}  // namespace tw::art::landmark
