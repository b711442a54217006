// The leaderboard screen beside the home panel (the top ten and the player's own row) and the
// rank-change board that shows the player's climb after matches.
#include "online/LeaderBoardManager.h"
#include "online/LeaderboardRows.h"
#include "online/UpdateLeaderboardTest.h"
#include "platform/io/Paths.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

constexpr float kRowWidth = 900, kRowHeight = 92;

// The parts every row has: the frame, rank, avatar, name and coins.
template <class Row>
Row* RowParts(tw::GameObject* obj, tw::Color nameColor) {
    auto* row = obj->AddComponent<Row>();
    row->rankTxt = homekit::Label("Rank", obj, {-395, 0}, {90, 70}, "", 40, palette::kGold);
    row->rankTxt->bold = true;
    tw::Image* avatar = homekit::Picture("Avatar", obj, {-300, 0}, {76, 76}, "");
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    row->pImg = avatar;
    tw::Text* name = homekit::Label("Name", obj, {-20, 0}, {460, 70}, "", 40, nameColor);
    name->alignment = tw::TextAnchor::MiddleLeft;
    row->playerTxt = name;
    homekit::Picture("Coin", obj, {275, 0}, {56, 56}, "coin")->preserveAspect = true;
    tw::Text* coins = homekit::Label("Coins", obj, {375, 0}, {140, 70}, "", 40, palette::kGold);
    coins->alignment = tw::TextAnchor::MiddleLeft;
    row->coinTxt = coins;
    return row;
}

// A row of another player (blue frame), or of the player found in the list (green frame).
tw::GameObject* EntryRow(tw::GameObject* parent) {
    tw::Image* face =
        homekit::Picture("Row", parent, {0, 0}, {kRowWidth, kRowHeight}, "button_blue_normal");
    face->raycastTarget = false;
    auto* row = RowParts<LeaderboardPrefabHandler>(face->gameObject(), palette::kText);
    row->frame = face;
    row->blueFrame = art::Picture("button_blue_normal");
    row->greenFrame = art::Picture("button_green_normal");
    return face->gameObject();
}

// The player's row inside the list: always green.
tw::GameObject* PlayerRow(tw::GameObject* parent) {
    tw::Image* face = homekit::Picture("PlayerRow", parent, {0, 0}, {kRowWidth, kRowHeight},
                                       "button_green_normal");
    face->raycastTarget = false;
    RowParts<PlayerLBPrefab>(face->gameObject(), palette::kText);
    return face->gameObject();
}

// A vertical list of rows in a masked, scrolling view.
tw::ScrollRect* RowList(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                        tw::Vec2 size, tw::GameObject*& content) {
    tw::Image* viewImage = homekit::Picture(name, parent, pos, size, "", tw::Color::Clear());
    tw::GameObject* view = viewImage->gameObject();
    view->AddComponent<tw::RectMask>();
    auto* scroll = view->AddComponent<tw::ScrollRect>();
    content = tw::NewObject("Content", view);
    content->transform.anchorMin = {0, 1};
    content->transform.anchorMax = {1, 1};
    content->transform.pivot = {0.5f, 1};
    content->transform.sizeDelta = {0, 0};
    auto* layout = content->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 8;
    layout->padding = 6;
    layout->fitContent = true;
    scroll->content = content;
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

}  // namespace

tw::CanvasGroup* BuildLeaderboardScreen(tw::GameObject* canvas) {
    tw::GameObject* obj = tw::ui::MakeFill("LeaderboardPanel", canvas);
    auto* screen = obj->AddComponent<tw::CanvasGroup>();
    homekit::Label("Title", obj, {0, 690}, {900, 110}, "Leaderboard", 72, palette::kGold)->bold =
        true;
    homekit::Label("Heading", obj, {0, 600}, {900, 60}, "Top ten by coins earned", 40,
                   homelook::kMuted);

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
    homekit::Picture("Spinner", loading, {0, 60}, {120, 120}, "icon_clock")->preserveAspect = true;
    homekit::Label("Text", loading, {0, -60}, {800, 70}, "Loading the leaderboard…", 44,
                   homelook::kMuted);
    manager->loading = loading;

    tw::GameObject* own = tw::ui::MakeRect("PlayerProfile", obj, {0, -530}, {kRowWidth, 110});
    PlayerRow(own)->transform.sizeDelta = {kRowWidth, 104};
    own->SetActive(false);
    manager->player_profile = own;

    obj->SetActive(false);
    return screen;
}

void BuildRankChangeBoard(tw::GameObject* popups, tw::GameObject* matchMakingScreen) {
    tw::GameObject* board = tw::ui::MakeFill("RankChangeBoard", popups);
    board->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", board, {960, 1300});
    homekit::Label("Title", card, {0, 570}, {860, 100}, "Your rank", 64, palette::kGold)->bold =
        true;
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
