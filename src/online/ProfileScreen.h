// The profile screen: the player's name, flag and avatar as others see them, the avatar tiles
// (owned ones to choose, locked ones to buy for 1000 coins) and the purchase confirmation.
#pragma once

#include <string>
#include <vector>

#include "content/ImageHolder.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "player/ProfileIconData.h"

class ProfileManager;

class ProfileScreen : public tw::Component {
public:
    static tw::Ref<ProfileScreen> Instance;

    tw::Ref<tw::InputField> userName;
    tw::Ref<tw::Text> userNameText, userNameSizeText;
    tw::Ref<tw::GameObject> userChangeNameIcon;
    tw::Ref<tw::Image> countryFlag, profileIcon, profileIconBottom;
    tw::ObjectTemplate _ProfileTilePrefab;  // an avatar tile (ProfileIconData)
    tw::Ref<tw::GameObject> _ProfileTileContainer;
    tw::Ref<tw::ToggleGroup> _ToggleGroup;
    std::string currentSelected;
    std::vector<std::string> _boughtProfileIcon;
    std::vector<tw::Ref<ProfileIconData>> _generatedProfileIcon;
    tw::Ref<tw::GameObject> _BuyConfirm, _NoEnoughCoins;
    tw::Ref<tw::Image> _BuyImage;
    tw::Ref<tw::Button> _ConfirmButton;
    tw::Ref<tw::GameObject> _LoadingEffect;
    tw::Ref<ProfileManager> _ProfileManager;
    tw::Ref<ImageHolder> ih;

    static constexpr const char* kLocked = "1000";
    static constexpr const char* kUnlocked = "UNLOCKED";
    static constexpr const char* kSelected = "SELECTED";

    // Opening the screen (each time it is enabled): fills it and builds the tiles.
    void LoadProfile();
    void UpdateUI();
    void GenerateAvatar();
    void MakeVisible(ProfileIconData& tile);
    tw::Routine MakePurchase(tw::Ref<ProfileIconData> tile);
    void OnNameEndEdit(const std::string& newName);
    void FirstLoadImage();
    void SwithToggleOff();
    void ClearDatas();
    // Shows `picture` in the screen's two avatar images.
    void ShowAvatar(const tw::SpritePtr& picture);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OfferPurchase(tw::Ref<ProfileIconData> tile);
    void Choose(ProfileIconData& tile, bool on);
    // The built-in avatar picture of this name; none when there is no such picture.
    tw::SpritePtr AvatarNamed(const std::string& name) const;
    int confirmConnection_ = -1;
};
