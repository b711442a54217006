// The profile screen as a player meets it: buying and choosing avatars, the flag list, the
// name prompt, and uploading a picture through the picker and the cropping view.
#include <gtest/gtest.h>

#include <fstream>

#include "content/FlagData.h"
#include "content/ImageHolder.h"
#include "online/ProfileScreen.h"
#include "platform/io/Files.h"
#include "platform/services/CropView.h"
#include "platform/services/FileChooser.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Bitmap.h"
#include "scenes/HomeWorld.h"
#include "scenes/home/HomeScreen.h"

namespace {

// The tiles of the avatar grid are the direct children of this object.
constexpr const char* kTiles = "Canvas/ProfilePanel/Avatars/Content";

// A returning player with these coins who owns "f1" and has chosen it.
void OpenProfile(HomeWorld& w, int coins, const std::function<void(PlayerStat&)>& edit = {}) {
    // The edit runs after these defaults and can replace them, as the test with the owned avatar
    // "m5" does with avatarData.
    w.StoreProfile([&](PlayerStat& s) {
        s.playerName = "Ann";
        s.playerCash = coins;
        s.avatarData = {"f1"};
        s.selectedIconId = "f1";
        if (edit)
            edit(s);
    });
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void.
    ASSERT_TRUE(w.Launch());
    Tap(w, "Canvas/TabBar/ProfileScreen");
    w.world.RunFor(1);
    ASSERT_TRUE(w.Active(kTiles));
}

// The tile of the avatar picture `name`.
tw::GameObject* Tile(HomeWorld& w, const std::string& name) {
    for (tw::GameObject* tile : w.Object(kTiles)->children()) {
        auto* data = tile->GetComponent<ProfileIconData>();
        // When the grid is rebuilt, old tiles can still be children until they are destroyed. They
        // are passed over, or a label from before the change could be read.
        if (!tile->destroyRequested() && data && data->profileIcon->sprite &&
            data->profileIcon->sprite->name == name)
            return tile;
    }
    return nullptr;
}

// Gives "SELECTED" for the chosen avatar, "UNLOCKED" for an owned one and the price for a locked
// one. A tile that is not found gives "", so the comparison fails without a null access.
std::string Label(HomeWorld& w, const std::string& name) {
    tw::GameObject* tile = Tile(w, name);
    return tile ? tile->GetComponent<ProfileIconData>()->price->text : "";
}

// Presses a tile where it is on screen: the grid scrolls it into view first.
void PressTile(HomeWorld& w, const std::string& name) {
    tw::GameObject* tile = Tile(w, name);
    ASSERT_TRUE(tile) << name;
    auto* scroll = w.Object("Canvas/ProfilePanel/Avatars")->GetComponent<tw::ScrollRect>();
    tw::GameObject* content = w.Object(kTiles);
    // How far the content can scroll; zero or less means that it all fits.
    const float height = content->transform.sizeDelta.y - 540;
    // Tiles lie at negative y below the top of the content. The sign is turned round, and 120 less
    // leaves some space above the tile.
    const float y = -tile->transform.anchoredPosition.y - 120;
    // Position 1 is the top and 0 the bottom. With a height of 1000 and a tile at -620, y is 500
    // and the position 0.5. A tile near the top gives a negative y, which is clamped so that the
    // grid stays at 1. Content that fits also gets 1, which avoids a division by zero.
    scroll->SetNormalizedPosition({0, height > 0 ? 1 - std::clamp(y / height, 0.f, 1.f) : 1});
    // The new scroll position has to reach the tile before it is tapped, because the tap goes to
    // where the tile is on screen.
    w.Frames(2);
    tw::EventSystem::Tap(tile);
    w.Frames(2);
}

TEST(ProfileScreen, ExactlyAThousandCoinsBuyAnAvatarWhichBecomesTheChosenOne) {
    HomeWorld w;
    // Exactly the price, the lowest amount that is enough; the test with 999 coins covers the
    // other side of the limit.
    OpenProfile(w, 1000);
    EXPECT_EQ(Label(w, "f1"), "SELECTED");
    EXPECT_EQ(Label(w, "m2"), "1000");
    PressTile(w, "m2");
    ASSERT_TRUE(w.Active("PopupCanvas/BuyAvatar"));
    Tap(w, "PopupCanvas/BuyAvatar/Card/Confirm");
    EXPECT_TRUE(w.Active("PopupCanvas/BuyAvatar/Card/Loading"));
    EXPECT_EQ(w.Profile().playerCash, 1000);  // not before 1.5 s
    // Just past the delay of the purchase, after which the coins are taken and the dialog closes.
    w.world.RunFor(1.6);
    EXPECT_FALSE(w.Active("PopupCanvas/BuyAvatar"));
    EXPECT_EQ(w.Profile().playerCash, 0);
    EXPECT_EQ(Label(w, "m2"), "SELECTED");
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->playerCash, 0);
    // The bought avatar is added behind those already owned.
    EXPECT_EQ(w.Saved()->avatarData, (std::vector<std::string>{"f1", "m2"}));
    EXPECT_EQ(w.Saved()->selectedIconId, "m2");
    EXPECT_EQ(GameManager::Instance->playerProfileIcon->name, "m2");
}

TEST(ProfileScreen, OfTwoLockedAvatarsPressedInTurnOnlyTheConfirmedOneIsBought) {
    HomeWorld w;
    // Enough for two avatars, so a purchase too many would show: one leaves 1500 coins, two would
    // leave 500.
    OpenProfile(w, 2500);
    PressTile(w, "m2");
    // Cancelling must also drop m2 as the avatar to buy, or the confirmation of m4 could buy it
    // too.
    Tap(w, "PopupCanvas/BuyAvatar/Card/Cancel");
    PressTile(w, "m4");
    Tap(w, "PopupCanvas/BuyAvatar/Card/Confirm");
    w.world.RunFor(1.6);
    EXPECT_EQ(w.Profile().playerCash, 1500);
    EXPECT_EQ(w.Profile().avatarData, (std::vector<std::string>{"f1", "m4"}));
    EXPECT_EQ(Label(w, "m2"), "1000");
    // The confirmation does not buy again.
    tw::GameObject* confirm = w.Object("PopupCanvas/BuyAvatar/Card/Confirm");
    // The dialog is closed by now, so the handlers are invoked directly instead of through a tap.
    // The wait after it is as long as a purchase takes, so that a late charge would be seen.
    confirm->GetComponent<tw::Button>()->onClick.Invoke();
    w.world.RunFor(1.6);
    EXPECT_EQ(w.Profile().playerCash, 1500);
}

TEST(ProfileScreen, TooFewCoinsShowTheNoticeAndChargeNothing) {
    HomeWorld w;
    // One coin less than the price.
    OpenProfile(w, 999);
    PressTile(w, "m2");
    EXPECT_TRUE(w.Active("PopupCanvas/NoEnoughCoins"));
    EXPECT_FALSE(w.Active("PopupCanvas/BuyAvatar"));
    EXPECT_EQ(w.Profile().playerCash, 999);
}

// A picture file for the picker: `width` x `height` pixels, the left half red.
std::string PictureFile(const HomeWorld& w, int width, int height) {
    tw::Bitmap b;
    b.width = width;
    b.height = height;
    // The cast comes first so that the whole product is computed as size_t. The new bytes are
    // zero, which is why green is not set below.
    b.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &b.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Red on the left, blue on the right: in a picture 300 wide, columns 0 to 149 are red.
            p[0] = x < width / 2 ? 255 : 0;
            p[2] = x < width / 2 ? 0 : 255;
            p[3] = 255;
        }
    // The name holds only the width, so two pictures of the same width in one world would share a
    // file, and the second would replace the first.
    std::string path = w.Path("picked-" + std::to_string(width) + ".png");
    EXPECT_TRUE(tw::Files::WriteAtomic(path, tw::EncodePng(b)));
    return path;
}

TEST(ProfileScreen, AnUploadedPictureIsCroppedStoredAndShownAndItStaysAfterARestart) {
    HomeWorld w;
    OpenProfile(w, 100);
    const std::string path = PictureFile(w, 300, 200);
    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    ASSERT_TRUE(tw::ImagePicker::Answer(path));
    w.Frames(2);
    ASSERT_TRUE(w.Active("PopupCanvas/CropView"));
    auto* view = w.Object("PopupCanvas/CropView")->GetComponent<tw::CropView>();
    // The selection is a square that starts as large as the picture allows: the shorter side of
    // 300 x 200.
    EXPECT_EQ(view->selSide, 200);
    // Far more than there is room for, so the move ends at the edge of the picture.
    view->Move({-1000, 0});  // to the left edge: the red half
    view->Resize({-300, 300});
    // Kept in a variable because the cropping view is closed by the crop, and the stored picture
    // is compared with it afterwards.
    const int side = view->selSide;
    EXPECT_LT(side, 200);
    Tap(w, "PopupCanvas/CropView/Crop");
    EXPECT_FALSE(w.Active("PopupCanvas/CropView"));

    ProfileInfo& p = w.Profile();
    EXPECT_EQ(p.picture_uploaded, path);
    auto saved = w.Saved();
    ASSERT_TRUE(saved);
    ASSERT_FALSE(saved->prevProfile.empty());
    // The save file holds the cropped picture as PNG bytes. Decoding them shows that the selection
    // was stored, and not the whole 300 x 200 picture.
    tw::SpritePtr stored =
        tw::Sprite::FromPng("x", std::string(saved->prevProfile.begin(), saved->prevProfile.end()));
    EXPECT_EQ(stored->width, side);
    EXPECT_EQ(stored->height, side);
    // The icon in use was made from the same bytes as the saved ones; the sizes stand for the
    // contents here.
    EXPECT_EQ(GameManager::Instance->playerProfileIcon->png.size(), saved->prevProfile.size());
    EXPECT_EQ(Label(w, "f1"), "UNLOCKED");  // the toggles are off

    // A new run shows the uploaded picture.
    w.world.LoadScene("Loader");
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(3);
    // The path and the picture were read back from the save file, as the profile was loaded again
    // on the way through the loader.
    EXPECT_EQ(w.Profile().picture_uploaded, path);
    EXPECT_EQ(GameManager::Instance->playerProfileIcon->png.size(), saved->prevProfile.size());
}

TEST(ProfileScreen, TheFileChooserListsThePicturesOfItsFoldersAndAnEntryPicksOne) {
    HomeWorld w;
    OpenProfile(w, 100);
    const std::string wide = PictureFile(w, 300, 200);
    PictureFile(w, 64, 64);
    // Lies in the same folder, to show that files other than pictures are left out.
    ASSERT_TRUE(tw::Files::WriteAtomic(w.Path("notes.txt"), "not listed"));
    auto* chooser = w.Object("PopupCanvas/ImagePicker")->GetComponent<tw::FileChooser>();
    // Only the folder of this world, so that the list does not depend on the pictures of the
    // machine running the test.
    chooser->folders = {w.dataDir};

    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    ASSERT_TRUE(w.Active("PopupCanvas/FileChooser/Card/List"));
    tw::GameObject* list = w.Object("PopupCanvas/FileChooser/Card/List/Content");
    std::vector<std::string> names;
    for (tw::GameObject* entry : list->children())
        names.push_back(entry->GetComponentInChildren<tw::Text>()->text);
    // The order is that of the text, not of the numbers: "300" comes before "64" because 3 comes
    // before 6.
    EXPECT_EQ(names, (std::vector<std::string>{"picked-300.png", "picked-64.png"}));
    Tap(w, "PopupCanvas/FileChooser/Card/Cancel");
    EXPECT_FALSE(w.Active("PopupCanvas/FileChooser"));
    // Closing the list must also end the waiting request, as the next upload starts a new one.
    EXPECT_FALSE(tw::ImagePicker::Waiting());

    Tap(w, "Canvas/TabBar/ProfileScreen");
    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    // The entries share the name "File", and the path finds the first one, picked-300.png. The
    // selection of 200 and the stored path below confirm it.
    Tap(w, "PopupCanvas/FileChooser/Card/List/Content/File");
    EXPECT_FALSE(w.Active("PopupCanvas/FileChooser"));
    ASSERT_TRUE(w.Active("PopupCanvas/CropView"));
    EXPECT_EQ(w.Object("PopupCanvas/CropView")->GetComponent<tw::CropView>()->selSide, 200);
    Tap(w, "PopupCanvas/CropView/Crop");
    EXPECT_EQ(w.Profile().picture_uploaded, wide);
}

TEST(ProfileScreen, ChoosingAnOwnedAvatarStopsUsingTheUploadedPictureAndSaves) {
    HomeWorld w;
    // Written before the launch, because the stored profile needs both its path and its bytes.
    const std::string path = PictureFile(w, 64, 64);
    const std::string png = *tw::Files::Read(path);
    OpenProfile(w, 100, [&](PlayerStat& s) {
        s.avatarData = {"f1", "m5"};
        s.picture_uploaded = path;
        s.prevProfile.assign(png.begin(), png.end());
    });
    EXPECT_EQ(GameManager::Instance->playerProfileIcon->png, png);
    // While an uploaded picture is in use no tile counts as chosen, although selectedIconId still
    // names f1.
    EXPECT_EQ(Label(w, "f1"), "UNLOCKED");
    // An owned avatar is taken at once, without the purchase dialog.
    PressTile(w, "m5");
    EXPECT_EQ(Label(w, "m5"), "SELECTED");
    EXPECT_EQ(w.Profile().picture_uploaded, "");
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->picture_uploaded, "");
    EXPECT_EQ(w.Saved()->selectedIconId, "m5");
    EXPECT_FALSE(w.Saved()->prevProfile.empty());  // kept, though not in use
    EXPECT_EQ(GameManager::Instance->playerProfileIcon->name, "m5");
}

TEST(ProfileScreen, ACancelledCropAndPicturesThatAreNoneChangeNothing) {
    HomeWorld w;
    OpenProfile(w, 100);
    // The later comparison is between pointers: the icon must be the very same sprite, not a new
    // one that looks alike.
    const tw::SpritePtr before = GameManager::Instance->playerProfileIcon;

    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    ASSERT_TRUE(tw::ImagePicker::Answer(PictureFile(w, 120, 90)));
    w.Frames(2);
    Tap(w, "PopupCanvas/CropView/Cancel");
    EXPECT_EQ(w.Profile().picture_uploaded, "");
    EXPECT_EQ(GameManager::Instance->playerProfileIcon, before);

    // Not a picture, a picture header claiming 40000 pixels a side, and a cut-off picture.
    std::string good = *tw::Files::Read(PictureFile(w, 200, 200));
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk. The width
    // lies at byte 16 and the height at byte 20, four bytes each.
    std::string huge = good.substr(0, 33);
    const unsigned char side[4] = {0x00, 0x00, 0x9C, 0x40};  // 40000, big-endian
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    const std::pair<const char*, std::string> kFiles[] = {
        {"text.png", "this is no picture"},
        {"huge.png", huge + good.substr(33)},
        {"cut.png", good.substr(0, good.size() / 2)},
    };
    for (const auto& [name, bytes] : kFiles) {
        ASSERT_TRUE(tw::Files::WriteAtomic(w.Path(name), bytes));
        Tap(w, "Canvas/ProfilePanel/Card/Upload");
        // The answer itself is accepted even for a file that cannot be used; the refusal shows in
        // the message and in the cropping view staying closed.
        ASSERT_TRUE(tw::ImagePicker::Answer(w.Path(name))) << name;
        EXPECT_EQ(w.Message(), "No Image Found!") << name;
        EXPECT_FALSE(w.Active("PopupCanvas/CropView")) << name;
        EXPECT_EQ(w.Profile().picture_uploaded, "") << name;
        // Lets the message go before the next file, which expects the same text and could
        // otherwise be satisfied by the old one.
        w.world.RunFor(4);
    }
    // No file picked at all.
    Tap(w, "Canvas/ProfilePanel/Card/Upload");
    ASSERT_TRUE(tw::ImagePicker::Answer(""));
    w.Frames(2);
    EXPECT_FALSE(w.Active("PopupCanvas/CropView"));
}

TEST(ProfileScreen, TheFlagListIsSortedByNameAndACountryWithoutAFlagCanBeChosen) {
    HomeWorld w;
    OpenProfile(w, 100);
    // France's flag picture is taken away.
    auto* holder = tw::Find("ImageHolder")->GetComponent<ImageHolder>();
    // The list may hold null sprites, so the pointer is tested before the name. This is done
    // before the flag list opens, so that the entry is filled without the picture.
    std::erase_if(holder->wordImagesList,
                  [](const tw::SpritePtr& s) { return s && s->name == "fr"; });
    Tap(w, "Canvas/ProfilePanel/Card/FlagButton");
    w.world.RunFor(1);
    tw::GameObject* list = w.Object("PopupCanvas/FlagList/List/Content");
    ASSERT_TRUE(list && list->activeInHierarchy());
    std::vector<std::string> names;
    tw::GameObject* france = nullptr;
    for (tw::GameObject* entry : list->children()) {
        auto* data = entry->GetComponent<FlagData>();
        names.push_back(data->countryName->text);
        if (names.back() == "France")
            france = entry;
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Without its flag the country must still have an entry; a skipped one would leave this null.
    ASSERT_TRUE(france);
    EXPECT_FALSE(france->GetComponent<FlagData>()->flag->sprite);
    // Called directly, since the entry may lie outside the visible part of the list, where a tap
    // would not reach it.
    france->GetComponent<tw::Button>()->OnClick();
    w.Frames(2);
    // What is stored is the country's code, which does not depend on there being a picture for it.
    EXPECT_EQ(w.Profile().countryFlag, "fr");
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->countryFlag, "fr");
}

// A new name typed on the profile screen passes the name prompt's rules, with its messages: a
// refused one leaves the name there was, in the field, the profile and the save file.
TEST(ProfileScreen, ANewNameIsTakenOnlyWhenItPassesThePromptsRules) {
    HomeWorld w;
    OpenProfile(w, 0);
    const std::string fieldPath = "Canvas/ProfilePanel/Card/NameField";
    auto* field = w.Object(fieldPath)->GetComponent<tw::InputField>();
    // The single "#" is too short as well, but gets the message about characters, so these are
    // checked before the length. "Bo" has only allowed letters and fails by length alone.
    const std::pair<const char*, const char*> kRefused[] = {
        {"", "Username is too short!"},
        {"#", "Please, don't use any specical characters."},
        {"Bo", "Username is too short!"},
        {"Ann#1", "Please, don't use any specical characters."},
    };
    for (const auto& [name, message] : kRefused) {
        // The tap gives the field the focus. The typed text then replaces the old name instead of
        // being added to it, as "Zoë" below shows.
        tw::EventSystem::Tap(w.Object(fieldPath));
        field->Type(name);
        w.Frames(2);
        EXPECT_EQ(w.Message(), message) << name;
        EXPECT_EQ(field->text(), "Ann") << name;
        EXPECT_EQ(w.Profile().playerName, "Ann") << name;
        // Waits for the message to go, so that the next name is judged by its own.
        w.world.RunFor(4);
    }
    tw::EventSystem::Tap(w.Object(fieldPath));
    // Three characters are enough, and letters outside ASCII are allowed.
    field->Type("Zoë");
    w.Frames(2);
    EXPECT_EQ(w.Profile().playerName, "Zoë");
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->playerName, "Zoë");
}

TEST(NamePrompt, ANameIsTakenOnlyWhenItPassesTheRules) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    // The test builds the prompt itself, so it does not depend on when the game would ask for a
    // name.
    tw::GameObject* prompt = BuildNamePrompt(w.Object("PopupCanvas/NamePrompt"));
    w.Frames(2);
    auto* field = prompt->FindChild("Card/NameField")->GetComponent<tw::InputField>();
    const std::pair<const char*, const char*> kRefused[] = {
        {"Al", "Username is too short!"},
        {"", "Username is too short!"},
        {"Bob!", "Please, don't use any specical characters."},
        {"An_na", "Please, don't use any specical characters."},
    };
    for (const auto& [name, message] : kRefused) {
        // Setting the text alone takes nothing; the rules are applied when Submit is pressed.
        field->SetText(name);
        Tap(w, "PopupCanvas/NamePrompt/AskUsername/Card/Submit");
        EXPECT_EQ(w.Message(), message) << name;
        // A refused name leaves the prompt open, so the next one can be tried in the same field.
        EXPECT_TRUE(w.Active("PopupCanvas/NamePrompt/AskUsername")) << name;
        w.world.RunFor(4);
    }
    // Three Cyrillic letters: the rule against special characters does not limit names to the
    // Latin alphabet.
    field->SetText("Зоя");
    Tap(w, "PopupCanvas/NamePrompt/AskUsername/Card/Submit");
    // An accepted name removes the prompt altogether: the object can no longer be found, which is
    // more than being hidden.
    EXPECT_FALSE(w.Object("PopupCanvas/NamePrompt/AskUsername"));
    EXPECT_EQ(w.Profile().playerName, "Зоя");
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->playerName, "Зоя");
}

}  // namespace
