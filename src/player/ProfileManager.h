// Owns the live profile and the save record read last, and reads the profile at start-up
// (the first of the two loading phases) or makes a new one.
#pragma once

#include <optional>
#include <string>

#include "content/AllLists.h"
#include "platform/engine/World.h"
#include "player/PlayerStat.h"
#include "player/ProfileInfo.h"

struct SaveFileProblem;

class ProfileManager : public tw::Component {
public:
    static tw::Ref<ProfileManager> _instance;
    static ProfileManager* Instance() { return _instance.get(); }

    tw::Ref<AllLists> _list;
    tw::Ref<ProfileInfo> _ProfileInfo;
    std::optional<PlayerStat> _PlayerStat;  // the record read last; none when none could be read
    std::string currentSelected;            // avatar picture selected on the profile screen

    // Once per run, as soon as the catalogue is in memory: takes it and sets up the profile.
    void Init();
    // Phase 1 of loading: the stored record's identity, name, flag, avatar, levels, bests and
    // lifelines into the profile; a new profile (saved at once) when there is no record.
    void SetUpProfile();
    // A fresh user id (and a fresh generated name), kept in the last record too; both save.
    void NewUserId();
    void NewPlayerName();
    void SaveGamePlay();

    // Saves are held until phase 2 of loading has filled the profile; a save asked for
    // meanwhile is written when ProfileLoaded() is called.
    bool IsProfileLoaded() const { return profileLoaded_; }
    void HoldSave() { saveHeld_ = true; }
    void ProfileLoaded();
    // Why saves are refused for this run (an unreadable save file that could not be moved
    // aside must not be overwritten); empty when they are not.
    const std::string& SavesRefused() const { return savesRefused_; }

    // The name of the first avatar picture of the picture catalogue; empty when it has none.
    static std::string FirstAvatarName();

protected:
    void Awake() override;

private:
    void CreateProfile();
    void KeepUnreadableSave(const SaveFileProblem& problem);
    // What phase 1 does after reading or making the record.
    void ReportFirstLaunch();

    bool profileLoaded_ = false;
    bool saveHeld_ = false;
    std::string savesRefused_;
};
