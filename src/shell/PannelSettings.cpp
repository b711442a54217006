#include "shell/PannelSettings.h"

#include "shell/Popper.h"

void PannelSettings::BringFront(int i) {
    if (i < 0 || i >= static_cast<int>(pannels.size()))
        return;
    tw::GameObject* panel = pannels[i].get();
    if (!panel)
        return;
    tw::GameObject* parent = panel->parent();
    const bool inFront = parent && !parent->children().empty() &&
                         parent->children().back() == panel && panel->activeSelf();
    if (inFront)
        return;
    if (Popper* slide = panel->GetComponent<Popper>())
        slide->CloseReset();
    panel->SetActive(true);
    panel->SetAsLastSibling();
}
