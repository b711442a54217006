// The leaderboard screen beside the home panel (the top ten and the player's own row) and the
// rank-change board that shows the player's climb after matches.
#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "content/RightToLeftMirror.h"
#include "online/GenerateLeaderboard.h"
#include "online/LeaderBoardManager.h"
#include "online/LeaderboardRows.h"
#include "online/TopPlayersLister.h"
#include "online/UpdateLeaderboardTest.h"
#include "platform/io/Paths.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/Fader.h"

namespace {

constexpr float kRowWidth = 900, kRowHeight = 92;

// The parts every row has: the frame, rank, avatar, name and coins.
template <class Row>
Row* RowParts(tw::GameObject* obj, tw::Color nameColor) {
    auto* row = obj->AddComponent<Row>();
    row->rankTxt = kit::Label("Rank", obj, {-395, 0}, {90, 70}, "", 40, palette::kGold);
    row->rankTxt->bold = true;
    tw::Image* avatar = kit::Picture("Avatar", obj, {-300, 0}, {76, 76}, "");
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    row->pImg = avatar;
    tw::Text* name = kit::Label("Name", obj, {-20, 0}, {460, 70}, "", 40, nameColor);
    name->alignment = tw::TextAnchor::MiddleLeft;
    row->playerTxt = name;
    kit::Picture("Coin", obj, {275, 0}, {56, 56}, "coin")->preserveAspect = true;
    tw::Text* coins = kit::Label("Coins", obj, {375, 0}, {140, 70}, "", 40, palette::kGold);
    coins->alignment = tw::TextAnchor::MiddleLeft;
    row->coinTxt = coins;
    obj->AddComponent<RightToLeftMirror>();
    return row;
}

// A row of another player (blue frame), or of the player found in the list (green frame).
tw::GameObject* EntryRow(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("Row", parent, {0, 0}, {kRowWidth, kRowHeight}, "button_blue_normal");
    face->raycastTarget = false;
    auto* row = RowParts<LeaderboardPrefabHandler>(face->gameObject(), palette::kText);
    row->frame = face;
    row->blueFrame = art::Picture("button_blue_normal");
    row->greenFrame = art::Picture("button_green_normal");
    return face->gameObject();
}

// The player's row inside the list: always green.
tw::GameObject* PlayerRow(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("PlayerRow", parent, {0, 0}, {kRowWidth, kRowHeight}, "button_green_normal");
    face->raycastTarget = false;
    RowParts<PlayerLBPrefab>(face->gameObject(), palette::kText);
    return face->gameObject();
}

// A vertical list of rows in a masked, scrolling view.
tw::ScrollRect* RowList(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                        tw::Vec2 size, tw::GameObject*& content) {
    tw::ScrollRect* scroll = homekit::ScrollView(name, parent, pos, size);
    content = scroll->content.get();
    auto* layout = content->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 8;
    layout->padding = 6;
    layout->fitContent = true;
    return scroll;
}

std::string ResourceText(const std::string& name) {
    return tw::Resources::LoadText(name).value_or("");
}

// The first names (or the family names) of an opponent list "id,name,…": one a line, after
// a header line, as the generated players of the rank-change board draw them.
std::string NamesOf(const std::string& list, bool family) {
    std::string out = "name\n";
    size_t start = list.find('\n');
    while (start != std::string::npos && start + 1 < list.size()) {
        size_t end = list.find('\n', start + 1);
        std::string line = list.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        start = end;
        size_t a = line.find(',');
        size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        if (b == std::string::npos)
            continue;
        std::string full = line.substr(a + 1, b - a - 1);
        size_t space = full.find(' ');
        if (space == std::string::npos)
            continue;
        out += (family ? full.substr(space + 1) : full.substr(0, space)) + "\n";
    }
    return out;
}

std::vector<std::string> PictureNames(char letter, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string(1, letter) + std::to_string(i));
    return names;
}

// A row of the local ranking: rank, flag, name and points.
tw::GameObject* RankingRow(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("Ranking", parent, {0, 0}, {kRowWidth, kRowHeight}, "button_blue_normal");
    face->raycastTarget = false;
    tw::GameObject* obj = face->gameObject();
    auto* row = obj->AddComponent<RankingDatas>();
    row->player_rank = kit::Label("Rank", obj, {-395, 0}, {90, 70}, "", 40, palette::kGold);
    tw::Image* flag = kit::Picture("Flag", obj, {-290, 0}, {90, 60}, "");
    flag->preserveAspect = true;
    row->player_flag = flag;
    row->player_name = kit::Label("Name", obj, {0, 0}, {440, 70}, "", 40);
    row->player_name->alignment = tw::TextAnchor::MiddleLeft;
    row->player_score = kit::Label("Score", obj, {350, 0}, {180, 70}, "", 40, palette::kGold);
    obj->AddComponent<RightToLeftMirror>();
    return obj;
}

// A podium place of the local ranking: flag over name and points.
tw::GameObject* PodiumPlace(tw::GameObject* parent) {
    tw::GameObject* obj = tw::ui::MakeRect("Top", parent, {0, 0}, {280, 260});
    auto* row = obj->AddComponent<RankingDatas>();
    row->player_rank = kit::Label("Rank", obj, {0, 100}, {200, 60}, "", 48, palette::kGold);
    tw::Image* flag = kit::Picture("Flag", obj, {0, 20}, {150, 100}, "");
    flag->preserveAspect = true;
    row->player_flag = flag;
    row->player_name = kit::Label("Name", obj, {0, -60}, {270, 56}, "", 36);
    row->player_score = kit::Label("Score", obj, {0, -110}, {270, 50}, "", 34, palette::kGold);
    return obj;
}

// The local ranking's players, as the screen provides them: the opponents of the built-in
// lists with their countries' flags and points that follow their levels.
std::vector<Users> LocalUsers() {
    std::vector<Users> users;
    tw::GameObject* holder = tw::Find("AllList");
    AllLists* all = holder ? holder->GetComponent<AllLists>() : nullptr;
    int n = 0;
    for (const char* list : {"male_names", "female_names"}) {
        const std::string text = ResourceText(list);
        size_t start = text.find('\n');
        for (int taken = 0; start != std::string::npos && taken < 6; ++taken) {
            size_t end = text.find('\n', start + 1);
            std::string line =
                text.substr(start + 1, end == std::string::npos ? end : end - start - 1);
            start = end;
            std::vector<std::string> fields;
            for (size_t at = 0; at <= line.size();) {
                size_t comma = std::min(line.find(',', at), line.size());
                fields.push_back(line.substr(at, comma - at));
                at = comma + 1;
            }
            if (fields.size() < 5)
                continue;
            Users u;
            u.id = fields[0];
            u.userId = u.playerName = fields[1];
            const int level = std::atoi(fields[3].c_str());
            u.singleTotalPoints = level * 250 + (n * 37) % 200;
            u.multiTotalPoints = level * 180 + (n * 53) % 300;
            if (all && all->_countryData)
                for (const CountriesData& c : *all->_countryData)
                    if (std::string_view(c.name) == fields[2])
                        u.countryFlag = std::string(std::string_view(c.countryCode));
            users.push_back(u);
            ++n;
        }
    }
    return users;
}

}  // namespace

tw::CanvasGroup* BuildLeaderboardScreen(tw::GameObject* canvas) {
    tw::GameObject* obj = tw::ui::MakeFill("LeaderboardPanel", canvas);
    auto* screen = obj->AddComponent<tw::CanvasGroup>();
    kit::Label("Title", obj, {0, 690}, {900, 110}, "Leaderboard", 72, palette::kGold,
               "strLeaderboardTitle")
        ->bold = true;
    // A strip of ten players' avatars under the title.
    tw::GameObject* strip = tw::ui::MakeRect("TopPlayers", obj, {-100, 600}, {700, 70});
    auto* layout = strip->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Horizontal;
    layout->spacing = 4;
    auto* lister = strip->AddComponent<TopPlayersLister>();
    lister->content_parent = strip;
    lister->profile_prefab = [](tw::GameObject* parent) {
        tw::GameObject* face = tw::ui::MakeRect("Player", parent, {0, 0}, {64, 64});
        kit::Picture("Ring", face, {0, 0}, {64, 64}, "disc", palette::kGold)->raycastTarget = false;
        kit::Picture("Picture", face, {0, 0}, {56, 56}, "")->raycastTarget = false;
        return face;
    };
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        if (auto* pictures = holder->GetComponent<ImageHolder>())
            lister->allImages = pictures->profileIconsList;

    auto* manager = tw::NewObject("lbm", obj)->AddComponent<LeaderBoardManager>();
    manager->leaderboardPanel = obj;
    manager->lbPrefab = EntryRow;
    manager->playerLB = PlayerRow;

    tw::GameObject* card = homekit::Card("Board", obj, {960, 1040});
    card->transform.anchoredPosition = {0, 40, 0};
    tw::GameObject* content = nullptr;
    RowList("List", card, {0, 0}, {kRowWidth + 20, 1010}, content);
    manager->container = content;

    tw::GameObject* loading = tw::ui::MakeRect("Loading", card, {0, 0}, {800, 300});
    kit::Picture("Spinner", loading, {0, 60}, {120, 120}, "icon_clock")->preserveAspect = true;
    kit::Label("Text", loading, {0, -60}, {800, 70}, "Loading the leaderboard…", 44,
               homelook::kMuted, "strLoadingLeaderboard");
    manager->loading = loading;

    tw::GameObject* own = tw::ui::MakeRect("PlayerProfile", obj, {0, -530}, {kRowWidth, 110});
    PlayerRow(own)->transform.sizeDelta = {kRowWidth, 104};
    own->SetActive(false);
    manager->player_profile = own;

    BuildLocalRanking(obj, tw::Find("PopupCanvas"));
    obj->SetActive(false);
    return screen;
}

void BuildLocalRanking(tw::GameObject* screen, tw::GameObject* popups) {
    if (tw::GameObject* holder = tw::Find("AllList"))
        if (auto* all = holder->GetComponent<AllLists>(); all && all->_users1.empty())
            all->_users1 = LocalUsers();
    tw::GameObject* board = tw::ui::MakeFill("LocalRanking", popups);
    board->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", board, {980, 1560});
    auto* ranking = board->AddComponent<GenerateLeaderboard>();
    ranking->_Title = kit::Label("Title", card, {0, 700}, {700, 100}, "", 60, palette::kGold);
    ranking->_Title->bold = true;
    for (int i = 0; i < 3; ++i)
        ranking->_TopContainer[i] = tw::ui::MakeRect(
            "Place" + std::to_string(i + 1), card,
            {i == 0 ? 0.f : (i == 1 ? -310.f : 310.f), i == 0 ? 460.f : 420.f}, {280, 260});
    ranking->_TopPrefab = PodiumPlace;
    ranking->_RankingPrefab = RankingRow;
    tw::GameObject* content = nullptr;
    RowList("List", card, {0, -200}, {kRowWidth + 20, 840}, content);
    ranking->_Container = content;
    tw::GameObject* own = RankingRow(card);
    own->transform.anchoredPosition = {0, -680, 0};
    art::Apply(own->GetComponent<tw::Image>(), "button_green_normal");
    ranking->myRankData = own->GetComponent<RankingDatas>();
    auto* fader = board->AddComponent<Fader>();
    fader->nextCanvas.emplace_back(board);
    ranking->_FaderLeaderBoard = fader;
    homekit::CloseButton(card, board, {420, 700}, 110);
    tw::Ref<tw::GameObject> boardRef = board;
    board->SetActive(false);

    tw::Ref<GenerateLeaderboard> ref = ranking;
    auto open = [ref, boardRef](bool single) {
        return [ref, boardRef, single] {
            if (boardRef) {
                boardRef->SetActive(true);
                boardRef->SetAsLastSibling();
            }
            if (ref)
                ref->LoadLeaderBoard(single);
        };
    };
    kit::TextButton("Single", screen, {380, 690}, {150, 70}, "Solo", "button_blue_normal",
                    open(true), "strSoloButton");
    kit::TextButton("Multi", screen, {380, 605}, {150, 70}, "Duel", "button_blue_normal",
                    open(false), "strDuelButton");
}

void BuildRankChangeBoard(tw::GameObject* popups, tw::GameObject* matchMakingScreen) {
    tw::GameObject* board = tw::ui::MakeFill("RankChangeBoard", popups);
    board->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", board, {960, 1300});
    kit::Label("Title", card, {0, 570}, {860, 100}, "Your rank", 64, palette::kGold, "strYourRank")
        ->bold = true;
    tw::GameObject* content = nullptr;
    tw::ScrollRect* scroll = RowList("List", card, {0, -40}, {kRowWidth + 20, 1100}, content);

    auto* updater =
        tw::NewObject("UpdateLeaderboard", popups)->AddComponent<UpdateLeaderboardTest>();
    updater->matchMakingScreen = matchMakingScreen;
    updater->board = board;
    updater->parent = content;
    updater->scroll = scroll;
    updater->playerPrefab_Original = [](tw::GameObject* parent) {
        tw::GameObject* row = EntryRow(parent);
        row->name = "PlayerRow";
        row->AddComponent<tw::CanvasGroup>();  // hidden whole while its copy floats
        return row;
    };
    updater->opponentPrefab = EntryRow;
    tw::GameObject* pose = tw::ui::MakeRect("RaisedPose", card, {0, 0}, {kRowWidth, kRowHeight});
    pose->transform.localScale = {1.08f, 1.08f, 1};
    updater->virtual_Reference = pose;
    tw::GameObject* copy = EntryRow(card);
    copy->name = "FloatingPlayerRow";
    copy->SetActive(false);
    updater->virtual_playerPrefab = copy;

    const std::string males = ResourceText("male_names");
    const std::string females = ResourceText("female_names");
    updater->maleName = NamesOf(males, false);
    updater->femaleName = NamesOf(females, false);
    updater->lastName = NamesOf(males + "\n" + females, true);
    updater->malePics = PictureNames('m', 57);
    updater->femalePics = PictureNames('f', 43);
}
