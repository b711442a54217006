// Two installations on one server: each wins matches, whose coins reach the cloud with the
// player's record, and sees the other on the leaderboard, ranked by coins earned; one changes
// its name, flag and avatar and uploads a cropped picture, and after a restart all of it is
// still there, in its save file and in its record on the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/FlagData.h"
#include "online/CloudWorld.h"
#include "online/ProfileScreen.h"
#include "platform/io/Files.h"
#include "platform/services/CropView.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Bitmap.h"
#include "progression/CarouselCommands.h"
#include "scenes/MatchPlay.h"

namespace {

// One installation's run against `cloud`: its own data folder, this run only.
class Installation : public HomeWorld {
public:
    explicit Installation(const std::string& endpoint) : script(world) {
        RegisterCarouselCommands();
        RegisterMatchAutomation();
        tw::AdNetwork::RegisterScriptCommands();
        tw::AppSettings::Set("cloud.endpoint", endpoint);
        tw::CloudDatabase::SetAnswersWithinFrame(true);
    }
    ~Installation() { tw::CloudDatabase::SetAnswersWithinFrame(false); }
    void OpenLeaderboard() {
        Tap(*this, "Canvas/TabBar/LeaderboardScreen");
        world.RunUntil([] { return CloudFetchUser::Instance->pendingDownloads() == 0; }, 10);
        world.RunFor(1);
    }
    // From the home screen: the selected level played and won, and home again with the
    // questions that follow a match (name, rating, flag) put off.
    void WinAMatch() {
        auto later = [&] {
            for (const char* button :
                 {"PopupCanvas/NamePrompt/AskUsername/Card/Later",
                  "PopupCanvas/RatePanel/AskToRate/Card/Later", "PopupCanvas/AskCountry/Ok"})
                if (Active(button)) {
                    Tap(*this, button);
                    world.RunFor(0.5);
                }
        };
        later();
        Tap(*this, "Canvas/HomePanel/PlayButton");
        later();  // the first press after the first match may ask for a rating instead
        if (world.ActiveScene().name == "MainPage")
            Tap(*this, "Canvas/HomePanel/PlayButton");
        ASSERT_TRUE(RunUntilScene("GamePage"));
        PlayToTheTop(*this, script);
        ToTheResults(*this, script);
        ASSERT_TRUE(script.Execute("tap Canvas/ResultsPanel/Card/HomeButton").ok);
        ASSERT_TRUE(RunUntilScene("MainPage"));
        world.RunFor(3);  // the prizes are counted in
        later();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (tw::GameObject* row : Object("Canvas/LeaderboardPanel/Board/List/Content")->children())
            if (!row->destroyRequested())
                names.push_back(row->FindChild("Name")->GetComponent<tw::Text>()->text);
        return names;
    }
    int Earned() const { return Profile().earnedCoins; }
    // The player's record on the server.
    static std::string Record(const LocalCloud& cloud, const std::string& id) {
        return cloud.Read("UserData/users/" + id);
    }

    tw::ScriptRunner script;
};

std::string EarnedIn(int coins) {
    return "\"earnedCoins\":" + std::to_string(coins);
}

TEST(TwoInstallations, SeeEachOtherRankedAndKeepTheirProfileChangesAcrossARestart) {
    LocalCloud cloud;
    std::string annId;
    int annEarned = 0, bobEarned = 0;
    {
        // A player who has earned nothing yet wins a match and enters the board with it.
        Installation ann(cloud.endpoint());
        ann.StoreProfile([](PlayerStat& s) {
            s.playerName = "Ann";
            s.userId = "AnnAnnAnn123";
            s.gamePLayedCount = 1;
        });
        ASSERT_TRUE(ann.Launch());
        ann.WinAMatch();
        annEarned = ann.Earned();
        ASSERT_GT(annEarned, 100) << "above the first player's score";
        ann.OpenLeaderboard();
        EXPECT_EQ(ann.Names(), (std::vector<std::string>{"Ann", "Tarnwick"}));
        annId = ann.Profile().userId;
        EXPECT_NE(Installation::Record(cloud, annId).find(EarnedIn(annEarned)), std::string::npos);
    }
    const std::string picture = (std::filesystem::temp_directory_path() /
                                 ("tarnwick-journey-" + std::to_string(::getpid()) + ".png"))
                                    .string();
    {
        Installation bob(cloud.endpoint());
        bob.StoreProfile([](PlayerStat& s) {
            s.playerName = "Bob";
            s.userId = "BobBobBob123";
            s.gamePLayedCount = 1;
            s.avatarData = {"f1"};
        });
        ASSERT_TRUE(bob.Launch());
        // Two wins: the first creates Bob's record level with Ann's, the second puts him above.
        bob.WinAMatch();
        const int firstWin = bob.Earned();
        ASSERT_GT(firstWin, 100);
        bob.OpenLeaderboard();
        auto names = bob.Names();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Tarnwick"}));
        EXPECT_NE(Installation::Record(cloud, "BobBobBob123").find(EarnedIn(firstWin)),
                  std::string::npos);
        Tap(bob, "Canvas/TabBar/GoBack_Home");
        bob.world.RunFor(1);
        bob.WinAMatch();
        bobEarned = bob.Earned();
        ASSERT_GT(bobEarned, annEarned);
        // The board draws the download, which still holds the first win; the record it found
        // is then updated with the second, and the next download ranks Bob first.
        bob.OpenLeaderboard();
        EXPECT_NE(Installation::Record(cloud, "BobBobBob123").find(EarnedIn(bobEarned)),
                  std::string::npos);

        // The profile: a new name, a flag, an avatar bought, a picture uploaded and cropped.
        Tap(bob, "Canvas/TabBar/ProfileScreen");
        bob.world.RunFor(1);
        bob.Object("Canvas/ProfilePanel/Card/NameField")
            ->GetComponent<tw::InputField>()
            ->Type("Roberto");
        const int cash = bob.Profile().playerCash;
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
        EXPECT_EQ(bob.Profile().playerCash, cash - 1000);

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
        EXPECT_EQ(p.earnedCoins, bobEarned);
        auto saved = bob.Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->earnedCoins, bobEarned);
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
    EXPECT_NE(record.find(EarnedIn(bobEarned)), std::string::npos) << record;
    const std::string ann = cloud.Read("UserData/users/" + annId);
    EXPECT_NE(ann.find("\"Ann\""), std::string::npos) << ann;
    EXPECT_NE(ann.find(EarnedIn(annEarned)), std::string::npos) << ann;
    std::filesystem::remove(picture);
}

}  // namespace
