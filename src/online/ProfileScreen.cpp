/*
 * Fills the profile screen, builds its avatar tiles and carries out choosing, buying and renaming.
 * Enabling it refreshes the name and images, then builds one tile per built-in picture: owned ones
 * get a toggle that leads to Choose, the others a button that leads to OfferPurchase and, once
 * confirmed, MakePurchase. An avatar is identified throughout by its sprite's name. The current
 * choice is kept both here and in ProfileManager, and GenerateAvatar reads it back from there, so
 * the two have to be changed together. While picture_uploaded is not empty, no tile counts as
 * selected.
 */
#include "online/ProfileScreen.h"

#include <algorithm>
#include <string_view>

#include "content/LanguageManager.h"
#include "content/RectTrAlignToText.h"
#include "online/ImageUpload.h"
#include "online/NameRefusal.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "services/GameManager.h"

tw::Ref<ProfileScreen> ProfileScreen::Instance;

namespace {

// Looked up afresh on each call and null without a manager, so callers test the result, again
// after a wait.
ProfileInfo* Profile() {
    ProfileManager* pm = ProfileManager::Instance();
    return pm ? pm->_ProfileInfo.get() : nullptr;
}

// A tile's label in the chosen language; the locked tile's price is shown as it is.
void SetLabel(ProfileIconData& tile, const char* text) {
    if (!tile.price)
        return;
    // The view makes == compare the characters and not the addresses. The locked price falls
    // through to the last branch untranslated, because OfferPurchase parses the label back into a
    // number.
    const std::string_view shown = text;
    if (shown == ProfileScreen::kSelected)
        tile.price->text = LanguageManager::DisplayText("strAvatarSelected", text);
    else if (shown == ProfileScreen::kUnlocked)
        tile.price->text = LanguageManager::DisplayText("strAvatarUnlocked", text);
    else
        tile.price->text = text;
}

// The name that ownership and selection are compared by; empty when the tile has no image or no
// sprite.
std::string TileName(const ProfileIconData& tile) {
    return tile.profileIcon && tile.profileIcon->sprite ? tile.profileIcon->sprite->name : "";
}

}  // namespace

void ProfileScreen::Awake() {
    // A second screen destroys its own object and returns before it touches the shared Instance or
    // the profile.
    if (Instance && Instance.get() != this) {
        tw::Destroy(gameObject());
        return;
    }
    Instance = this;
    for (tw::Image* image : {countryFlag.get(), profileIcon.get(), profileIconBottom.get()})
        if (image)
            image->preserveAspect = true;
    _ProfileManager = ProfileManager::_instance;
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        ih = holder->GetComponent<ImageHolder>();
    if (_ProfileManager) {
        // SetUpProfile runs before the manager's currentSelected is copied, so the copy is taken
        // from the manager after its setup.
        _ProfileManager->SetUpProfile();
        currentSelected = _ProfileManager->currentSelected;
    }
    if (_BuyConfirm)
        _BuyConfirm->SetActive(false);
    if (_NoEnoughCoins)
        _NoEnoughCoins->SetActive(false);
}

void ProfileScreen::OnEnable() {
    // The screen opens: filled from the profile, with the uploaded picture when in use.
    LoadProfile();
    FirstLoadImage();
}

void ProfileScreen::OnDisable() {
    // The tiles live only while the screen is enabled; the next OnEnable builds them again from
    // the profile.
    ClearDatas();
}

tw::SpritePtr ProfileScreen::AvatarNamed(const std::string& name) const {
    return ih && !name.empty() ? ImageHolder::FindByName(ih->profileIconsList, name) : nullptr;
}

void ProfileScreen::ShowAvatar(const tw::SpritePtr& picture) {
    for (tw::Image* image : {profileIcon.get(), profileIconBottom.get()})
        if (image)
            image->sprite = picture;
}

void ProfileScreen::LoadProfile() {
    // UpdateUI comes first because it runs the manager's SetUpProfile, and GenerateAvatar then
    // reads the manager's currentSelected.
    UpdateUI();
    GenerateAvatar();
}

// Does more than redraw: it also saves the profile and runs the manager's setup again, so each
// call has that cost. The name comes from the profile, while the flag and the avatar come from
// GameManager. Without a profile nothing is touched.
void ProfileScreen::UpdateUI() {
    ProfileInfo* profile = Profile();
    GameManager* manager = GameManager::Instance.get();
    if (!profile)
        return;
    if (userName)
        userName->SetText(profile->playerName);
    if (manager) {
        if (countryFlag)
            countryFlag->sprite = manager->playerProfileFlag;
        ShowAvatar(manager->playerProfileIcon);
    }
    SaveManager::SavePlayerStat(profile);
    if (_ProfileManager)
        _ProfileManager->SetUpProfile();
}

void ProfileScreen::ClearDatas() {
    for (auto& tile : _generatedProfileIcon)
        if (tile)
            tw::Destroy(tile->gameObject());
    _generatedProfileIcon.clear();
}

// Starts from an empty container, so repeated calls do not pile up tiles. The old tiles are gone
// even when a missing profile, holder, prefab or container stops the rebuild.
void ProfileScreen::GenerateAvatar() {
    ClearDatas();
    if (_ProfileManager)
        currentSelected = _ProfileManager->currentSelected;
    ProfileInfo* profile = Profile();
    if (!profile || !ih || !_ProfileTilePrefab || !_ProfileTileContainer)
        return;
    // A working copy of the owned names; MakePurchase appends to it and hands the whole list back
    // to the profile.
    _boughtProfileIcon = profile->avatarData;
    for (const tw::SpritePtr& picture : ih->profileIconsList) {
        if (!picture)
            continue;
        tw::GameObject* obj = tw::Instantiate(_ProfileTilePrefab, _ProfileTileContainer.get());
        auto* tile = obj->GetComponent<ProfileIconData>();
        if (!tile)
            continue;
        if (tile->profileIcon) {
            tile->profileIcon->sprite = picture;
            tile->profileIcon->preserveAspect = true;
        }
        // Owned means that the picture's name is in the bought list, so renaming a sprite asset
        // would lock it for players who already have it.
        const bool owned = std::find(_boughtProfileIcon.begin(), _boughtProfileIcon.end(),
                                     picture->name) != _boughtProfileIcon.end();
        if (owned) {
            MakeVisible(*tile);
        } else {
            if (tile->coin)
                tile->coin->SetActive(true);
            SetLabel(*tile, kLocked);
            for (tw::Image* g : {tile->NormalGraphics.get(), tile->SelectedGraphics.get()})
                if (g)
                    g->gameObject()->SetActive(false);
            // Only locked tiles get a button. It is the counterpart of the toggle that MakeVisible
            // adds, and MakePurchase removes it when the tile is bought.
            auto* button = obj->AddComponent<tw::Button>();
            tw::Ref<ProfileScreen> self = this;
            tw::Ref<ProfileIconData> ref = tile;
            // The handler keeps references and tests both at the click, since ClearDatas destroys
            // tiles while the screen object lives on.
            button->onClick.Connect(obj, [self, ref] {
                if (self && ref)
                    self->OfferPurchase(ref);
            });
        }
        _generatedProfileIcon.emplace_back(tile);
    }
}

// Turns a tile into an owned one, either while the tiles are built or right after a purchase.
// currentSelected must already be up to date, as the label and the toggle state are worked out
// from it.
void ProfileScreen::MakeVisible(ProfileIconData& tile) {
    ProfileInfo* profile = Profile();
    if (profile && !profile->picture_uploaded.empty())
        if (ImageUpload* upload = ImageUpload::Instance.get())
            upload->LoadImage();
    tile.isVisible = true;
    if (tile.coin)
        tile.coin->SetActive(false);
    if (tile.discountGraphics)
        tile.discountGraphics->gameObject()->SetActive(false);
    for (tw::Image* g : {tile.NormalGraphics.get(), tile.SelectedGraphics.get()})
        if (g)
            g->gameObject()->SetActive(true);
    tw::GameObject* obj = tile.gameObject();
    auto* toggle = obj->GetComponent<tw::Toggle>();
    // The toggle and its listener are added only when the tile has no toggle yet, so a second call
    // on the same tile does not make Choose run twice per change.
    if (!toggle) {
        toggle = obj->AddComponent<tw::Toggle>();
        if (tile.NormalGraphics)
            toggle->targetGraphic = tile.NormalGraphics;
        if (tile.SelectedGraphics)
            toggle->graphic = tile.SelectedGraphics->gameObject();
        toggle->group = _ToggleGroup;
        if (_ToggleGroup)
            _ToggleGroup->Register(toggle);
        tw::Ref<ProfileScreen> self = this;
        tw::Ref<ProfileIconData> ref = &tile;
        toggle->onValueChanged.Connect(obj, [self, ref](bool on) {
            if (self && ref)
                self->Choose(*ref, on);
        });
    }
    // An uploaded picture overrides the built-in choice: if currentSelected is this tile's name
    // but picture_uploaded is set, the tile reads as unlocked and its toggle stays off.
    const bool selected =
        TileName(tile) == currentSelected && (!profile || profile->picture_uploaded.empty());
    SetLabel(tile, selected ? kSelected : kUnlocked);
    // Set without notifying, because a notification would run Choose, which changes and saves the
    // profile, merely for drawing the tile.
    toggle->SetIsOnWithoutNotify(selected);
}

// Runs for a tile switched on and also for one switched off. The off case only relabels its tile;
// the profile is then given currentSelected, whatever it holds at that moment, and not the name of
// the tile that went off.
void ProfileScreen::Choose(ProfileIconData& tile, bool on) {
    ProfileInfo* profile = Profile();
    if (!profile)
        return;
    if (on) {
        SetLabel(tile, kSelected);
        currentSelected = TileName(tile);
        // Copied to the manager because GenerateAvatar takes the selection from there when the
        // screen is next filled.
        if (_ProfileManager)
            _ProfileManager->currentSelected = currentSelected;
        // Choosing a built-in avatar ends the use of the uploaded picture; left in place, it would
        // keep MakeVisible from marking any tile as selected.
        profile->picture_uploaded.clear();
        // The choice is the player's avatar from now on, here and in the cloud's record.
        profile->SelectIconId(currentSelected);
        profile->profileIcon = currentSelected;
        if (PGameManager* wallet = PGameManager::Instance())
            wallet->SaveGame();
    } else {
        SetLabel(tile, kUnlocked);
    }
    profile->ChangeProfile(currentSelected);
    UpdateUI();
}

void ProfileScreen::SwithToggleOff() {
    for (auto& tile : _generatedProfileIcon)
        if (tile)
            if (auto* toggle = tile->gameObject()->GetComponent<tw::Toggle>()) {
                // Switched off silently, so that Choose does not run and write to the profile for
                // each tile.
                toggle->SetIsOnWithoutNotify(false);
                if (tile->isVisible)
                    SetLabel(*tile, kUnlocked);
            }
}

void ProfileScreen::FirstLoadImage() {
    ProfileInfo* profile = Profile();
    if (!profile || profile->picture_uploaded.empty())
        return;
    // The uploaded picture is the avatar in use, so no tile may stay marked before it is loaded.
    SwithToggleOff();
    if (ImageUpload* upload = ImageUpload::Instance.get())
        upload->LoadImage();
}

// Checks that the player can pay, then arms the confirm button for this tile. No coins are taken
// here; that happens in MakePurchase.
void ProfileScreen::OfferPurchase(tw::Ref<ProfileIconData> tile) {
    ProfileInfo* profile = Profile();
    if (!profile || !tile)
        return;
    // The price is read from the tile's own label: "1000" gives 1000, so a player with 999 gets
    // the panel for too few coins and one with exactly 1000 may go on.
    const int price = tile->price ? std::atoi(tile->price->text.c_str()) : 0;
    if (profile->playerCash < price) {
        if (_NoEnoughCoins)
            _NoEnoughCoins->SetActive(true);
        return;
    }
    if (_BuyImage && tile->profileIcon)
        _BuyImage->sprite = tile->profileIcon->sprite;
    if (_BuyConfirm)
        _BuyConfirm->SetActive(true);
    if (!_ConfirmButton)
        return;
    // The confirmation buys the tile it shows, once.
    if (confirmConnection_ >= 0)
        _ConfirmButton->onClick.Disconnect(confirmConnection_);
    // An earlier offer that was never confirmed has been disconnected by now, so one press cannot
    // buy two tiles.
    tw::Ref<ProfileScreen> self = this;
    confirmConnection_ = _ConfirmButton->onClick.Connect(gameObject(), [self, tile] {
        if (!self || !self->_ConfirmButton || !tile)
            return;
        self->_ConfirmButton->onClick.Disconnect(self->confirmConnection_);
        // -1 marks that no handler is connected, so the next offer does not disconnect an id that
        // is already used up.
        self->confirmConnection_ = -1;
        // Stays disabled until MakePurchase ends, which keeps the button from being pressed during
        // its wait.
        self->_ConfirmButton->interactable = false;
        self->StartCoroutine(self->MakePurchase(tile));
    });
}

// Waits 1.5 seconds behind the loading effect and then makes the purchase. The tile and the
// profile are tested after the wait; if either is gone, no coins are taken, but the effect and the
// confirmation are still closed and the button enabled again.
tw::Routine ProfileScreen::MakePurchase(tw::Ref<ProfileIconData> tile) {
    if (_LoadingEffect)
        _LoadingEffect->SetActive(true);
    // The buy button goes before the wait, so the tile cannot be offered again while its purchase
    // is running.
    if (tile)
        if (auto* button = tile->gameObject()->GetComponent<tw::Button>())
            tw::Destroy(button);
    co_await tw::Wait(1.5);
    ProfileInfo* profile = Profile();
    if (tile && profile) {
        // The charge is a fixed amount, separate from the label that OfferPurchase compares with,
        // so this number and kLocked have to change together.
        if (PGameManager* wallet = PGameManager::Instance())
            wallet->CoinDecreaseNoAnim(1000);
        // Set before MakeVisible, which compares the tile's name with it to choose the label and
        // the toggle state.
        currentSelected = TileName(*tile);
        if (_ProfileManager)
            _ProfileManager->currentSelected = currentSelected;
        _boughtProfileIcon.push_back(currentSelected);
        MakeVisible(*tile);
        // The bought avatar is the chosen one.
        profile->SelectIconId(currentSelected);
        profile->profileIcon = currentSelected;
        profile->ChangeProfile(currentSelected);
        if (GameManager* manager = GameManager::Instance.get())
            ShowAvatar(manager->playerProfileIcon);
        profile->UpdateAvatarData(_boughtProfileIcon);
    }
    if (_LoadingEffect)
        _LoadingEffect->SetActive(false);
    if (_ConfirmButton)
        _ConfirmButton->interactable = true;
    if (_BuyConfirm)
        _BuyConfirm->SetActive(false);
}

// Applies an edited name, or puts the old one back in the field when the rules refuse it. With an
// input field present its text is used, and the argument only without one.
void ProfileScreen::OnNameEndEdit(const std::string& newName) {
    ProfileInfo* profile = Profile();
    if (!profile)
        return;
    const std::string name = userName ? userName->text() : newName;
    // The name prompt's rules hold here too: a refused name leaves the one there was.
    if (!RefuseBadPlayerName(name).empty()) {
        if (userName)
            userName->SetText(profile->playerName);
        return;
    }
    profile->ChangeName(name);
    UpdateUI();
    if (userNameText)
        userNameText->text = profile->playerName;
    if (userNameSizeText)
        userNameSizeText->text = profile->playerName;
    // Comes last, once both name texts hold the new name.
    if (userChangeNameIcon)
        if (auto* align = userChangeNameIcon->GetComponent<RectTrAlignToText>())
            align->Adapt();
}
