#include "shell/RandomCountAssigner.h"

#include <string>

#include "platform/engine/Random.h"

void RandomCountAssigner::Start() {
    if (tw::Text* text = label ? label.get() : GetComponent<tw::Text>())
        text->text = std::to_string(tw::Random::Range(1000, 2000));
}
