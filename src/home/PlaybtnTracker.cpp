#include "home/PlaybtnTracker.h"

#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Controls.h"

void PlaybtnTracker::Start() {
    if (auto* button = GetComponent<tw::Button>())
        button->onClick.Connect(this, [this] { OnPlayClicked(); });
}

bool PlaybtnTracker::WillAsk() const {
    return !triggered && tw::PlayerPrefs::GetInt("GamePlayCount", 0) == 1;
}

void PlaybtnTracker::OnPlayClicked() {
    const bool ask = WillAsk();
    triggered = true;
    if (!ask)
        return;
    if (tw::GameObject* panel = tw::Instantiate(ratePanel, ratePanelParent.get()))
        panel->transform.localScale = {1, 1, 1};
    tw::PlayerPrefs::SetInt("GamePlayCount", 2);
    tw::PlayerPrefs::Save();
}
