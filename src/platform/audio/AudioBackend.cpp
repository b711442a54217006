#include "platform/audio/AudioBackend.h"

#include "platform/audio/HeadlessAudio.h"

namespace tw {
namespace {

std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

const std::shared_ptr<AudioBackend>& AudioBackend::Current() {
    auto& backend = Installed();
    if (!backend)
        backend = std::make_shared<HeadlessAudio>();
    return backend;
}

std::shared_ptr<AudioBackend> AudioBackend::Set(std::shared_ptr<AudioBackend> backend) {
    auto previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

}  // namespace tw
