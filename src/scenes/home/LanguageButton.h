// One button of the language chooser (the language manager's template): its flag, its name
// and a mark while it is the chosen language.
#pragma once

#include "platform/engine/World.h"

tw::GameObject* BuildLanguageButton(tw::GameObject* parent);
