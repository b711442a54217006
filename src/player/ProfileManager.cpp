#include "player/ProfileManager.h"

#include "content/ImageHolder.h"
#include "platform/automation/Dump.h"
#include "platform/io/Storage.h"
#include "player/ProfileFields.h"
#include "player/ProfileState.h"
#include "player/SaveFile.h"
#include "player/SaveManager.h"
#include "services/AnalyticsEvents.h"

tw::Ref<ProfileManager> ProfileManager::_instance;

std::string ProfileManager::FirstAvatarName() {
    if (tw::GameObject* obj = tw::Find("ImageHolder"))
        if (auto* holder = obj->GetComponent<ImageHolder>())
            if (!holder->profileIconsList.empty() && holder->profileIconsList.front())
                return holder->profileIconsList.front()->name;
    return "";
}

void ProfileManager::Awake() {
    if (!tw::KeepSingleInstance(this, _instance))
        return;
    _ProfileInfo = GetComponent<ProfileInfo>();
    if (!_ProfileInfo)
        _ProfileInfo = gameObject()->AddComponent<ProfileInfo>();
    tw::Dump::RegisterState("profile", [] {
        ProfileManager* manager = Instance();
        return manager && manager->_ProfileInfo ? ProfileStateJson(*manager->_ProfileInfo)
                                                : std::string("null");
    });
    tw::Dump::RegisterState("storage", tw::Storage::StateJson);
}

void ProfileManager::Init() {
    if (tw::GameObject* obj = tw::Find("AllList"))
        _list = obj->GetComponent<AllLists>();
    SetUpProfile();
}

void ProfileManager::SetUpProfile() {
    ProfileInfo* p = _ProfileInfo.get();
    if (!p)
        return;
    // A save still waiting for the frame's end holds the live profile, newer than the file:
    // it is written first, or the file read back would undo what the frame changed.
    SaveManager::WriteWaitingSave();
    SaveFileProblem problem;
    _PlayerStat = ReadPlayerStatFile(PlayerStatFilePath(), &problem);
    if (!_PlayerStat) {
        if (!problem.kind.empty())
            KeepUnreadableSave(problem);
        CreateProfile();
        return;
    }
    const PlayerStat& r = *_PlayerStat;
    RestoreFromRecord(r, *p, Restore::AtStart);
    p->ChangeName(r.playerName);
    p->ChangeFlag(r.countryFlag);
    p->ChangeProfile(r.profileIcon);
    currentSelected = r.selectedIconId;
    ReportFirstLaunch();
}

void ProfileManager::CreateProfile() {
    ProfileInfo* p = _ProfileInfo.get();
    ProfileInfo::id = ProfileInfo::GenerateId(0, 15);
    p->userId = ProfileInfo::GenerateId(5, 12);
    p->ChangeName("Player" + ProfileInfo::GenerateIdName());
    p->ChangeFlag("n/a");
    const std::string avatar = FirstAvatarName();
    p->ChangeProfile(avatar);
    currentSelected = p->selectedIconId;
    if (!avatar.empty())
        p->avatarData.push_back(avatar);
    // Read back only what was written: a file that could not be replaced is not this profile.
    if (SaveManager::WritePlayerStat(*p))
        _PlayerStat = SaveManager::LoadPlayerStat();
    ReportFirstLaunch();
}

void ProfileManager::KeepUnreadableSave(const SaveFileProblem& problem) {
    const std::string path = PlayerStatFilePath();
    std::string keptAs = tw::Storage::SetAside(path, problem.kind);
    if (keptAs.empty()) {
        // Its bytes may still be someone's progress: this run plays without saving.
        savesRefused_ = "the save file that could not be read cannot be moved aside";
        return;
    }
    tw::Storage::SaveSetAside(path, keptAs, problem.detail);
}

void ProfileManager::ReportFirstLaunch() {
    if (_ProfileInfo && _ProfileInfo->gamePlayedCount == 0)
        analytics::Send("First Launch");
}

void ProfileManager::NewUserId() {
    ProfileInfo* p = _ProfileInfo.get();
    if (!p)
        return;
    p->userId = ProfileInfo::GenerateId(5, 12);
    if (_PlayerStat)
        _PlayerStat->userId = p->userId;
    SaveManager::SavePlayerStat(p);
}

void ProfileManager::NewPlayerName() {
    ProfileInfo* p = _ProfileInfo.get();
    if (!p)
        return;
    p->ChangeName("Player" + ProfileInfo::GenerateIdName());
    if (_PlayerStat)
        _PlayerStat->playerName = p->playerName;
    SaveManager::SavePlayerStat(p);
}

void ProfileManager::SaveGamePlay() {
    SaveManager::SavePlayerStat(_ProfileInfo.get());
}

void ProfileManager::ProfileLoaded() {
    profileLoaded_ = true;
    if (saveHeld_) {
        saveHeld_ = false;
        SaveManager::SavePlayerStat(_ProfileInfo.get());
    }
}
