// Two installations on one server: each sees the other on the leaderboard, ranked by coins
// earned; one changes its name, flag and avatar and uploads a cropped picture, and after a
// restart all of it is still there, in its save file and in its record on the server.
#include <gtest/gtest.h>

#include "content/FlagData.h"
#include "online/CloudWorld.h"
#include "online/ProfileScreen.h"
#include "platform/io/Files.h"
#include "platform/services/CropView.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Bitmap.h"

namespace {

// One installation's run against `cloud`: its own data folder, this run only.
class Installation : public HomeWorld {
public:
    explicit Installation(const std::string& endpoint) {
        tw::AppSettings::Set("cloud.endpoint", endpoint);
        tw::CloudDatabase::SetAnswersWithinFrame(true);
    }
    ~Installation() { tw::CloudDatabase::SetAnswersWithinFrame(false); }
    void OpenLeaderboard() {
        Tap(*this, "Canvas/TabBar/LeaderboardScreen");
        world.RunUntil([] { return CloudFetchUser::Instance->pendingDownloads() == 0; }, 10);
        world.RunFor(1);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (tw::GameObject* row : Object("Canvas/LeaderboardPanel/Board/List/Content")->children())
            if (!row->destroyRequested())
                names.push_back(row->FindChild("Name")->GetComponent<tw::Text>()->text);
        return names;
    }
};

TEST(TwoInstallations, SeeEachOtherRankedAndKeepTheirProfileChangesAcrossARestart) {
    LocalCloud cloud;
    std::string annId;
    {
        Installation ann(cloud.endpoint());
        ann.StoreProfile([](PlayerStat& s) {
            s.playerName = "Ann";
            s.userId = "AnnAnnAnn123";
            s.earnedCoins = s.playerCash = 300;
        });
        ASSERT_TRUE(ann.Launch());
        ann.OpenLeaderboard();
        EXPECT_EQ(ann.Names(), (std::vector<std::string>{"Ann", "Tarnwick"}));
        annId = ann.Profile().userId;
    }
    const std::string picture = (std::filesystem::temp_directory_path() /
                                 ("tarnwick-journey-" + std::to_string(::getpid()) + ".png"))
                                    .string();
    {
        Installation bob(cloud.endpoint());
        bob.StoreProfile([](PlayerStat& s) {
            s.playerName = "Bob";
            s.userId = "BobBobBob123";
            s.earnedCoins = s.playerCash = 1500;
            s.avatarData = {"f1"};
        });
        ASSERT_TRUE(bob.Launch());
        bob.OpenLeaderboard();
        EXPECT_EQ(bob.Names(), (std::vector<std::string>{"Bob", "Ann", "Tarnwick"}));

        // The profile: a new name, a flag, an avatar bought, a picture uploaded and cropped.
        Tap(bob, "Canvas/TabBar/ProfileScreen");
        bob.world.RunFor(1);
        bob.Object("Canvas/ProfilePanel/Card/NameField")
            ->GetComponent<tw::InputField>()
            ->Type("Roberto");
        Tap(bob, "Canvas/ProfilePanel/Card/FlagButton");
        bob.world.RunFor(1);
        for (tw::GameObject* entry : bob.Object("PopupCanvas/FlagList/List/Content")->children())
            if (entry->GetComponent<FlagData>()->countryName->text == "Brazil")
                entry->GetComponent<tw::Button>()->OnClick();
        bob.world.RunFor(1);
        for (tw::GameObject* tile : bob.Object("Canvas/ProfilePanel/Avatars/Content")->children())
            if (tile->GetComponent<ProfileIconData>()->profileIcon->sprite->name == "m1")
                tile->GetComponent<tw::Button>()->OnClick();
        Tap(bob, "PopupCanvas/BuyAvatar/Card/Confirm");
        bob.world.RunFor(1.6);
        EXPECT_EQ(bob.Profile().playerCash, 500);

        tw::Bitmap b;
        b.width = 240;
        b.height = 160;
        b.rgba.assign(static_cast<size_t>(240) * 160 * 4, 200);
        ASSERT_TRUE(tw::Files::WriteAtomic(picture, tw::EncodePng(b)));
        Tap(bob, "Canvas/ProfilePanel/Card/Upload");
        ASSERT_TRUE(tw::ImagePicker::Answer(picture));
        bob.Frames(2);
        bob.Object("PopupCanvas/CropView")->GetComponent<tw::CropView>()->Resize({-80, 80});
        Tap(bob, "PopupCanvas/CropView/Crop");

        // A restart of the same installation.
        bob.world.LoadScene("Loader");
        ASSERT_TRUE(bob.RunUntilScene("MainPage"));
        bob.world.RunFor(2);
        ProfileInfo& p = bob.Profile();
        EXPECT_EQ(p.playerName, "Roberto");
        EXPECT_EQ(p.countryFlag, "br");
        EXPECT_EQ(p.avatarData, (std::vector<std::string>{"f1", "m1"}));
        EXPECT_EQ(p.picture_uploaded, picture);
        auto saved = bob.Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->playerName, "Roberto");
        EXPECT_EQ(saved->countryFlag, "br");
        EXPECT_EQ(saved->selectedIconId, "m1");
        EXPECT_FALSE(saved->prevProfile.empty());
        EXPECT_EQ(GameManager::Instance->playerProfileIcon->png.size(), saved->prevProfile.size());

        bob.OpenLeaderboard();
        EXPECT_EQ(bob.Names(), (std::vector<std::string>{"Roberto", "Ann", "Tarnwick"}));
        // The secret of the claim is kept in the preference store and never logged.
        const std::string secret = tw::PlayerPrefs::GetString("CloudSecret");
        EXPECT_EQ(secret.size(), 64u);
        for (const std::string& line : tw::Debug::Lines())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    const std::string record = cloud.Read("UserData/users/BobBobBob123");
    EXPECT_NE(record.find("\"playerName\":\"Roberto\""), std::string::npos) << record;
    EXPECT_NE(record.find("\"profileIcon\":\"m1\""), std::string::npos) << record;
    EXPECT_NE(record.find("\"earnedCoins\":1500"), std::string::npos) << record;
    EXPECT_NE(cloud.Read("UserData/users/" + annId).find("\"Ann\""), std::string::npos);
    std::filesystem::remove(picture);
}

}  // namespace
