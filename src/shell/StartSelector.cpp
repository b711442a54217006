#include "shell/StartSelector.h"

#include "platform/ui/EventSystem.h"

void StartSelector::Select() {
    tw::EventSystem::SetSelectedGameObject(to_Select.get());
}
