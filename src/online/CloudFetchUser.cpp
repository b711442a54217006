/*
 * Keeps the game content and the player's leaderboard record in step with a cloud database. Init
 * leads through a version check either to a content download or to the stored document. A
 * leaderboard download replaces the list, ranks the player and then writes or removes the player's
 * record. Database callbacks only compute and pass results through the mailbox, so members change
 * on the main thread. Writes to the player's record call Authorize first, which sees to it that
 * the database handle carries the secret for that player id.
 */
#include "online/CloudFetchUser.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "content/JsonReader.h"
#include "content/Users.h"
#include "online/LeaderBoardManager.h"
#include "online/UpdateLeaderboardTest.h"
#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/Node.h"
#include "platform/json/Record.h"
#include "platform/json/Writer.h"
#include "platform/services/Network.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"

tw::Ref<CloudFetchUser> CloudFetchUser::Instance;

namespace {

constexpr const char* kVersionKey = "dbVersion";
constexpr const char* kUsersPath = "UserData/users";
// The secret this installation received for its player id, and the id it belongs to.
constexpr const char* kSecretKey = "CloudSecret";
constexpr const char* kSecretOwnerKey = "CloudSecretOwner";

// Runs `step` on the main thread of the world `mailbox` belongs to at its next frame, while
// the client lives; dropped once that world has ended.
void OnMainThread(const std::shared_ptr<tw::Mailbox>& mailbox, tw::Ref<CloudFetchUser> self,
                  std::function<void()> step) {
    // The client is tested when the step runs, not when it is posted. Steps may therefore use
    // `self` without a test of their own.
    mailbox->Post([self, step = std::move(step)] {
        if (self)
            step();
    });
}

void LogFailure(const std::string& what, const tw::CloudResponse& r) {
    tw::Debug::LogError(what + " failed: " + r.error);
}

// The value of `key` in a JSON object text, as text; empty when absent or not a string.
std::string StringMember(std::string_view json, std::string_view key) {
    tw::json::Document doc;
    std::string out;
    // Text that does not parse yields the same empty result as a missing key, so callers have one
    // failure to test for. If the key occurs twice, the later string wins.
    if (doc.Parse(json))
        doc.root().ForEachMember([&](std::string_view k, tw::json::Node v) {
            if (k == key && v.IsString())
                out = std::string(v.GetString());
        });
    return out;
}

}  // namespace

void CloudFetchUser::Awake() {
    if (!tw::KeepSingleInstance(this, Instance))
        return;
    // Taken before any request is made, since each answer is handed over through this mailbox.
    mailbox_ = tw::World::Current().mailbox();
    // In this mode the world waits for outstanding answers just before it runs posted steps, so
    // their results can be handled in the same frame.
    if (tw::CloudDatabase::AnswersWithinFrame())
        tw::World::Current().beforePosted.Connect(this, [this] { WaitForAnswers(); });
    // The secret outlives a wipe of the preference store: it is the only proof of the id.
    tw::Ref<CloudFetchUser> self = this;
    tw::PlayerPrefs::Cleared().Connect(gameObject(), [self] {
        if (self && !self->authorizedFor_.empty())
            self->Authorize(self->authorizedFor_);
    });
}

void CloudFetchUser::WaitForAnswers() {
    // Either handle may still be null: both are created only during Init and the steps after it.
    // The limit applies to each database in turn.
    for (auto* db : {_secondaryDatabase.get(), _defaultDatabase.get()})
        if (db && !db->WaitIdle(answerLimit_))
            tw::Debug::LogWarning("The cloud did not answer within " +
                                  std::to_string(answerLimit_) + " s");
}

ProfileInfo* CloudFetchUser::Profile() {
    ProfileManager* pm = ProfileManager::Instance();
    return pm ? pm->_ProfileInfo.get() : nullptr;
}

bool CloudFetchUser::InternetAvailable() {
    return tw::Network::IsReachable();
}

tw::CloudAppOptions CloudFetchUser::GetSecondaryApp() {
    return tw::CloudAppOptions::FromSettings();
}

// Reads the number between the first and second "/", or up to the end if there is no second:
// "a/1.5/b" and "a/1.5" both give 1.5. Text without a "/", or with anything but a number in that
// place, returns false and leaves `version` untouched.
bool CloudFetchUser::ParseContentVersion(const std::string& text, float& version) {
    size_t first = text.find('/');
    if (first == std::string::npos)
        return false;
    size_t second = text.find('/', first + 1);
    std::string piece = text.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    float value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || ptr != piece.data() + piece.size() || piece.empty())
        return false;
    version = value;
    return true;
}

// Needs Awake to have run, for the mailbox. Every way out has to end in a content document being
// loaded, because start-up waits for one; that is why the offline and failure paths fall back to
// LoadInternalJson.
void CloudFetchUser::Init() {
    if (tw::PlayerPrefs::HasKey(kVersionKey)) {
        currentDatabaseVersion = tw::PlayerPrefs::GetFloat(kVersionKey);
    } else {
        currentDatabaseVersion = 1;
        tw::PlayerPrefs::SetFloat(kVersionKey, 1);
        tw::PlayerPrefs::Save();
    }
    if (!InternetAvailable()) {
        if (JsonReader::Instance)
            JsonReader::Instance->LoadInternalJson();
        return;
    }
    // The answer limit follows from these options. With timeouts of 5 and 10, 2 retries and a
    // delay of 1 it is 15 * 3 + 1 * 4 = 49 seconds. Capping the shift at 10 bounds the delay
    // factor at 1024.
    tw::CloudAppOptions app = GetSecondaryApp();
    // Long enough for a request with all its retries.
    answerLimit_ = (app.connectTimeout + app.requestTimeout) * (app.readRetries + 1) +
                   app.retryDelay * (1 << std::min(app.readRetries, 10));
    _secondaryDatabase = std::make_unique<tw::CloudDatabase>(app);
    authorizedFor_.clear();  // a new handle carries no secret yet
    // The availability check answers on the main thread, a frame later.
    const DependencyStatus status = app.HasUsableEndpoint() ? DependencyStatus::Available
                                                            : DependencyStatus::UnavailableInvalid;
    OnMainThread(mailbox_, this, [this, status] {
        dependencyStatus = status;
        if (status == DependencyStatus::Available) {
            InitializeCloud();
            return;
        }
        tw::Debug::LogError("Could not resolve all cloud dependencies: " +
                            std::to_string(static_cast<int>(status)));
        // Start-up waits for a content document: the stored one is used.
        if (JsonReader::Instance)
            JsonReader::Instance->LoadInternalJson();
    });
}

void CloudFetchUser::InitializeCloud() {
    tw::CloudAppOptions defaults = tw::CloudAppOptions::FromSettings();
    _defaultDatabase = std::make_unique<tw::CloudDatabase>(defaults);
    _defaultDatabase->SetCredential(tw::AppSettings::Get("cloud.adminKey"));
    isCloudInitialized = true;
    RetriveCurrentVersion();
}

// Compares the cloud's content version with the one stored here and picks the source of the
// content. A failed read and an equal version both use the stored document.
void CloudFetchUser::RetriveCurrentVersion() {
    if (!_secondaryDatabase)
        return;
    // Counted before the request and taken back first thing in the posted step, so a failed read
    // lowers the count too.
    ++pendingDownloads_;
    std::shared_ptr<tw::Mailbox> mailbox = mailbox_;
    tw::Ref<CloudFetchUser> self = this;
    _secondaryDatabase->Read("GameData/settings", [mailbox, self](const tw::CloudResponse& r) {
        // Computed here, published on the main thread.
        bool readOk = r.ok;
        bool parsed = false;
        float version = 0;
        if (!readOk) {
            LogFailure("Reading the content version", r);
        } else {
            tw::json::Document doc;
            std::string text;
            bool found = false;
            if (doc.Parse(r.body))
                doc.root().ForEachMember([&](std::string_view key, tw::json::Node v) {
                    if (key != "version")
                        return;
                    // Tells a version that is absent from one that is present but empty. A value
                    // that is not a string is written out as text and then goes through the same
                    // parser.
                    found = true;
                    if (v.IsString())
                        text = std::string(v.GetString());
                    else
                        text = tw::json::Write(v.GetDouble());
                });
            parsed = found && ParseContentVersion(text, version);
            if (!parsed)
                tw::Debug::LogError("The cloud content version \"" + text +
                                    "\" has no version number after its first \"/\"");
        }
        OnMainThread(mailbox, self, [self, readOk, parsed, version] {
            CloudFetchUser& c = *self.get();
            --c.pendingDownloads_;
            if (!readOk) {
                // Without the cloud's version nothing is compared: the stored document stays.
                if (JsonReader::Instance)
                    JsonReader::Instance->LoadInternalJson();
                return;
            }
            // An unreadable version leaves serverDatabaseVersion at its previous value, and the
            // comparison below uses that.
            if (parsed)
                c.serverDatabaseVersion = version;
            // Any difference counts, not only a higher number: with 1.5 stored, a cloud version of
            // 1.4 is downloaded as well.
            if (c.serverDatabaseVersion != c.currentDatabaseVersion) {
                c.DownloadDatabase("GameData");
            } else if (JsonReader::Instance) {
                JsonReader::Instance->LoadInternalJson();
            }
        });
    });
}

void CloudFetchUser::DownloadDatabase(const std::string& path) {
    if (!_secondaryDatabase)
        return;
    ++pendingDownloads_;
    std::shared_ptr<tw::Mailbox> mailbox = mailbox_;
    tw::Ref<CloudFetchUser> self = this;
    // Copied now so that the document is later recorded under the version it was requested for,
    // even if the member changes meanwhile.
    const float version = serverDatabaseVersion;
    _secondaryDatabase->Read(path, [mailbox, self, version](const tw::CloudResponse& r) {
        if (!r.ok)
            LogFailure("Downloading the content", r);
        // The text may be large; sharing it lets the posted step move it out instead of copying it
        // again. That step runs once, so the string is not needed afterwards.
        auto text = std::make_shared<std::string>(r.ok ? r.body : std::string());
        const bool ok = r.ok;
        OnMainThread(mailbox, self, [self, ok, text, version] {
            --self->pendingDownloads_;
            self->ContentDownloaded(ok, std::move(*text), version);
        });
    });
}

// Takes the new document only if it both interprets and can be stored. In every other case the
// reader's text is cleared and the stored document is loaded, which undoes a partly used download.
void CloudFetchUser::ContentDownloaded(bool ok, std::string text, float version) {
    JsonReader* reader = JsonReader::Instance.get();
    if (!reader)
        return;
    if (ok) {
        // Interpreted before it is stored: a document that does not interpret never replaces
        // the one in the data folder.
        reader->gameDataJson = std::move(text);
        tw::json::Status status = reader->JsonInterpreter();
        if (status.ok() && reader->WriteJson("gameData").ok()) {
            // The version is recorded only after the document is written. If storing failed, the
            // old number remains, and the next start sees a difference and downloads again.
            currentDatabaseVersion = version;
            tw::PlayerPrefs::SetFloat(kVersionKey, version);
            tw::PlayerPrefs::Save();
            return;
        }
        tw::Debug::LogError(
            "The downloaded content document is not used: " +
            (status.ok() ? std::string("it could not be stored") : status.message()));
    }
    reader->gameDataJson.clear();
    reader->LoadInternalJson();
}

void CloudFetchUser::DownloadLeaderBoardData(bool loadBoard,
                                             tw::Ref<UpdateLeaderboardTest> updateLeaderboard) {
    // Cleared at once, so a result from an earlier download does not count while this one is under
    // way.
    already_exists = false;
    if (!_secondaryDatabase)
        return;
    ++pendingDownloads_;
    ProfileInfo* profile = Profile();
    // The id is copied here because the callback works outside the main thread and must not reach
    // into the profile.
    std::string playerId = profile ? profile->userId : "";
    std::shared_ptr<tw::Mailbox> mailbox = mailbox_;
    tw::Ref<CloudFetchUser> self = this;
    _secondaryDatabase->Read(kUsersPath, [mailbox, self, playerId, loadBoard,
                                          updateLeaderboard](const tw::CloudResponse& r) {
        // A fresh list for every download, published whole on the main thread.
        auto result = std::make_shared<TopTenDownload>();
        const bool ok = r.ok;
        if (!ok) {
            LogFailure("Downloading the leaderboard", r);
        } else {
            *result = BuildTopTen(r.body, playerId);
            if (!result->error.empty())
                tw::Debug::LogError("error while downloading: " + result->error);
        }
        OnMainThread(mailbox, self, [self, ok, result, loadBoard, updateLeaderboard] {
            CloudFetchUser& c = *self.get();
            --c.pendingDownloads_;
            // After a failed read the list is kept and nothing is written or shown.
            if (!ok)
                return;
            c.lbDataList = std::move(result->list);
            c.already_exists = result->already_exists;
            if (PGameManager* wallet = PGameManager::Instance())
                wallet->total_top_player = result->childrenVisited;
            // Must follow the assignments above: the ranking reads lbDataList, and UpdateStats
            // uses already_exists to choose between creating and updating.
            c.CheckPlayerRank();
            if (!c.lbm)
                if (tw::GameObject* obj = tw::Find("lbm"))
                    c.lbm = obj->GetComponent<LeaderBoardManager>();
            if (loadBoard && c.lbm)
                c.lbm->InstantiateLeaderBoard();
            if (updateLeaderboard)
                updateLeaderboard->InitializeBoard();
        });
    });
}

// Counts the list entries the player equals or beats; one is enough to keep a record in the cloud.
// With entries of 50, 80 and 120 coins, a player with 80 counts two and is written, while a player
// with 40 counts none and is removed.
void CloudFetchUser::CheckPlayerRank() {
    ProfileInfo* profile = Profile();
    if (!profile)
        return;
    int count = 0;
    for (const auto& entry : lbDataList)
        if (entry.coinsEarned <= profile->earnedCoins)
            ++count;
    if (count >= 1)
        UpdateStats(*profile);
    else
        RemoveFromCloud(*profile);
}

// Makes the handle carry the secret of `userId` and must be called before a write is queued. It
// has three cases: the id is already dealt with, its secret is in the preference store, or it must
// be claimed from the cloud. Calling it again for the same id is cheap and queues no second claim.
void CloudFetchUser::Authorize(const std::string& userId) {
    if (!_secondaryDatabase || userId.empty())
        return;
    // The owner is compared as well, so a secret stored for another player id is not used for this
    // one.
    const bool held = tw::PlayerPrefs::GetString(kSecretOwnerKey) == userId &&
                      !tw::PlayerPrefs::GetString(kSecretKey).empty();
    if (authorizedFor_ == userId) {
        // Claimed already, or the claim is on its way ahead of the writes.
        if (!held && !secret_.empty()) {
            // The preference store was wiped: the secret held in memory is written again.
            tw::PlayerPrefs::SetString(kSecretOwnerKey, userId);
            tw::PlayerPrefs::SetString(kSecretKey, secret_);
            tw::PlayerPrefs::Save();
        }
        return;
    }
    // Set before the claim is answered, so that further writes in the meantime do not start
    // another claim.
    authorizedFor_ = userId;
    if (held) {
        secret_ = tw::PlayerPrefs::GetString(kSecretKey);
        _secondaryDatabase->SetCredential(secret_);
        return;
    }
    secret_.clear();
    // Drops the credential of a previous player before the claim for the new id is queued.
    _secondaryDatabase->SetCredential("");
    tw::CloudDatabase* db = _secondaryDatabase.get();
    std::shared_ptr<tw::Mailbox> mailbox = mailbox_;
    tw::Ref<CloudFetchUser> self = this;
    // The claim goes first in the queue; the writes behind it carry the secret it returns.
    db->ClaimPlayer(userId, [db, mailbox, self, userId](const tw::CloudResponse& r) {
        std::string secret = r.ok ? StringMember(r.body, "secret") : "";
        if (secret.empty()) {
            tw::Debug::LogError("The player id " + userId + " could not be claimed: " +
                                (r.ok ? std::string("the answer holds no secret") : r.error));
            // Without an answer the claim is tried again with the next write; a refusal stands.
            const bool unanswered = r.status == 0 || r.status >= 500;
            // A lost connection (status 0) or a 503 clears the id, so the next Authorize claims
            // again. A 403, or a good answer without a secret, leaves it set, and no new claim is
            // made on this handle for that id. The id is compared again because the player may
            // have changed since.
            OnMainThread(mailbox, self, [self, userId, unanswered] {
                if (unanswered && self->authorizedFor_ == userId && self->secret_.empty())
                    self->authorizedFor_.clear();
            });
            return;
        }
        // Set directly in the callback: a posted step would run only at a later frame, when the
        // queued writes might already have gone out without the secret.
        db->SetCredential(secret);
        OnMainThread(mailbox, self, [self, userId, secret] {
            // If another id has been authorised meanwhile, this late answer must not overwrite its
            // secret in memory or in the store.
            if (self->authorizedFor_ != userId)
                return;
            self->secret_ = secret;
            tw::PlayerPrefs::SetString(kSecretOwnerKey, userId);
            tw::PlayerPrefs::SetString(kSecretKey, secret);
            tw::PlayerPrefs::Save();
        });
    });
}

// Returns false when no record was known and creation was attempted instead, true otherwise. The
// result says nothing about whether the write succeeded; failures are only logged when the answer
// comes.
bool CloudFetchUser::UpdateStats(ProfileInfo& pi) {
    if (!already_exists) {
        CreateNewUser(pi);
        return false;
    }
    if (!_secondaryDatabase)
        return true;
    Authorize(pi.userId);
    // Every field of the player's record, each a child of its own.
    const UserData data{pi.userId, pi.playerName, pi.profileIcon, pi.earnedCoins};
    // Built from the field list of UserData, so a field added there is written here without
    // further change. Each pair is "/" plus the field's name and its value as JSON.
    std::vector<std::pair<std::string, std::string>> children;
    std::apply(
        [&](const auto&... field) {
            (children.emplace_back("/" + std::string(field.name),
                                   tw::json::Write(data.*field.member)),
             ...);
        },
        tw::json::FieldsOf<UserData>());
    _secondaryDatabase->UpdateChildren(std::string(kUsersPath) + "/" + pi.userId, children,
                                       [](const tw::CloudResponse& r) {
                                           if (!r.ok)
                                               LogFailure("Updating the player's record", r);
                                       });
    return true;
}

// Writes the record as one JSON object. The picture code starts empty, which AvatarPicture shows
// as the default avatar; UpdateStats is what sends profileIcon.
void CloudFetchUser::CreateNewUser(ProfileInfo& pi) {
    UserData data{pi.userId, pi.playerName, "", pi.earnedCoins};
    std::string json = tw::json::Write(data);
    if (pi.userId.empty() || !_secondaryDatabase)
        return;
    Authorize(pi.userId);
    _secondaryDatabase->SetRawJson(std::string(kUsersPath) + "/" + pi.userId, std::move(json),
                                   [](const tw::CloudResponse& r) {
                                       if (!r.ok)
                                           LogFailure("Creating the player's record", r);
                                   });
}

void CloudFetchUser::RemoveFromCloud(ProfileInfo& pi) {
    // An empty id would make the path end at the users node itself, so the removal would be aimed
    // at all the players' records.
    if (!_secondaryDatabase || pi.userId.empty())
        return;
    Authorize(pi.userId);
    _secondaryDatabase->Remove(std::string(kUsersPath) + "/" + pi.userId,
                               [](const tw::CloudResponse& r) {
                                   if (!r.ok)
                                       LogFailure("Removing the player's record", r);
                               });
}

// The text is sent unparsed, so the caller must supply valid JSON. Nothing is sent before
// InitializeCloud has created the default database.
void CloudFetchUser::AddNewStatementQuestions(const std::string& content) {
    if (!_defaultDatabase)
        return;
    _defaultDatabase->SetRawJson("GameData/questions/statements", content,
                                 [](const tw::CloudResponse& r) {
                                     if (!r.ok)
                                         LogFailure("Storing the statement questions", r);
                                 });
}

// Looks the board up afresh, replacing a reference kept from an earlier scene. DelayBeforeDownload
// skips this and relies on the lookup that is made after the download when no board is held.
void CloudFetchUser::Download() {
    if (tw::GameObject* obj = tw::Find("lbm"))
        lbm = obj->GetComponent<LeaderBoardManager>();
    DownloadLeaderBoardData(true, nullptr);
}

tw::Routine CloudFetchUser::DelayBeforeDownload() {
    // The request starts after 1.5 seconds, so the player id is the one in the profile at that
    // time, not at the call.
    co_await tw::Wait(1.5);
    DownloadLeaderBoardData(true, nullptr);
}
