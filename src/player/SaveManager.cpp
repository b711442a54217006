#include "player/SaveManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/io/Storage.h"
#include "player/PGameManager.h"
#include "player/ProfileFields.h"
#include "player/ProfileInfo.h"
#include "player/ProfileManager.h"
#include "player/SaveFile.h"

namespace {

int32_t SaturatedSum(int32_t a, int b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

constexpr const char* kSaveAtEndOfFrame = "profile save";

// Until the profile has been loaded at start-up, saves are held back; false then.
bool MayWrite() {
    ProfileManager* manager = ProfileManager::Instance();
    if (!manager || !manager->IsProfileLoaded()) {
        if (manager)
            manager->HoldSave();
        tw::Debug::Log("Save held until the profile has loaded");
        return false;
    }
    return true;
}

}  // namespace

bool SaveManager::SavePlayerStat(ProfileInfo* player) {
    if (!player || !MayWrite())
        return false;
    // The saves asked for in one frame are one save, written at the frame's end.
    if (tw::World::HasCurrent() && tw::World::Current().inFrame()) {
        tw::World::Current().AtEndOfFrame(
            kSaveAtEndOfFrame,
            [profile = tw::Ref<ProfileInfo>(player), path = PlayerStatFilePath()] {
                if (profile)
                    WritePlayerStat(*profile, path);
            });
        return true;
    }
    return WritePlayerStat(*player);
}

bool SaveManager::SavePlayerStatNow(ProfileInfo* player) {
    if (!player || !MayWrite())
        return false;
    DropWaitingSave();
    return WritePlayerStat(*player);
}

void SaveManager::WriteWaitingSave() {
    if (tw::World::HasCurrent())
        tw::World::Current().RunEndOfFrameNow(kSaveAtEndOfFrame);
}

void SaveManager::DropWaitingSave() {
    if (tw::World::HasCurrent())
        tw::World::Current().CancelEndOfFrame(kSaveAtEndOfFrame);
}

std::optional<PlayerStat> SaveManager::LoadPlayerStat() {
    WriteWaitingSave();
    return ReadPlayerStatFile(PlayerStatFilePath());
}

PlayerStat SaveManager::MakePlayerStat(const ProfileInfo& player) {
    PlayerStat record;
    FillPlayerStat(player, record);
    return record;
}

void SaveManager::FillPlayerStat(const ProfileInfo& player, PlayerStat& record) {
    CopyToRecord(player, record);
}

bool SaveManager::WritePlayerStat(const ProfileInfo& player) {
    return WritePlayerStat(player, PlayerStatFilePath());
}

bool SaveManager::WritePlayerStat(const ProfileInfo& player, const std::string& path) {
    // One record for every save: its lists and the picture keep their memory between saves.
    thread_local PlayerStat record;
    std::string error;
    ProfileManager* manager = ProfileManager::Instance();
    if (manager && !manager->SavesRefused().empty()) {
        error = manager->SavesRefused();
        tw::Debug::LogError("Profile not saved: " + error);
    } else {
        FillPlayerStat(player, record);
        // Coins and gems still counting into the wallet are the player's already: a save made
        // meanwhile (a chest paid and removed) holds them, so quitting before they arrive loses
        // nothing.
        if (PGameManager* wallet = PGameManager::Instance()) {
            record.playerCash = SaturatedSum(record.playerCash, wallet->PendingCoins());
            record.playerGem = SaturatedSum(record.playerGem, wallet->PendingGems());
        }
        // Empty values keep the form the file they were read from gave them.
        if (manager && manager->_PlayerStat)
            record.otherFormEmpties = manager->_PlayerStat->otherFormEmpties;
        if (WritePlayerStatFile(path, record, &error)) {
            tw::Storage::SaveWorked();
            return true;
        }
    }
    tw::Storage::SaveFailed(error);
    return false;
}
