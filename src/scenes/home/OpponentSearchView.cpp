// The opponent search: the player's card, the opponent's card with its spinning frame and
// flag, and the level's name above them.
#include "scenes/home/OpponentSearchView.h"
#include "match/MultiPLayerSuffler.h"
#include "platform/io/Paths.h"
#include "platform/ui/Builder.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "services/GameManager.h"

namespace {

struct Card {
    tw::GameObject* frame;
    tw::Image* picture;
    tw::Image* flag;
    tw::GameObject* flagHolder;
    tw::Text* name;
    tw::Text* level;
};

Card PlayerCard(const std::string& name, tw::GameObject* parent, float x,
                const std::string& frame) {
    tw::GameObject* holder = tw::ui::MakeRect(name, parent, {x, 80}, {420, 620});
    // Rings small enough to leave the "VS" between them clear.
    tw::Image* ring = kit::Picture("Frame", holder, {0, 80}, {340, 340}, frame);
    tw::Image* picture = kit::Picture("Picture", holder, {0, 80}, {286, 286}, "");
    picture->preserveAspect = true;
    tw::GameObject* flagHolder = tw::ui::MakeRect("Flag", holder, {110, -50}, {130, 88});
    tw::Image* flag = tw::ui::MakeImage("Picture", flagHolder, {}, {130, 88}, tw::Color::White());
    tw::Text* label = kit::Label("Name", holder, {0, -170}, {420, 80}, "", 48);
    label->bold = true;
    tw::Text* level = kit::Label("Level", holder, {0, -240}, {420, 60}, "", 38, homelook::kMuted);
    return {ring->gameObject(), picture, flag, flagHolder, label, level};
}

}  // namespace

tw::GameObject* BuildOpponentSearch(const OpponentEditorData& data) {
    tw::GameObject* canvas = MakeCanvas("SearchCanvas", 60);
    tw::GameObject* panel = tw::ui::MakeFill("OpponentSearch", canvas);
    panel->SetActive(false);
    kit::Picture("Background", panel, {0, 0}, {0, 0}, "bg_home")->gameObject()->transform.Stretch();
    tw::Text* title = kit::Label("Title", panel, {0, 700}, {980, 130}, "", 72, palette::kGold);
    title->bold = true;
    kit::Label("Heading", panel, {0, 590}, {900, 70}, "Finding an opponent", 44, homelook::kMuted,
               "strFindingOpponent");

    Card player = PlayerCard("Player", panel, -270, "frame_player");
    if (GameManager* manager = GameManager::Instance.get())
        player.name->text = manager->playerName;
    Card opponent = PlayerCard("Opponent", panel, 270, "frame_opponent");
    tw::Text* versus =
        kit::Label("Versus", panel, {0, 160}, {200, 140}, "VS", 96, palette::kGold, "strVersus");
    versus->bold = true;

    auto* search = panel->AddComponent<MultiPLayerSuffler>();
    search->match_making_title = title;
    search->player_profile_Image = player.picture;
    search->player_profileIcon_Image = player.flag;
    search->selected_Profile = {opponent.picture, opponent.flag, opponent.name, opponent.level};
    search->loadingFrame = opponent.frame;
    search->wholeFrame = opponent.frame->parent();
    search->opponent_countryHolder = opponent.flagHolder;
    search->questionMark_Sprite = art::Picture(data.questionMark);
    for (const CountryFlagData& country : data.countryImages)
        search->countryImages.push_back({country.name, country.code});
    if (!data.maleNames.empty())
        search->male_name_data = tw::TextAsset::FromFile(tw::Resources::PathOf(data.maleNames));
    if (!data.femaleNames.empty())
        search->female_name_data = tw::TextAsset::FromFile(tw::Resources::PathOf(data.femaleNames));
    return panel;
}
