// Writes the live profile to the save file and reads the save record back.
#pragma once

#include <optional>
#include <string>

#include "player/PlayerStat.h"

class ProfileInfo;

class SaveManager {
public:
    // The save of the game: builds the record from `player` and writes the file. Until the
    // profile has been loaded at start-up, saves are held back (the profile manager writes
    // one when loading has finished), so a half-loaded profile never replaces a stored one.
    // Within a frame the file is written at the frame's end, once for all the saves the frame
    // asked for; outside a frame at once. False when nothing was (or will be) written.
    static bool SavePlayerStat(ProfileInfo* player);
    // The same, written at once: for callers that read the file back and must know whether
    // the write succeeded. False when nothing was written.
    static bool SavePlayerStatNow(ProfileInfo* player);
    // The record in the save file (a save still waiting for the frame's end written first);
    // none when there is no file or it holds no profile record.
    static std::optional<PlayerStat> LoadPlayerStat();
    // Writes now a save that waits for the frame's end, or forgets it.
    static void WriteWaitingSave();
    static void DropWaitingSave();

    // The record of `player`: per-level entries beyond the levels reached are written as 0.
    static PlayerStat MakePlayerStat(const ProfileInfo& player);
    // The same into `record`, every member replaced.
    static void FillPlayerStat(const ProfileInfo& player, PlayerStat& record);
    // Writes the record of `player` at once, whether or not loading has finished (the new
    // profile made at start-up). A failed write is logged and gives false.
    static bool WritePlayerStat(const ProfileInfo& player);
    static bool WritePlayerStat(const ProfileInfo& player, const std::string& path);
};
