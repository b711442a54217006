#include "rewards/RewardTimer.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/io/PlayerPrefs.h"

namespace rewardtimer {

void StoreStart(const std::string& key, tw::DateTime local) {
    tw::PlayerPrefs::SetString(key, std::to_string(local.ToBinary()));
    tw::PlayerPrefs::Save();
}

std::optional<tw::DateTime> StoredStart(const std::string& key) {
    if (!tw::PlayerPrefs::HasKey(key))
        return std::nullopt;
    const std::string text = tw::PlayerPrefs::GetString(key);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    std::optional<tw::DateTime> start;
    if (ec == std::errc() && end == text.data() + text.size())
        start = tw::DateTime::FromBinary(value);
    if (!start) {
        tw::Debug::Log("Timer start under \"" + key + "\" unreadable: \"" + text + "\"");
        Forget(key);
        return std::nullopt;
    }
    return start->Kind() == tw::DateTimeKind::Local ? *start : start->ToLocalTime();
}

void Forget(const std::string& key) {
    tw::PlayerPrefs::DeleteKey(key);
    tw::PlayerPrefs::Save();
}

}  // namespace rewardtimer
