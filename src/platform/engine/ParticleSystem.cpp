#include "platform/engine/ParticleSystem.h"

#include "platform/engine/World.h"

namespace tw {

void ParticleSystem::Play() {
    startedAt_ = World::Current().time();
    ++playCount_;
}

void ParticleSystem::Stop() {
    startedAt_ = -1;
}

bool ParticleSystem::isPlaying() const {
    return startedAt_ >= 0 && World::Current().time() - startedAt_ < duration;
}

float ParticleSystem::elapsed() const {
    return startedAt_ < 0 ? 0 : static_cast<float>(World::Current().time() - startedAt_);
}

}  // namespace tw
