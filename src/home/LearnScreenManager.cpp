#include "home/LearnScreenManager.h"

#include <algorithm>
#include <cctype>

#include "content/AllLists.h"
#include "content/ArabicFormatter.h"
#include "content/ImageHolder.h"
#include "content/JsonReader.h"
#include "content/LanguageManager.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Tween.h"
#include "platform/json/Writer.h"
#include "player/ProfileManager.h"
#include "services/GameManager.h"
#include "services/UiSounds.h"
#include "widgets/Popper.h"

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const AllLists* Catalogue() {
    tw::GameObject* holder = tw::Find("AllList");
    return holder ? holder->GetComponent<AllLists>() : nullptr;
}

std::string DumpState(const LearnScreenManager& m) {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("selectedPack").String(m._SelectedPack);
    w.Key("packId").Int(m._PackId);
    w.Key("cards").BeginArray();
    for (const auto& card : m._GeneratedFlag)
        if (card)
            w.BeginObject()
                .Key("name")
                .String(card->gameObject()->name)
                .Key("front")
                .Bool(card->isFrontFacing)
                .EndObject();
    w.EndArray();
    w.EndObject();
    return w.Take();
}

}  // namespace

std::string LearnScreenManager::PackLabel(int number, const std::string& name) {
    return "(" + std::to_string(number) + ") " + name;
}

namespace {
// A pack's label as the player reads it: its name in the interface language, turned for a
// language written right to left.
std::string ShownPackLabel(int number, const std::string& name) {
    const std::string label =
        LearnScreenManager::PackLabel(number, LanguageManager::PlaceText(name));
    const GameManager* manager = GameManager::Instance.get();
    return manager && manager->isRtl ? ArabicFormatter::ReverseString(label) : label;
}
}  // namespace

void LearnScreenManager::Awake() {
    tw::Ref<LearnScreenManager> self = this;
    tw::Dump::RegisterState("learn",
                            [self] { return self ? DumpState(*self) : std::string("null"); });
}

void LearnScreenManager::OnEnable() {
    GenerateLearnFlag();
}

void LearnScreenManager::OnDisable() {
    ClearDatas();
    ClearPacks();
}

void LearnScreenManager::Init() {
    _GameManager = GameManager::Instance.get();
    _ProfileManager = ProfileManager::Instance();
    if (JsonReader* reader = JsonReader::Instance.get())
        _ImageHolder = reader->ih.get();
}

// --- the pack list -------------------------------------------------------------------------

void LearnScreenManager::ChooseLearnPack() {
    StopAllCoroutines();
    ClearPacks();
    const AllLists* all = Catalogue();
    if (!all || !all->_packagesDetail)
        return;
    for (const PackagesDetail& package : *all->_packagesDetail) {
        if (!package.isVisible)
            continue;
        tw::GameObject* obj = tw::Instantiate(_PackSelectorToogle, _LearnPackSelectContainer.get());
        if (!obj)
            continue;
        const std::string label = PackLabel(package.id + 1, package.packageName.str());
        obj->name = label;
        auto* pack = obj->GetComponentInChildren<LearnCategorySelectToggle>(true);
        if (pack && pack->categoryName)
            pack->categoryName->text = ShownPackLabel(package.id + 1, package.packageName.str());
        if (tw::Toggle* toggle = obj->GetComponentInChildren<tw::Toggle>(true)) {
            toggle->group = _ToggleGroup.get();
            if (tw::ToggleGroup* group = _ToggleGroup.get())
                group->Register(toggle);
            // Switched on before the handler is attached, so this selects nothing.
            if (Upper(package.packageName.str()) == _SelectedPack)
                toggle->SetIsOnWithoutNotify(true);
            tw::Ref<LearnScreenManager> self = this;
            const int id = package.id;
            const std::string name = package.packageName.str();
            toggle->onValueChanged.Connect(obj, [self, id, name](bool on) {
                if (on && self)
                    self->SelectPack(id, name);
            });
        }
        if (pack)
            _AllPacks.emplace_back(pack);
    }
}

void LearnScreenManager::SelectPack(int id, const std::string& packageName) {
    if (Popper* popup = _PopUp.get())
        popup->SlideDown();
    _SelectedPack = Upper(packageName);
    _PackId = id + 1;
    GenerateLearnFlag();
}

void LearnScreenManager::ClearPacks() {
    for (auto& pack : _AllPacks)
        if (pack)
            tw::Destroy(pack->gameObject());
    _AllPacks.clear();
}

// --- the cards ---------------------------------------------------------------------------------

void LearnScreenManager::GenerateLearnFlag() {
    Init();
    ClearDatas();
    if (tw::Button* button = _CategoryButton.get())
        if (tw::Text* label = button->gameObject()->GetComponentInChildren<tw::Text>(true))
            label->text = ShownPackLabel(_PackId, _SelectedPack);
    const ImageHolder* pictures = _ImageHolder.get();
    if (tw::Image* icon = _SelectedPackIcon.get())
        icon->sprite =
            pictures ? ImageHolder::FindByName(pictures->learnPackIconsList, Lower(_SelectedPack))
                     : nullptr;

    const AllLists* all = Catalogue();
    const GameManager* manager = _GameManager.get();
    const ProfileManager* profiles = _ProfileManager.get();
    const ProfileInfo* profile = profiles ? profiles->_ProfileInfo.get() : nullptr;
    if (all && all->_countryData && manager && profile) {
        const bool everyCountry = _SelectedPack == kEveryCountry;
        const size_t column = static_cast<size_t>(std::max(0, manager->countriesLangIndex));
        for (const CountriesData& country : *all->_countryData) {
            if (!everyCountry && Upper(country.learnPackName.str()) != _SelectedPack)
                continue;
            if (column >= country.language.size() ||
                country.language[column].langId != profile->current_Language)
                continue;
            tw::GameObject* obj = tw::Instantiate(_LearnFlagPrefab, _LearnFlagContainer.get());
            LearnFlagData* card = obj ? obj->GetComponentInChildren<LearnFlagData>(true) : nullptr;
            if (!card)
                continue;
            const LanguagePack& names = country.language[column];
            obj->name = country.name.str();
            std::string name = names.name.str(), capital = names.capital.str();
            if (manager->isRtl) {
                name = ArabicFormatter::ReverseString(name);
                capital = ArabicFormatter::ReverseString(capital);
            }
            if (card->countryName)
                card->countryName->text = name;
            if (card->capital)
                card->capital->text = capital;
            if (card->currency)
                card->currency->text = country.currrencySymbol.str();
            tw::SpritePtr flag =
                pictures ? ImageHolder::FindByName(pictures->wordImagesList, country.countryCode)
                         : nullptr;
            if (card->frontflag)
                card->frontflag->sprite = flag;
            if (card->backFlag)
                card->backFlag->sprite = flag;
            card->isFrontFacing = true;
            card->ShowFace(true);
            if (auto* button = obj->GetComponentInChildren<tw::Button>(true)) {
                tw::Ref<LearnScreenManager> self = this;
                tw::Ref<LearnFlagData> tapped = card;
                button->onClick.Connect(obj, [self, tapped] {
                    if (self && tapped)
                        self->OnCardTapped(tapped.get());
                });
            }
            _GeneratedFlag.emplace_back(card);
        }
    }
    ClearPacks();
}

void LearnScreenManager::ClearDatas() {
    for (auto& card : _GeneratedFlag)
        if (card)
            tw::Destroy(card->gameObject());
    _GeneratedFlag.clear();
    _FlippedFlag.clear();
}

// --- turning -----------------------------------------------------------------------------------

namespace {

// The card's part turns from where it is to the angle of the face it goes to: a turn begun
// before the last one ended does not spin the card further.
void Turn(LearnFlagData& card, float angle, float seconds) {
    if (tw::GameObject* part = card._Card.get()) {
        tw::Tweens::Cancel(part);
        tw::Tweens::RotateX(part, angle, seconds).setEase(tw::Ease::InOutSine);
    }
}

}  // namespace

void LearnScreenManager::OnCardTapped(LearnFlagData* card) {
    uisound::Play(SoundEffects::click_audio);
    StopAllCoroutines();
    if (!card->isFrontFacing) {
        FlipToMain(card);
        return;
    }
    const std::vector<tw::Ref<LearnFlagData>> turned = _FlippedFlag;
    for (const auto& other : turned)
        if (other)
            FlipToMain(other.get());
    _FlippedFlag.clear();
    card->isFrontFacing = false;
    _FlippedFlag.emplace_back(card);
    Turn(*card, -180, _Timer);
    StartCoroutine(TurnBack(card));
}

tw::Routine LearnScreenManager::TurnBack(tw::Ref<LearnFlagData> card) {
    co_await tw::Wait(_Timer / 2);
    if (card)
        card->ShowFace(false);
    co_await tw::Wait(_Timer / 2 + _FlipBackTimer);
    if (card)
        FlipToMain(card.get());
}

void LearnScreenManager::FlipToMain(LearnFlagData* flagItem) {
    if (!flagItem)
        return;
    flagItem->isFrontFacing = true;
    Turn(*flagItem, 0, _Timer);
    flagItem->ShowFace(true);
    std::erase_if(_FlippedFlag, [flagItem](const tw::Ref<LearnFlagData>& c) {
        return !c || c.get() == flagItem;
    });
}
