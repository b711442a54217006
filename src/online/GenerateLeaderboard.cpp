/*
 * Ranks the catalogue's users by single-player or multi-player points and builds a row for each.
 * LoadLeaderBoard clears the previous rows, fills the player's own row from the profile manager's
 * statistics, sorts a copy of the users and places the first three in separate containers. While
 * walking the list it looks for the player's id; if that is not found, the own row gets a random
 * rank beyond the list's end.
 */
#include "online/GenerateLeaderboard.h"

#include <algorithm>
#include <cctype>

#include "content/AllLists.h"
#include "content/JsonReader.h"
#include "content/LanguageManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "player/ProfileInfo.h"
#include "player/ProfileManager.h"

tw::Ref<GenerateLeaderboard> GenerateLeaderboard::Instance;

namespace {
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
void SetText(const tw::Ref<tw::Text>& t, const std::string& s) {
    if (t)
        t->text = s;
}
}  // namespace

void GenerateLeaderboard::Awake() {
    Instance = this;
}

void GenerateLeaderboard::HandleBoardLoading() {
    if (_FaderLeaderBoard)
        _FaderLeaderBoard->OnLoad();
}

// Can be called again to switch modes, since the rows of the last call are destroyed first. The
// own row is filled before the user list is checked, so its name, flag and score are current even
// when there is no board to show.
void GenerateLeaderboard::LoadLeaderBoard(bool single) {
    if (JsonReader* reader = JsonReader::Instance.get())
        _ImageHolder = reader->ih;
    for (auto& row : _generatedRanks)
        if (row)
            tw::Destroy(row->gameObject());
    _generatedRanks.clear();
    ProfileManager* pm = ProfileManager::Instance();
    playerStat = pm ? pm->_PlayerStat : std::nullopt;
    // Flag images are looked up by lower-case code; without an image holder the flag becomes null.
    auto flagOf = [&](const std::string& code) -> tw::SpritePtr {
        return _ImageHolder ? ImageHolder::FindByName(_ImageHolder->wordImagesList, Lower(code))
                            : nullptr;
    };
    if (myRankData && playerStat) {
        SetText(myRankData->player_name, playerStat->playerName);
        if (myRankData->player_flag)
            myRankData->player_flag->sprite = flagOf(playerStat->countryFlag);
        SetText(myRankData->player_score, std::to_string(single ? playerStat->singleTotalPoints
                                                                : playerStat->multiplayerscore));
    }
    AllLists* all = nullptr;
    if (tw::GameObject* obj = tw::Find("AllList"))
        all = obj->GetComponent<AllLists>();
    if (!all || all->_users1.empty()) {
        tw::Debug::Log("DONOT DISPLAY");
        return;
    }
    HandleBoardLoading();
    SetText(_Title, single ? LanguageManager::DisplayText("strSinglePlayerTitle", "SINGLE PLAYER")
                           : LanguageManager::DisplayText("strMultiPlayerTitle", "MULTI PLAYER"));
    std::vector<Users> users = all->_users1;
    // Highest points first. Ties keep catalogue order and still get separate ranks: 50, 80, 80
    // become ranks 3, 1 and 2.
    std::stable_sort(users.begin(), users.end(), [single](const Users& a, const Users& b) {
        return single ? a.singleTotalPoints > b.singleTotalPoints
                      : a.multiTotalPoints > b.multiTotalPoints;
    });
    RankSet = false;
    for (size_t i = 0; i < users.size(); ++i) {
        const Users& user = users[i];
        const std::string rank = std::to_string(i + 1);
        // This stands before the container and template checks, so the player's rank is found even
        // when no row can be built for it.
        if (user.userId == ProfileInfo::id) {
            if (myRankData)
                SetText(myRankData->player_rank, rank);
            RankSet = true;
        }
        // Indexes 0 to 2 each have their own container, the rest share one. A missing container or
        // template skips only that row; the later ranks do not shift, as they come from the index.
        tw::GameObject* parent = i < 3 ? _TopContainer[i].get() : _Container.get();
        const tw::ObjectTemplate& tmpl = i < 3 ? _TopPrefab : _RankingPrefab;
        if (!parent || !tmpl)
            continue;
        tw::GameObject* obj = tw::Instantiate(tmpl, parent);
        obj->transform.localScale = {1, 1, 1};
        auto* row = obj->GetComponent<RankingDatas>();
        if (!row)
            continue;
        SetText(row->player_rank, rank);
        SetText(row->player_name, user.userId);
        SetText(row->player_score,
                std::to_string(single ? user.singleTotalPoints : user.multiTotalPoints));
        if (row->player_flag)
            row->player_flag->sprite = flagOf(user.countryFlag);
        _generatedRanks.emplace_back(row);
    }
    // The player is not in the list, so a made-up rank past its end is shown, drawn anew at each
    // load. With 20 users the bounds are 30 and 120.
    if (!RankSet && myRankData) {
        const int n = static_cast<int>(users.size());
        SetText(myRankData->player_rank, std::to_string(tw::Random::Range(n + 10, n + 100)));
    }
}
