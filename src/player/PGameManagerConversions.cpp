// The conversions and small settings operations of PGameManager.
#include <charconv>
#include <cstdio>
#include <set>

#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/text/Numbers.h"
#include "platform/time/Culture.h"
#include "player/PGameManager.h"
#include "services/GameManager.h"

std::string PGameManager::ReturnConvertedAmount(int amt) {
    const float amount = static_cast<float>(amt);
    const tw::Culture& culture = tw::Culture::Current();
    if (amount < 1000.f)
        return std::to_string(static_cast<long long>(amount));
    if (amount < 1000000.f)
        return culture.FormatFixed(amount / 1000.f, 2) + "K";
    if (amount < 1000000000.f)
        return culture.FormatFixed(amount / 1000000.f, 2) + "M";
    return culture.FormatFixed(amount / 1000000000.f, 2) + "B";
}

bool PGameManager::GetIds(const std::string& i, int& I, int& II, int& III) {
    I = II = III = 0;
    int* out[] = {&I, &II, &III};
    std::string_view rest = i;
    for (int k = 0; k < 3; ++k) {
        const size_t cut = rest.find('/');
        int value = 0;
        if (!tw::ParseInt(rest.substr(0, cut), value) || (k < 2 && cut == std::string_view::npos)) {
            I = II = III = 0;
            return false;
        }
        *out[k] = value;
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return true;
}

std::string PGameManager::ByteToString(const std::vector<uint8_t>& byteArray) {
    std::string out;
    out.reserve(byteArray.size() * 3);
    char pair[3];
    for (uint8_t b : byteArray) {
        if (!out.empty())
            out += '-';
        std::snprintf(pair, sizeof pair, "%02X", b);
        out += pair;
    }
    return out;
}

std::optional<std::vector<uint8_t>> PGameManager::StringToByte(const std::string& byteString) {
    std::vector<uint8_t> out;
    if (byteString.empty())
        return out;
    std::string_view rest = byteString;
    for (;;) {
        const size_t cut = rest.find('-');
        const std::string_view part = rest.substr(0, cut);
        unsigned value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value > 0xFF)
            return std::nullopt;
        out.push_back(static_cast<uint8_t>(value));
        if (cut == std::string_view::npos)
            return out;
        rest = rest.substr(cut + 1);
    }
}

tw::SpritePtr PGameManager::ByteToImage(const std::vector<uint8_t>& imgData) {
    tw::SpritePtr picture =
        tw::Sprite::FromPng("uploaded", std::string(imgData.begin(), imgData.end()));
    if (picture->width > 0 && picture->height > 0)
        return picture;
    return GameManager::Instance ? GameManager::Instance->defaultProfileIcon : nullptr;
}

std::vector<int> PGameManager::GetUniqueNumbers(int neededNum, int minNum, int maxNum) {
    const int64_t available = std::max<int64_t>(int64_t{maxNum} - minNum, 0);
    const int64_t wanted = std::clamp<int64_t>(neededNum, 0, available);
    std::vector<int> numbers;
    std::set<int> seen;
    while (static_cast<int64_t>(numbers.size()) < wanted) {
        const int n = tw::Random::Range(minNum, maxNum);
        if (seen.insert(n).second)
            numbers.push_back(n);
    }
    return numbers;
}

void PGameManager::LoadAudioData(tw::Toggle* musicToggle, tw::Toggle* soundToggle) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    if (musicToggle)
        musicToggle->SetIsOn(p->musicAudio == 1);
    if (soundToggle)
        soundToggle->SetIsOn(p->gameAudio == 1);
}

void PGameManager::LoadLanguageData(const std::vector<tw::Toggle*>& languageToggles) {
    ProfileInfo* p = profile_info.get();
    if (!p || languageToggles.empty())
        return;
    tw::Toggle* chosen = languageToggles.front();
    for (tw::Toggle* toggle : languageToggles)
        if (toggle && toggle->gameObject()->name == p->current_Language) {
            chosen = toggle;
            break;
        }
    if (chosen)
        chosen->SetIsOn(true);
}

void PGameManager::PlayScaleAnim(tw::GameObject* obj) {
    if (obj)
        tw::Tweens::Scale(obj, {1.05f, 1.05f, 1}, 0.2f).setLoopPingPong(1);
}
