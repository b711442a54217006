/*
 * Plays the animation that carries the player's row from the previous rank to the new one.
 * StartCheck decides whether to ask for a download, and InitializeBoard works out both ranks and
 * the number of steps from the downloaded list. Install then builds the rows over several frames
 * and hands over to UpdateResultAnim, which moves a floating copy while the real row changes ends.
 * These steps share the rank fields, rank_collections and scrollValue, which Update follows every
 * frame. The updating flag blocks a new run until the animation has ended and stored the new rank.
 */
#include "online/UpdateLeaderboardTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "online/CloudFetchUser.h"
#include "online/LeaderboardRows.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "services/GameManager.h"

namespace {

constexpr const char* kCounterKey = "LeaderBoardUpdateAnim";

// A random line of a one-name-a-line text, the first line never.
std::string RandomLine(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line break at the very end adds no empty last line, because the loop stops once start
    // reaches the size.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Drops the carriage return of Windows line ends, which would otherwise stay in the name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    // With the first line never used, a text of one line or none has nothing to draw from.
    if (lines.size() < 2)
        return "";
    return lines[tw::Random::Range(1, static_cast<int>(lines.size()))];
}

LeaderboardPrefabHandler* HandlerOf(tw::GameObject* row) {
    return row ? row->GetComponent<LeaderboardPrefabHandler>() : nullptr;
}

}  // namespace

void UpdateLeaderboardTest::Start() {
    // A profile that is already assigned is kept; the manager's is only the fallback.
    if (!info)
        if (ProfileManager* pm = ProfileManager::Instance())
            info = pm->_ProfileInfo;
    if (GameManager* manager = GameManager::Instance.get())
        totalPlayer = manager->total_player_today;
    if (board)
        board->SetActive(false);
    StartCoroutine(StartCheck());
}

// Eases the list toward scrollValue, so other methods scroll by setting that field alone. A frame
// of 0.02 s covers 0.16 of the remaining way; the cap at 1 makes a long frame land on the target
// and not shoot past it.
void UpdateLeaderboardTest::Update() {
    if (!scroll)
        return;
    tw::Vec2 pos = scroll->normalizedPosition();
    const float t = static_cast<float>(tw::Time::deltaTime()) * 8;
    pos.y = pos.y + (scrollValue - pos.y) * std::min(t, 1.0f);
    scroll->SetNormalizedPosition(pos);
}

tw::Routine UpdateLeaderboardTest::StartCheck() {
    co_await tw::Wait(1.5);
    if (!tw::PlayerPrefs::HasKey(kCounterKey))
        co_return;
    // The limit is drawn anew at each check and is at least 3, so a counter of 3 or less never
    // passes, and a higher one passes sooner or later.
    if (tw::PlayerPrefs::GetInt(kCounterKey) <= tw::Random::Range(3, 6))
        co_return;
    if (matchMakingScreen && matchMakingScreen->activeInHierarchy())
        co_return;
    if (CloudFetchUser* cloud = CloudFetchUser::Instance.get())
        cloud->DownloadLeaderBoardData(true, this);
    // Reset only when the checks above have passed, so a start held back by the match-making
    // screen keeps its count for the next time.
    tw::PlayerPrefs::SetInt(kCounterKey, 1);
}

void UpdateLeaderboardTest::InitializeBoard() {
    CloudFetchUser* cloud = CloudFetchUser::Instance.get();
    if (updating || !cloud || !info)
        return;
    if (virtual_playerPrefab)
        virtual_playerPrefab->SetActive(false);

    int P = info->prevRank;
    const int E = info->earnedCoins;
    int count = 0;
    // Leaves the coins of the last entry in lowEarned, which is the lowest score as long as the
    // list is in falling order. count is the number of entries the player equals or beats.
    for (const LeaderboardData& entry : cloud->lbDataList) {
        topEarned = std::max(topEarned, entry.coinsEarned);
        lowEarned = entry.coinsEarned;
        if (entry.coinsEarned <= E)
            ++count;
    }
    // In a full list of ten, a player who equals or beats 3 entries has 7 above and gets rank 8.
    // When even the last entry is not below the player's coins, the estimate replaces this.
    int R = 11 - count;
    if (lowEarned >= E)
        R = EstimateRank(lowEarned, E, totalPlayer);
    // An unchanged rank would leave nothing to animate, so the old one is moved at least 6 places
    // down and the player is seen climbing.
    if (R == P)
        P = R + tw::Random::Range(6, 46);
    new_rank = R;
    previous_rank = P;

    rank_collections.clear();
    rows_.clear();
    if (parent)
        for (tw::GameObject* child : parent->children())
            tw::Destroy(child);

    // A long way is shown in ten steps, a short one place by place. From 65 to 20 the difference
    // is 45, so val is 4.5 and Install rounds its multiples to 0, 4, 9, 14 and so on up to 45.
    dif = std::abs(R - P);
    if (dif > skipStep) {
        newDif = 10;
        val = static_cast<float>(dif) / 10.0f;
        overLoad = true;
    } else {
        newDif = dif;
        overLoad = false;
    }
    if (dif == 0)
        return;
    if (board)
        board->SetActive(true);
    // Set before Install starts, which reads it to choose the direction. A smaller rank number is
    // the better place.
    upgrade = R < P;
    StartCoroutine(Install());
    updating = true;
}

// Makes up a neighbour with a random name and, about half the time, a picture name. The coins
// reverse the formula of EstimateRank, so they fit the place: with a lowest score of 1000 and 50
// players, rank 30 gets 400. A total below 1 counts as 1 to avoid dividing by zero.
UpdateLeaderboardTest::Row UpdateLeaderboardTest::GeneratedPlayer(int rank) const {
    Row row;
    row.generated = true;
    const bool male = tw::Random::value() > 0.5f;
    row.data.playerName = RandomLine(male ? maleName : femaleName) + " " + RandomLine(lastName);
    const std::vector<std::string>& pics = male ? malePics : femalePics;
    if (tw::Random::value() > 0.5f && !pics.empty())
        row.avatarCode = pics[tw::Random::Range(0, static_cast<int>(pics.size()))];
    const float L = static_cast<float>(lowEarned);
    const float T = static_cast<float>(std::max(totalPlayer, 1));
    row.data.coinsEarned = NearestEven(L - (L / T) * static_cast<float>(rank));
    row.data.rank = rank;
    return row;
}

tw::Routine UpdateLeaderboardTest::Install() {
    CloudFetchUser* cloud = CloudFetchUser::Instance.get();
    // Copied because this routine runs over several frames, in which the downloaded list could be
    // replaced.
    const std::vector<LeaderboardData> list =
        cloud ? cloud->lbDataList : std::vector<LeaderboardData>{};
    const int R = new_rank, P = previous_rank;
    const int low = std::min(R, P), high = std::max(R, P);
    refRank = P;
    // In single steps the first rank is already one past P and the last one overshoots R, where
    // the range test drops it: from 8 to 5 gives 7, 6, 5 and a discarded 4. In long steps a = 0
    // gives P itself and the last step gives R.
    for (int a = 0; a <= newDif; ++a) {
        const int step = NearestEven(val * static_cast<float>(a));
        int r;
        if (upgrade)
            r = overLoad ? P - step : refRank - 1;
        else
            r = overLoad ? P + step : refRank + 1;
        refRank = r;
        if (r < low || r > high)
            continue;
        rank_collections.push_back(r);
        if (r < 10) {
            if (r >= 0 && r < static_cast<int>(list.size()))
                rows_.push_back({list[r], "", false});
            else
                rows_.push_back(GeneratedPlayer(r));
        } else if (r != R && r != P) {
            // R and P get no generated row, since the player's own row stands at these places.
            rows_.push_back(GeneratedPlayer(r));
        }
    }
    // Both are put in rising order: the rows are created from the best place down, and
    // UpdateResultAnim walks the ranks from whichever end fits the direction.
    std::sort(rank_collections.begin(), rank_collections.end());
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.data.rank < b.data.rank; });

    GameManager* manager = GameManager::Instance.get();
    for (const Row& row : rows_) {
        const int rank = row.data.rank;
        if (!parent || !opponentPrefab)
            break;
        if (rank <= 10 && (rank == R || rank == P))
            continue;
        std::string code = row.avatarCode;
        if (rank <= 10)
            code = manager && rank >= 0 &&
                           rank < static_cast<int>(manager->randProfiles_topPlayers.size())
                       ? manager->randProfiles_topPlayers[rank]
                       : "";
        if (auto* handler = HandlerOf(tw::Instantiate(opponentPrefab, parent.get())))
            handler->AssignValue(row.data, rank, code);
        // Building one row per frame spreads the work. The loop is suspended inside rows_
        // meanwhile, which holds because updating keeps InitializeBoard from clearing it.
        co_await tw::NextFrame();
    }

    if (parent && playerPrefab_Original) {
        tw::GameObject* mine = tw::Instantiate(playerPrefab_Original, parent.get());
        playerPrefab = mine;
        // The player's row starts at the end of the old rank, at the bottom when climbing and at
        // the top when falling, and the list is scrolled to that end.
        if (upgrade) {
            mine->SetAsLastSibling();
            scrollValue = 0;
        } else {
            mine->SetAsFirstSibling();
            scrollValue = 1;
        }
        if (auto* handler = HandlerOf(mine))
            handler->PlayerAssign(P, true);
    }
    StartCoroutine(UpdateResultAnim());
}

void UpdateLeaderboardTest::FillCopy(int rank) {
    if (virtual_playerPrefab)
        if (auto* handler = HandlerOf(virtual_playerPrefab.get()))
            handler->PlayerAssign(rank, true);
}

// Lays the copy over the player's row, lifts it to the raised pose, counts its rank through the
// list while scrolling, lets it settle on the row at its new end, and then hides the board. The
// ranks are copied at the start, so the rank stored at the end is the one that was shown.
tw::Routine UpdateLeaderboardTest::UpdateResultAnim() {
    const int R = new_rank, P = previous_rank;
    tw::GameObject* row = playerPrefab.get();
    tw::GameObject* copy = virtual_playerPrefab.get();
    tw::GameObject* pose = virtual_Reference.get();
    // The list lays its rows out at the end of this frame.
    co_await tw::NextFrame();
    if (row)
        tw::Tweens::Alpha(row, 1, 0);
    if (copy && row && parent) {
        // The row's position is relative to the list, so the list's own scrolled position is added
        // to put the copy right over the row.
        copy->transform.anchoredPosition = {
            0, parent->transform.anchoredPosition.y + row->transform.anchoredPosition.y, 0};
        copy->transform.localScale = {1, 1, 1};
    }
    FillCopy(P);
    co_await tw::Wait(2);

    if (copy) {
        copy->SetActive(true);
        if (pose) {
            tw::Tweens::Scale(copy, pose->transform.localScale, 0.5f);
            tw::Tweens::MoveLocal(copy, pose->transform.anchoredPosition, 1);
        }
    }
    if (row) {
        // The real row turns invisible and moves to its new end at once, holding its place in the
        // layout while the copy is seen in its stead.
        tw::Tweens::Alpha(row, 0, 0);
        if (upgrade)
            row->SetAsFirstSibling();
        else
            row->SetAsLastSibling();
    }

    // The number of steps between ranks. With one rank or none the loop does not run, so k is
    // never a zero divisor.
    const int k = static_cast<int>(rank_collections.size()) - 1;
    for (int i = 0; i < k; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(k);
        // f stops short of 1: with k = 10 it runs from 0 to 0.9. The end position and the final
        // rank are set after the loop.
        scrollValue = upgrade ? f : 1 - f;
        // Climbing reads the rising list from its end, so the number shown falls from the worst
        // place to the better ones.
        FillCopy(rank_collections[upgrade ? k - i : i]);
        co_await tw::Wait(0.1);
    }
    FillCopy(R);
    if (auto* handler = HandlerOf(row))
        handler->PlayerAssign(R, true);
    scrollValue = upgrade ? 1 : 0;
    co_await tw::Wait(1.5);

    if (copy && pose && row) {
        copy = virtual_playerPrefab.get();
        row = playerPrefab.get();
        if (copy && row) {
            copy->transform.anchoredPosition = pose->transform.anchoredPosition;
            copy->transform.localScale = {1.1f, 1.1f, 1.1f};
            tw::Tweens::Scale(copy, row->transform.localScale, 0.5f);
        }
        // For two seconds the copy chases the row. The target is worked out again in each frame
        // because the list may still be scrolling, which a tween to a fixed point would miss.
        const double end = tw::Time::time() + 2;
        while (tw::Time::time() < end) {
            // Both references are read again on each pass, since either object may be destroyed
            // while the routine waits for the next frame.
            copy = virtual_playerPrefab.get();
            row = playerPrefab.get();
            if (!copy || !row || !parent)
                break;
            const tw::Vec3 target{
                0, parent->transform.anchoredPosition.y + row->transform.anchoredPosition.y, 0};
            const float t = std::min(1.0f, static_cast<float>(tw::Time::deltaTime()) * 8);
            tw::Vec3& at = copy->transform.anchoredPosition;
            at = {at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, 0};
            co_await tw::NextFrame();
        }
        // Easing only closes part of the gap per frame, so the remainder is removed here before
        // the row takes over from the copy.
        if (copy && row && parent)
            copy->transform.anchoredPosition = {
                0, parent->transform.anchoredPosition.y + row->transform.anchoredPosition.y, 0};
    }
    co_await tw::Wait(2);

    // The row becomes visible before the copy is hidden, so the player's entry does not vanish in
    // between.
    if ((row = playerPrefab.get()))
        tw::Tweens::Alpha(row, 1, 0);
    if ((copy = virtual_playerPrefab.get()))
        copy->SetActive(false);
    co_await tw::Wait(1);

    if (board)
        board->SetActive(false);
    updating = false;
    // The next InitializeBoard starts its animation from this rank.
    if (info)
        info->prevRank = R;
    if (PGameManager* wallet = PGameManager::Instance())
        wallet->SaveGame();
}
