// The cloud client: the content version check and download at start-up, the shared top ten,
// and the upkeep of the player's own record. The one component that talks to the cloud.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/LeaderboardData.h"
#include "platform/engine/World.h"
#include "platform/services/cloud/CloudDatabase.h"

class LeaderBoardManager;
class ProfileInfo;
class UpdateLeaderboardTest;

// The outcome of the cloud services' availability check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableOther
};

class CloudFetchUser : public tw::Component {
public:
    static tw::Ref<CloudFetchUser> Instance;

    tw::Ref<LeaderBoardManager> lbm;
    std::unique_ptr<tw::CloudDatabase> _secondaryDatabase;  // reads and the player's record
    std::unique_ptr<tw::CloudDatabase> _defaultDatabase;    // the administrator's writes
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    float currentDatabaseVersion = 0;
    float serverDatabaseVersion = 0;
    bool isCloudInitialized = false;
    bool already_exists = false;
    std::vector<LeaderboardData> lbDataList;

    // Once, at start-up: leads to the content loader's LoadInternalJson() or, after a
    // download, to its WriteJson("gameData").
    void Init();
    static bool InternetAvailable();
    static tw::CloudAppOptions GetSecondaryApp();
    void InitializeCloud();
    void RetriveCurrentVersion();
    void DownloadDatabase(const std::string& path);
    // Reads every player record into the top ten, then keeps the player's record, builds the
    // home panel when `loadBoard` and runs the rank-change board when one is given.
    void DownloadLeaderBoardData(bool loadBoard, tw::Ref<UpdateLeaderboardTest> updateLeaderboard);
    void CheckPlayerRank();
    // True when an existing record was updated, false when one was created.
    bool UpdateStats(ProfileInfo& pi);
    void CreateNewUser(ProfileInfo& pi);
    void RemoveFromCloud(ProfileInfo& pi);
    // Sets the statement list at "GameData/questions/statements" with the administrator key.
    void AddNewStatementQuestions(const std::string& content);
    void Download();
    tw::Routine DelayBeforeDownload();

    // The version in the settings' "version" text: its second "/"-separated piece. False when
    // there is none or it is not a number.
    static bool ParseContentVersion(const std::string& text, float& version);

    // Downloads started whose main-thread step has not run yet (for tests and scripts).
    int pendingDownloads() const { return pendingDownloads_; }

protected:
    void Awake() override;

private:
    // Headless: holds the frame until the requests made so far are answered.
    void WaitForAnswers();
    // Makes sure the player's record writes carry the secret of `userId`, claiming the id
    // first when this installation holds none for it.
    void Authorize(const std::string& userId);
    void ContentDownloaded(bool ok, std::string text, float version);
    static ProfileInfo* Profile();

    // The main-thread queue of the world the client started in: answers that arrive after it
    // has ended are dropped there.
    std::shared_ptr<tw::Mailbox> mailbox_;
    std::string authorizedFor_;  // the player id whose secret the writes carry
    std::string secret_;         // that secret, once known
    int pendingDownloads_ = 0;
    double answerLimit_ = 60;  // seconds a headless frame waits for the cloud at most
};
