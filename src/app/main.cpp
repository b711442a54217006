#include "platform/engine/World.h"

int main() {
    tw::World world;
    world.Tick();
    return 0;
}
