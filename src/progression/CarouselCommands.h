// Script commands that drive the level carousel with a finger's drags:
//   swipe left|right     one drag across the carousel (left shows the next level)
//   select-level N       drags until level N (from 0) is selected
// Both wait until the carousel has come to rest.
#pragma once

void RegisterCarouselCommands();
