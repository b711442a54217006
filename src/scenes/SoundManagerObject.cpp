#include "scenes/SoundManagerObject.h"

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Record.h"
#include "player/ProfileSoundSwitches.h"

namespace {

struct SoundEntry {
    std::string audioName;
    std::string soundEffects;  // the identifier's name, which is also the clip's file name
};
TW_JSON_FIELDS(SoundEntry, audioName, soundEffects)

struct SoundTable {
    std::vector<SoundEntry> clips;
    std::string matchMusic;
};
TW_JSON_FIELDS(SoundTable, clips, matchMusic)

tw::AudioSource* MakeSource(const char* name, tw::GameObject* parent, bool loop) {
    auto* source = tw::NewObject(name, parent)->AddComponent<tw::AudioSource>();
    source->SetLoop(loop);
    return source;
}

SoundTable ReadTable() {
    SoundTable table;
    const std::string path = tw::Paths::AssetFolder() + "/editor/sounds.json";
    std::optional<std::string> text = tw::Files::Read(path);
    if (!text) {
        tw::Debug::LogWarning("No sound table at " + path);
        return table;
    }
    tw::json::Status status = tw::json::Read(*text, table);
    if (!status.ok())
        tw::Debug::LogWarning("Sound table " + path + ": " + status.message());
    return table;
}

}  // namespace

SoundManager* BuildSoundManager() {
    tw::GameObject* obj = tw::NewObject("SoundManager");
    auto* sounds = obj->AddComponent<SoundManager>();
    sounds->switches = std::make_shared<ProfileSoundSwitches>();
    sounds->audioSource = MakeSource("Sounds", obj, false);
    sounds->musicSource = MakeSource("Music", obj, true);
    sounds->GamePlayMusic = MakeSource("GamePlayMusic", obj, true);

    const SoundTable table = ReadTable();
    for (const SoundEntry& entry : table.clips) {
        std::optional<SoundEffects> id = SoundEffectNamed(entry.soundEffects);
        if (!id) {
            tw::Debug::LogWarning("Sound table: no sound identifier " + entry.soundEffects);
            continue;
        }
        // A sound whose file is missing stays out of the table: playing it logs its absence.
        if (tw::AudioClipPtr clip = tw::AudioClip::Load(entry.soundEffects))
            sounds->audioClips.push_back({entry.audioName, *id, std::move(clip)});
    }
    if (!table.matchMusic.empty())
        sounds->GamePlayMusic->SetClip(tw::AudioClip::Load(table.matchMusic));
    return sounds;
}
