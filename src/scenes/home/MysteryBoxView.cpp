// The chest slots under the level map, the chest popup with its buttons, the skip dialogue
// and the chest reveal, with the mystery-box manager "mbm" that drives them.
#include "navigation/BackButton.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "rewards/ChestBoxReward.h"
#include "rewards/GiftBox.h"
#include "rewards/MysteryBoxHandler.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/NewRewardSystem.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

// A lone slot, drawn half as large again, fits between the play button and the raised icon
// of the selected tab, which stands above the tab bar.
constexpr float kSlotsY = -510;
constexpr tw::Vec2 kSlotSize{250, 112};

template <class T>
tw::Ref<T> Keep(T* c) {
    return tw::Ref<T>(c);
}

MysteryBoxHandler* Slot(tw::GameObject* row, int i) {
    // Untinted, so that a finished box shows the gold face of its "Open" button.
    tw::Image* face =
        kit::Picture("Slot" + std::to_string(i), row, {0, 0}, kSlotSize, "panel_dark");
    tw::GameObject* s = face->gameObject();
    auto* slot = s->AddComponent<MysteryBoxHandler>();
    auto* button = s->AddComponent<tw::Button>();
    button->targetGraphic = face;
    slot->button = button;
    slot->buttonImage = face;
    slot->openSprite = art::Picture("button_gold_normal");
    slot->unlockSprite = art::Picture("panel_dark");

    slot->glow = kit::Glow(s, kSlotSize, false);

    slot->emptyText = kit::Label("Empty", s, {0, 0}, {230, 100}, "Win a match\nfor a chest", 34,
                                 homelook::kMuted, "strChestSlotEmpty")
                          ->gameObject();
    tw::GameObject* group = tw::ui::MakeRect("Box", s, {0, 0}, kSlotSize);
    slot->boxGroup = group;
    tw::Image* level =
        kit::Picture("Level", group, {-80, 14}, {76, 76}, "", tw::Color(1, 1, 1, 0.35f));
    level->preserveAspect = true;
    level->raycastTarget = false;
    slot->levelImage = level;
    tw::Image* chest = kit::Picture("Chest", group, {-80, 10}, {76, 76}, "chest_gold");
    chest->preserveAspect = true;
    chest->raycastTarget = false;
    slot->chestIcon = chest;
    tw::Text* timer = kit::Label("Timer", group, {40, 20}, {160, 48}, "", 34, palette::kGold);
    timer->raycastTarget = false;
    slot->timerText = timer;
    tw::Text* label = kit::Label("Label", group, {0, -31}, {236, 46}, "", 34);
    label->bold = true;
    label->raycastTarget = false;
    slot->buttonText = label;
    slot->cbr = group->AddComponent<ChestBoxReward>();
    group->SetActive(false);
    return slot;
}

// A line of the popup: an icon and the range it pays.
tw::Text* RangeRow(tw::GameObject* card, const std::string& name, float x,
                   const std::string& icon) {
    tw::GameObject* row = tw::ui::MakeRect(name, card, {x, 40}, {230, 170});
    kit::Picture("Icon", row, {0, 30}, {100, 100}, icon)->preserveAspect = true;
    return kit::Label("Range", row, {0, -55}, {230, 60}, "", 40, palette::kGold);
}

void BuildPopup(tw::GameObject* popups, MysteryBoxManager* m) {
    tw::GameObject* popup = tw::ui::MakeFill("ChestPopup", popups);
    popup->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", popup, {900, 1000});
    m->popup = popup;
    m->popupTitle = kit::Label("Title", card, {0, 410}, {760, 90}, "", 54, palette::kGold);
    m->popupTitle->bold = true;
    m->closeBtn = homekit::IconButton("Close", card, {390, 440}, {100, 100}, "icon_close",
                                      "button_red_normal", nullptr);
    m->popupChest = kit::Picture("Chest", card, {0, 250}, {220, 220}, "chest_gold");
    m->popupChest->preserveAspect = true;
    m->coinRangeText = RangeRow(card, "Coins", -260, "coin");
    m->gemRangeText = RangeRow(card, "Gems", 0, "gem");
    m->hintRangeText = RangeRow(card, "Lifelines", 260, "lifeline_hint");
    tw::GameObject* timer = tw::ui::MakeRect("Timer", card, {0, -120}, {500, 90});
    kit::Picture("Clock", timer, {-150, 0}, {70, 70}, "icon_clock")->preserveAspect = true;
    m->popupTimerText = kit::Label("Text", timer, {40, 0}, {300, 80}, "", 52);
    m->pendingText =
        kit::Label("Pending", card, {0, -200}, {800, 60}, "Another chest is unlocking.", 36,
                   homelook::kMuted, "strChestPending")
            ->gameObject();

    m->startUnlockBtn = kit::TextButton("StartUnlock", card, {0, -360}, {480, 150}, "Unlock",
                                        "button_green_normal", nullptr, "strUnlockButton");
    m->openNowBtn =
        kit::TextButton("OpenNow", card, {0, -360}, {480, 150}, "", "button_gold_normal", nullptr);
    m->openNowText = m->openNowBtn->gameObject()->FindChild("Text")->GetComponent<tw::Text>();
    kit::Picture("Video", m->openNowBtn->gameObject(), {-190, 0}, {70, 70}, "icon_video")
        ->raycastTarget = false;
    tw::GameObject* row = tw::ui::MakeRect("FinishRow", card, {0, -360}, {820, 150});
    m->finishRow = row;
    m->finishBtn =
        kit::TextButton("Finish", row, {-200, 0}, {400, 150}, "", "button_gold_normal", nullptr);
    m->finishText = m->finishBtn->gameObject()->FindChild("Text")->GetComponent<tw::Text>();
    kit::Picture("Video", m->finishBtn->gameObject(), {-165, 0}, {64, 64}, "icon_video")
        ->raycastTarget = false;
    m->skipBtn = kit::TextButton("Skip", row, {215, 0}, {370, 150}, "Skip 30m",
                                 "button_blue_normal", nullptr, "strSkip30Button");
    for (tw::Button* b : {m->openNowBtn.get(), m->finishBtn.get()}) {
        tw::Text* t = b->gameObject()->FindChild("Text")->GetComponent<tw::Text>();
        t->fontSize = 36;
        t->transform().anchoredPosition.x = 30;
    }
    BackDismisses(popup, card);
    popup->SetActive(false);

    tw::GameObject* dialogue = tw::ui::MakeFill("SkipDialogue", popups);
    dialogue->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* box = homekit::Card("Card", dialogue, {820, 560});
    m->skipDialogue = dialogue;
    m->skipDialogueText = kit::Label("Text", box, {0, 90}, {700, 200}, "", 44);
    m->skipAdButton = kit::TextButton("Watch", box, {0, -150}, {420, 140}, "Watch",
                                      "button_green_normal", nullptr, "strChestWatchButton");
    kit::Picture("Video", m->skipAdButton->gameObject(), {-150, 4}, {64, 64}, "icon_video")
        ->raycastTarget = false;
    homekit::CloseButton(box, dialogue, {350, 220}, 96);
    dialogue->SetActive(false);
}

tw::GameObject* SummaryItem(tw::GameObject* parent) {
    tw::GameObject* item = tw::ui::MakeRect("Item", parent, {0, 0}, {220, 260});
    kit::Picture("Picture", item, {0, 40}, {170, 170}, "")->preserveAspect = true;
    kit::Label("Amount", item, {0, -95}, {220, 70}, "", 52, palette::kGold)->bold = true;
    item->transform.localScale = {0.2f, 0.2f, 1};
    tw::Tweens::Scale(item, {1, 1, 1}, 0.3f).setEase(tw::Ease::OutBack);
    return item;
}

// The stock counter under a card: an icon and the amount counting up.
tw::GameObject* Counter(tw::GameObject* parent, const std::string& name, tw::Ref<tw::Image>& icon,
                        tw::Ref<tw::Text>& amount) {
    tw::Image* plate =
        kit::Picture(name, parent, {0, -330}, {420, 110}, "panel_dark", palette::kNight);
    icon = kit::Picture("Icon", plate->gameObject(), {-140, 0}, {84, 84}, "");
    icon->preserveAspect = true;
    amount = kit::Label("Amount", plate->gameObject(), {40, 0}, {280, 90}, "", 52);
    amount->bold = true;
    return plate->gameObject();
}

void BuildReveal(tw::GameObject* popups, MysteryBoxManager* m, const RewardsEditorData& data) {
    tw::GameObject* view = tw::ui::MakeFill("RewardView", popups);
    view->AddComponent<tw::Image>()->color = tw::Color(0.02f, 0.05f, 0.16f, 0.97f);
    auto* tapArea = view->AddComponent<tw::Button>();
    m->rewardView = view;

    tw::GameObject* systemObj = tw::NewObject("RewardSystem", popups);
    auto* reveal = systemObj->AddComponent<NewRewardSystem>();
    m->newRewardSystem = reveal;
    reveal->animationParent = view;
    auto* animator = view->AddComponent<tw::Animator>();
    reveal->animator = animator;
    for (const RewardVariableData& v : data.rewardVariables)
        reveal->rewardVariables.push_back({static_cast<PrizeType>(v.type), v.description,
                                           art::Picture(v.sprite),
                                           art::Picture(v.secoandarySprite)});

    // The chest, its lid lifting as each card comes out.
    tw::GameObject* chestObj = tw::ui::MakeRect("Chest", view, {0, -560}, {380, 380});
    auto* gift = chestObj->AddComponent<GiftBox>();
    gift->mbm = m;
    for (auto [tier, chest, lid] : {std::tuple{"gold", &gift->goldChest, &gift->goldLid},
                                    std::tuple{"silver", &gift->silverChest, &gift->silverLid},
                                    std::tuple{"bronze", &gift->bronzeChest, &gift->bronzeLid}}) {
        *chest = art::Picture(std::string("chest_") + tier);
        *lid = art::Picture(std::string("chest_") + tier + "_lid");
    }
    tw::Image* body = kit::Picture("Body", chestObj, {0, 0}, {380, 380}, "chest_gold");
    tw::Image* lid = kit::Picture("Lid", chestObj, {0, 0}, {380, 380}, "chest_gold_lid");
    body->raycastTarget = lid->raycastTarget = false;
    gift->chestImage = body;
    gift->lidImage = lid;
    tw::Ref<tw::GameObject> lidRef = lid->gameObject();
    auto liftLid = [lidRef] {
        if (!lidRef)
            return;
        lidRef->transform.anchoredPosition = {0, 0, 0};
        lidRef->transform.rotation = 0;
        tw::Tweens::MoveLocalY(lidRef.get(), 60, 0.3f).setEase(tw::Ease::OutQuad);
        tw::Tweens::RotateZ(lidRef.get(), 12, 0.3f);
    };
    auto closeLid = [lidRef] {
        if (!lidRef)
            return;
        tw::Tweens::Cancel(lidRef.get());
        lidRef->transform.anchoredPosition = {0, 0, 0};
        lidRef->transform.rotation = 0;
    };
    animator->DefineState("RewardEntry101").onEnter = closeLid;
    animator->DefineState("Idle");
    animator->DefineState("RewardReveal102").onEnter = liftLid;
    animator->DefineState("RewardRevealLoop103").onEnter = liftLid;
    animator->DefineState("Default").onEnter = closeLid;

    tw::GameObject* left = tw::ui::MakeRect("CardsLeft", view, {0, -300}, {400, 80});
    kit::Label("Caption", left, {-60, 0}, {260, 70}, "Cards left", 38, homelook::kMuted,
               "strCardsLeft");
    reveal->leftCards_Txt = kit::Label("Count", left, {110, 0}, {80, 70}, "", 48, palette::kGold);

    tw::GameObject* holder = tw::ui::MakeRect("Card", view, {0, 330}, {800, 940});
    reveal->rewardHolder = holder;
    kit::Picture("Face", holder, {0, 0}, {800, 940}, "card");
    reveal->currentReward_Profile = kit::Picture("Picture", holder, {0, 170}, {300, 300}, "");
    reveal->currentReward_Profile->preserveAspect = true;
    reveal->title_Txt = kit::Label("Title", holder, {0, 400}, {700, 90}, "", 56, palette::kInk);
    reveal->title_Txt->bold = true;
    reveal->newScore_Txt =
        kit::Label("Amount", holder, {0, -50}, {600, 110}, "", 80, tw::Color::Hex(0xC98A0B));
    reveal->newScore_Txt->bold = true;
    reveal->description_Text =
        kit::Label("Description", holder, {0, -170}, {700, 110}, "", 38, palette::kInk);
    reveal->amountUpdate = Counter(holder, "Stock", reveal->amountImage, reveal->amount_Txt);
    reveal->countUpdate = Counter(holder, "Uses", reveal->countImage, reveal->count_Txt);

    tw::GameObject* summary = tw::ui::MakeRect("Summary", view, {0, 250}, {1000, 300});
    auto* layout = summary->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Horizontal;
    layout->spacing = 30;
    reveal->final_RewardHolder = summary;
    reveal->summaryItem = SummaryItem;

    tw::Ref<NewRewardSystem> revealRef = reveal;
    tapArea->onClick.Connect(view, [revealRef] {
        if (revealRef)
            revealRef->NextTrigger();
    });
    tw::Ref<MysteryBoxManager> managerRef = m;
    reveal->onClosed = [managerRef] {
        if (managerRef)
            managerRef->RewardClosed();
    };
    view->SetActive(false);
}

}  // namespace

MysteryBoxManager* BuildMysteryBoxes(tw::GameObject* homePanel, tw::GameObject* popups,
                                     const RewardsEditorData& data) {
    tw::GameObject* mbm = tw::NewObject("mbm");
    auto* manager = mbm->AddComponent<MysteryBoxManager>();
    // The slots shown stand centred in a row, each at the size the number of boxes gives it and
    // spaced at that size.
    tw::GameObject* row = tw::ui::MakeRect("ChestSlots", homePanel, {0, kSlotsY}, {1080, 170});
    auto* line = row->AddComponent<tw::LayoutGroup>();
    line->axis = tw::LayoutGroup::Axis::Horizontal;
    line->spacing = 14;
    line->childScale = true;
    for (int i = 0; i < 4; ++i)
        manager->mysteryBoxHandlerList.push_back(Keep(Slot(row, i)));
    for (const BoxImageData& image : data.boxImages)
        manager->boxImages.emplace_back(image.name, art::Picture(image.picture));
    manager->goldIcon = art::Picture("chest_gold");
    manager->silverIcon = art::Picture("chest_silver");
    manager->bronzeIcon = art::Picture("chest_bronze");
    manager->rewardEntranceClip = tw::AudioClip::Load(data.rewardEntranceClip);
    BuildPopup(popups, manager);
    BuildReveal(popups, manager, data);
    return manager;
}
