/*
 * Plays the search for an opponent each time the object is enabled, then moves on to the match.
 * Search fills in the player's side, spins the frame, has ShowOpponent draw a random opponent, and
 * after a pause loads the next scene. The name and picture drawn are left in GameManager, so they
 * outlast this screen's own widgets.
 */
#include "match/MultiPLayerSuffler.h"
#include "content/LanguageManager.h"
#include "platform/ui/OptionalRefs.h"

#include "content/ImageHolder.h"
#include "match/OpponentList.h"
#include "navigation/LevelLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/io/Paths.h"
#include "player/PGameManager.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

namespace {

using tw::ui::SetText;

void SetSprite(const tw::Ref<tw::Image>& image, const tw::SpritePtr& sprite) {
    if (tw::Image* i = image.get())
        i->sprite = sprite;
}

}  // namespace

// Only on the game page does the sound manager take over the scene's own audio source; on other
// pages it keeps the one it has.
void MultiPLayerSuffler::Awake() {
    if (tw::SceneManager::GetActiveScene().name != "GamePage")
        return;
    if (SoundManager* sound = SoundManager::Instance.get())
        if (tw::GameObject* source = tw::Find("AudioSource"))
            if (auto* audio = source->GetComponent<tw::AudioSource>())
                sound->audioSource = audio;
}

void MultiPLayerSuffler::OnEnable() {
    // A search still running from an earlier enable is stopped first, so that two cannot draw
    // opponents and load scenes side by side.
    StopCoroutine(search_);
    search_ = StartCoroutine(Search());
}

// The first entry with the country's name wins; a country not in the list gives an empty code.
std::string MultiPLayerSuffler::FlagCode(const std::string& country) const {
    for (const CountryData& entry : countryImages)
        if (entry.name == country)
            return entry.code;
    return {};
}

tw::Routine MultiPLayerSuffler::Search() {
    GameManager* manager = GameManager::Instance.get();
    if (manager) {
        manager->isGameSearching = true;
        SetText(match_making_title, LanguageManager::PlaceName(manager->current_level_name));
        SetSprite(player_profile_Image, manager->playerProfileIcon);
        SetSprite(player_profileIcon_Image, manager->playerProfileFlag);
    }
    SetText(selected_Profile.name_text,
            LanguageManager::DisplayText("strSearching", "Searching..."));
    SetText(selected_Profile.level_text, "");
    SetSprite(selected_Profile.profile, questionMark_Sprite);
    if (tw::GameObject* holder = opponent_countryHolder.get())
        holder->SetActive(false);

    // Each turn must finish before the next begins. Without a frame to turn, a plain wait of the
    // same length keeps the search as long.
    for (int spin = 0; spin < kSpins; ++spin) {
        if (tw::GameObject* frame = loadingFrame.get()) {
            bool done = false;
            tw::Tweens::RotateAround(frame, 360, kSpinSeconds)
                .setEase(tw::Ease::InOutCubic)
                .setOnComplete([&done] { done = true; });
            co_await tw::Until([&done] { return done; });
        } else {
            co_await tw::Wait(kSpinSeconds);
        }
    }

    if (tw::GameObject* holder = opponent_countryHolder.get())
        holder->SetActive(true);
    if (PGameManager* wallet = tw::FindObjectOfType<PGameManager>())
        wallet->PlayScaleAnim(wholeFrame.get());
    if (manager)
        manager->isGameSearching = false;
    ShowOpponent();

    co_await tw::Wait(kShowSeconds);
    // On the game page itself the scene is loaded afresh; elsewhere the level loader takes over.
    // No wait comes between hiding this object and asking for the load, so the request goes out in
    // the same run of the routine.
    if (tw::SceneManager::GetActiveScene().name == "GamePage") {
        gameObject()->SetActive(false);
        tw::SceneManager::LoadSceneAsync("GamePage");
    } else if (tw::GameObject* loader = tw::Find("levelLoader")) {
        if (auto* level = loader->GetComponent<LevelLoader>())
            level->LoadNextLevel();
    }
}

void MultiPLayerSuffler::ShowOpponent() {
    // One draw picks both the name list and the picture folder, so that name and picture belong
    // together.
    const bool male = tw::Random::value() > 0.5f;
    const std::shared_ptr<tw::TextAsset>& list = male ? male_name_data : female_name_data;
    const std::string folder = male ? "100profiles/57males/" : "100profiles/43females/";
    const std::optional<OpponentLine> drawn = list ? opponents::Draw(list->text()) : std::nullopt;
    // Without a usable line the card keeps its searching text and the manager its earlier
    // opponent, but Search still goes on to the match.
    if (!drawn) {
        tw::Debug::LogWarning("Opponent list without a usable line");
        return;
    }
    GameManager* manager = GameManager::Instance.get();
    if (manager)
        manager->opponentName = drawn->name;
    SetText(selected_Profile.name_text, drawn->name);

    const std::string code = FlagCode(drawn->country);
    if (ImageHolder* pictures = tw::FindObjectOfType<ImageHolder>())
        if (tw::SpritePtr flag = ImageHolder::FindByName(pictures->wordImagesList, code))
            SetSprite(selected_Profile.profileIcon, flag);

    const std::string path = tw::Resources::PathOf(folder + drawn->picture + ".png");
    tw::SpritePtr picture = tw::Sprite::FromFile(drawn->picture, path);
    SetSprite(selected_Profile.profile, picture);
    // The same picture is handed to the manager, so the match can show the opponent seen here
    // without loading the file again.
    if (manager)
        manager->opponentIcon = picture;
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(SoundEffects::opponent_found);
}
