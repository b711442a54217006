// The match controller's sounds, tutorial panel, vibration, coin counter steps and bonus
// plane.
#include "match/MatchLinks.h"
#include "match/gamemanagermain.h"
#include "platform/services/Vibration.h"

void gamemanagermain::PlayCoinAudio() {
    PlayAudio(coinClip);
}

// Steps the shown count by one without touching the wallet. The count may drift from the wallet
// while the steps run, and FinalCoinIncrease then replaces it with the wallet's amount.
void gamemanagermain::IncreaseCoinUI() {
    ++coinsAvailable;
    ShowCoins();
}

void gamemanagermain::FinalCoinIncrease() {
    coinsAvailable = matchlinks::WalletCoins();
    ShowCoins();
    matchlinks::SaveProfile();
}

// One source serves every clip played here, so a new clip cuts off the one still playing. Without
// a source the call does nothing.
void gamemanagermain::PlayAudio(const tw::AudioClipPtr& m_clip) {
    tw::AudioSource* source = audioSource.get();
    if (!source)
        return;
    if (source->isPlaying())
        source->Stop();
    source->SetClip(m_clip);
    source->Play();
}

// An index outside the clip list, negative ones included, plays nothing, so a control may pass an
// index that has no clip.
void gamemanagermain::AudiosForButtons(int index) {
    if (index >= 0 && static_cast<size_t>(index) < clips.size())
        matchlinks::PlayOtherSound(clips[index]);
}

void gamemanagermain::VibratePhone(int ScriptIndex) {
    if (ScriptIndex != 0)
        tw::Vibration::Vibrate();
}

void gamemanagermain::OpenTutorialPanel(const std::string& Tips) {
    SetTutorialText(Tips);
    if (auto* panel = tutorialPanel.get())
        panel->SetActive(true);
}

void gamemanagermain::SetTutorialText(const std::string& Tips) {
    if (auto* label = tutorialText.get())
        label->text = Tips;
}

void gamemanagermain::CloseTutorialPanel(tw::GameObject* Panel) {
    HidePanel(Panel);
}

void gamemanagermain::HidePanel(tw::GameObject* panel) {
    if (panel)
        panel->SetActive(false);
}

// The coins are credited whether or not the plane is flying; the flag decides only whether the
// button is hidden.
void gamemanagermain::CollectPlaneCoins(int coins) {
    matchlinks::AddCoins(coins, "correct_answer");
    if (planeIsFlying)
        if (auto* plane = planeButton.get())
            plane->SetActive(false);
}

void gamemanagermain::MovePLane() {
    tw::GameObject* plane = planeButton.get();
    tw::GameObject* start = planeStartPoint.get();
    if (!plane || !start)
        return;
    // Placed before it is activated, so the plane does not appear for a moment at its former
    // position.
    tw::Layout::SetWorldPosition(plane, tw::Layout::WorldPosition(start));
    plane->SetActive(true);
    planeIsFlying = true;
}
