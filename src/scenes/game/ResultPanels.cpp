// The game screen's panels at the end of a match: the rematch offer and its waits, the
// high-score notice, the lucky-wheel offer, the rating prompt, the results panel with both
// players, the outcome and the chest, and the shortage panels.
#include <functional>

#include "content/RightToLeftMirror.h"
#include "match/HighScore.h"
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;
using kit::TextButton;
using matchkit::Hidden;

namespace {

using Action = std::function<void(gamemanagermain&, gameplay&)>;

// Turns an action on the two match objects into a click handler that takes no arguments. The refs
// are copied out of parts here, so the handler never touches the MatchParts again and may outlive
// it. It also means parts.controller and parts.questions must be set before a panel is built: a
// pointer filled in later is not seen by handlers already made.
std::function<void()> Bind(MatchParts& parts, Action action) {
    tw::Ref<gamemanagermain> gm = parts.controller;
    tw::Ref<gameplay> questions = parts.questions;
    // Both refs are tested at the moment of the click. Each action below uses just one of the two
    // objects, yet the click does nothing unless both are there.
    return [gm, questions, action] {
        if (gm && questions)
            action(*gm, *questions);
    };
}

// Builds five cards with one variable: each card is filled, passed through Hidden and stored in
// its field of the questions object before card moves on to the next. A line placed after the
// wrong Hidden call would therefore land on a different panel.
void BuildRematch(tw::GameObject* canvas, MatchParts& parts) {
    gameplay* q = parts.questions;
    tw::GameObject* card = matchkit::Dialog("RematchPanel", canvas, {920, 560});
    Label("Title", card, {0, 150}, {820, 120}, "Challenge your opponent again?", 48,
          matchlook::kText, "strRematchQuestion");
    // The two answers mirror each other about the middle: 340 wide at -200 and 200, they cover
    // -370 to -30 and 30 to 370, which leaves 60 between them.
    TextButton("YesButton", card, {-200, -150}, {340, 130}, "REMATCH", "button_gold_normal",
               Bind(parts, [](gamemanagermain&, gameplay& g) { g.ChallengeOpponent(); }),
               "strRematchButton", matchlook::kButton);
    TextButton("NoButton", card, {200, -150}, {340, 130}, "NO", "button_gold_normal",
               Bind(parts, [](gamemanagermain&, gameplay& g) { g.ReturnToMenu(); }), "strNoButton",
               matchlook::kButton);
    q->ReMatchPanel = Hidden(card);

    card = matchkit::Dialog("RematchWaitPanel", canvas, {920, 480});
    Label("Title", card, {0, 130}, {820, 100}, "Waiting for the opponent...", 46, matchlook::kText,
          "strRematchWaiting");
    // The label and the row of steps below are two displays of the same wait, so both are kept in
    // fields of the questions object.
    q->RematchWaitTimerText = Label("Seconds", card, {0, 0}, {400, 100}, "0", 60);
    tw::GameObject* steps = tw::ui::MakeRect("Steps", card, {0, -140}, {840, 40});
    // Step i is centred at -390 + 60 * i, so the fourteen run from -390 to 390. Each is 40 wide
    // with a gap of 20, which makes the row 820 wide inside the 840 strip. A different count needs
    // a new start value to stay centred. The steps are appended from left to right, so the index
    // in RematchWaitTimer is the place in the row, and a second build on the same object would add
    // fourteen more behind these.
    for (int i = 0; i < 14; ++i)
        q->RematchWaitTimer.push_back(PictureOrColor("Step" + std::to_string(i), steps,
                                                     {-390.f + 60.f * i, 0}, {40, 40}, "",
                                                     matchlook::kGold)
                                          ->gameObject());
    q->ReMatchWaitPanel = Hidden(card);

    // This card and the two after it are given no button here; showing and closing them is left to
    // the code that uses the stored pointers.
    card = matchkit::Dialog("RematchDeniedPanel", canvas, {920, 400});
    Label("Title", card, {0, 0}, {820, 120}, "The opponent declined.", 48, matchlook::kText,
          "strRematchDenied");
    q->RematchDeniedPanel = Hidden(card);
    card = matchkit::Dialog("ChallengeAcceptedPanel", canvas, {920, 400});
    Label("Title", card, {0, 0}, {820, 120}, "Challenge accepted!", 56, matchlook::kGold,
          "strChallengeAccepted");
    q->ChallengeAcceptedPanel = Hidden(card);
    card = matchkit::Dialog("ReMatchPanelFull", canvas, {920, 400});
    Label("Title", card, {0, 0}, {820, 120}, "Get ready for the rematch", 52, matchlook::kText,
          "strRematchReady");
    q->ReMatchPanelFull = Hidden(card);
}

// Builds the notice and makes sure that a HighScore component exists for the questions object to
// use.
void BuildHighScore(tw::GameObject* canvas, MatchParts& parts) {
    gameplay* q = parts.questions;
    tw::GameObject* card = matchkit::Dialog("HighScorePanel", canvas, {920, 500});
    Label("Title", card, {0, 140}, {820, 110}, "NEW HIGH SCORE!", 64, matchlook::kGold,
          "strNewHighScore")
        ->bold = true;
    q->HighScoreText = Label("Score", card, {0, 30}, {820, 80}, "", 48);
    TextButton("CloseButton", card, {0, -150}, {360, 130}, "OK", "button_gold_normal",
               Bind(parts, [](gamemanagermain&, gameplay& g) { g.HighScoreClose(); }),
               "strOkButton", matchlook::kButton);
    q->HighScorePanel = Hidden(card);
    matchkit::PopOnStart(card);
    // The animator is the card itself, not a child, so the pop set up on the line above and this
    // field concern the same object.
    q->HighScoreAnimator = card;
    // An object that already bears the tag is reused, so building the panel again does not create
    // a second keeper. The tag must be set on a new one, since the search goes by tag and not by
    // name.
    tw::GameObject* keeper = tw::FindWithTag("HighScoreManager");
    if (!keeper) {
        keeper = tw::NewObject("HighScoreManager");
        keeper->tag = "HighScoreManager";
        keeper->AddComponent<HighScore>();
    }
    // Read back from the object in both cases, found or new. This relies on whatever bears the tag
    // also carrying a HighScore component.
    q->HS = keeper->GetComponent<HighScore>();
}

// Unlike the two panels before it, this one belongs to the controller: its fields and both of its
// answers go there, and the questions object is only tested by Bind.
void BuildLuckyWheel(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("LuckyWheelPanel", canvas, {920, 620});
    PictureOrColor("Wheel", card, {0, 120}, {300, 300}, "wheel", tw::Color::White());
    Label("Title", card, {0, -60}, {820, 80}, "Triple your coins!", 46, matchlook::kText,
          "strTripleCoins");
    // Kept in a field because the prize is not known while the panel is being built.
    gm->luckyWheelText = Label("Prize", card, {0, -130}, {820, 70}, "", 44, matchlook::kGold);
    TextButton("WatchButton", card, {-200, -240}, {340, 120}, "WATCH", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.WatchRewardAdLuckyWheel(); }),
               "strWatchButton", matchlook::kButton);
    TextButton("NoButton", card, {200, -240}, {340, 120}, "NO", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.LuckyWheelNoClick(); }),
               "strNoButton", matchlook::kButton);
    gm->luckyWheelPanel = Hidden(card);
}

// Each of the four ways out calls a controller method of its own, so putting the rating off,
// refusing it and using the cross can be told apart.
void BuildRating(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("RatingPanel", canvas, {920, 700});
    Label("Title", card, {0, 220}, {820, 100}, "Enjoying the game? Rate us!", 48, matchlook::kText,
          "strRateUsPrompt");
    TextButton("RateButton", card, {0, 60}, {500, 120}, "RATE", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.OpenPlayStore(); }),
               "strRateButton", matchlook::kButton);
    TextButton("LaterButton", card, {0, -80}, {500, 120}, "LATER", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnRateUsLater(); }),
               "strLaterButton", matchlook::kButton);
    TextButton("NoThanksButton", card, {0, -220}, {500, 120}, "NO THANKS", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnRateUsNoThanks(); }),
               "strNoThanksButton", matchlook::kButton);
    // Centred at 400, 300 and 100 square, the cross ends at 350, exactly the top edge of the 700
    // high card, and at 450, 10 short of its right edge at 460.
    TextButton("CloseButton", card, {400, 300}, {100, 100}, "X", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.RatingPanelCrossClicked(); }), "",
               matchlook::kButton);
    gm->ratingPanel = Hidden(card);
}

// Builds everything that any outcome may need on a single card. Several parts share a place on
// purpose: the play-again and next-level buttons, the chest and the consolation text, and the
// headline and the three outcome animations. Code that shows one of such a set must hide the
// others. The fields are split between the controller and the questions object, so a change to the
// layout usually concerns both.
void BuildResults(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    gameplay* q = parts.questions;
    tw::GameObject* card = matchkit::Dialog("ResultsPanel", canvas, {1000, 1500});
    card->AddComponent<RightToLeftMirror>();
    q->gameEndTxt = Label("Headline", card, {0, 620}, {900, 130}, "", 80, matchlook::kGold);
    q->gameEndTxt->bold = true;
    // The first pass builds the player on the left, the second the opponent on the right. At -250
    // and 250 with a width of 400, the sides cover -450 to -50 and 50 to 450.
    for (bool player : {true, false}) {
        const float x = player ? -250.f : 250.f;
        tw::GameObject* side =
            tw::ui::MakeRect(player ? "Player" : "Opponent", card, {x, 330}, {400, 420});
        // Made before the picture so that it lies beneath it. At 320 against 260 it shows as a
        // ring 30 wide around the portrait.
        tw::Image* glow =
            PictureOrColor("Glow", side, {0, 40}, {320, 320}, "disc", matchlook::kGold);
        // Set here as well as passed above, so the glow is gold whichever way PictureOrColor uses
        // its colour argument.
        glow->color = matchlook::kGold;
        tw::Image* picture =
            PictureOrColor("Picture", side, {0, 40}, {260, 260}, "", tw::Color::White());
        // The conditional expressions below yield the fields themselves, not copies, so one loop
        // body fills the player's three fields and then the opponent's.
        tw::Text* name = Label("Name", side, {0, -160}, {380, 70}, "", 40);
        (player ? q->playerGlow : q->opponentGlow) = glow->gameObject();
        (player ? q->playerImg : q->opponentImg) = picture;
        (player ? q->playerNameTxt : q->opponentNameTxt) = name;
    }
    Label("Versus", card, {0, 330}, {120, 80}, "VS", 56, matchlook::kGold, "strVersus");
    tw::GameObject* rewards = tw::ui::MakeRect("Rewards", card, {0, -20}, {900, 200});
    PictureOrColor("Coin", rewards, {-300, 0}, {90, 90}, "coin", tw::Color::White());
    q->coinRewardTxt = Label("Coins", rewards, {-160, 0}, {200, 80}, "0", 48);
    PictureOrColor("Gem", rewards, {80, 0}, {90, 90}, "gem", tw::Color::White());
    q->GemRewardText = Label("Gems", rewards, {220, 0}, {200, 80}, "0", 48);
    // This is the parent of the gem icon and count too, so switching coinRewards off hides both
    // currencies.
    q->coinRewards = rewards;
    tw::GameObject* holder = tw::ui::MakeRect("RewardBox", card, {0, -260}, {400, 300});
    q->boxReward =
        PictureOrColor("Chest", holder, {0, 0}, {260, 260}, "chest_bronze", tw::Color::White());
    // Body and lid are drawn on canvases of one size: stacked, they make the closed chest.
    q->boxRewardLid =
        PictureOrColor("Lid", holder, {0, 0}, {260, 260}, "chest_bronze_lid", tw::Color::White());
    q->boxRewardTxt = Label("Count", holder, {160, -90}, {120, 70}, "x1", 44);
    matchkit::PopOnStart(holder);
    gm->GameOverRewardBoxHolder = holder;
    // Centred on the same point as the chest holder, so the two would overlap if shown together.
    gm->ResultText = Label("ResultText", card, {0, -260}, {900, 120}, "Better luck next time", 44,
                           matchlook::kText, "strBetterLuck")
                         ->gameObject();
    // Shown by the outcome animation for a tie or a loss, once the level-up notice has gone.
    gm->ResultText->SetActive(false);
    // One label is reached through two fields: the controller holds the text component to change
    // its wording, the questions object holds its game object to show or hide it.
    gm->resultHeading = Label("Description", card, {0, -440}, {900, 70}, "Your reward", 36,
                              matchlook::kText, "strYourReward");
    q->RewardBoxDescription = gm->resultHeading->gameObject();
    // All four buttons at the bottom share one controller method and differ only in the number
    // they pass: 0 for home, 1 for play again, 2 for next level and 3 for skip. Keep these in step
    // with that method. Skip covers -200 to 200 and so overlaps the buttons below.
    q->skipBtn =
        TextButton(
            "SkipButton", card, {0, -600}, {400, 120}, "SKIP", "button_gold_normal",
            Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnGameOverPanelButtonsClick(3); }),
            "strSkipButton", matchlook::kButton)
            ->gameObject();
    // Home covers -375 to -95 and its neighbour -45 to 375, so the pair is centred with a gap of
    // 50.
    q->returnBtn =
        TextButton(
            "HomeButton", card, {-235, -600}, {280, 120}, "HOME", "button_gold_normal",
            Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnGameOverPanelButtonsClick(0); }),
            "strHomeButton", matchlook::kButton)
            ->gameObject();
    q->playBtn =
        TextButton(
            "PlayAgainButton", card, {165, -600}, {420, 120}, "PLAY AGAIN", "button_gold_normal",
            Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnGameOverPanelButtonsClick(1); }),
            "strPlayAgainButton", matchlook::kButton)
            ->gameObject();
    // Has exactly the place and size of the play-again button, so only one of the two may be
    // active.
    q->playNextBtn =
        TextButton(
            "NextLevelButton", card, {165, -600}, {420, 120}, "NEXT LEVEL", "button_gold_normal",
            Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnGameOverPanelButtonsClick(2); }),
            "strNextLevelButton", matchlook::kButton)
            ->gameObject();
    // Walks over the addresses of the three fields, which lets the body both choose the object's
    // name by comparison and store the result through the same pointer.
    for (auto* outcome : {&q->YouWinAnimation, &q->TieAnimation, &q->YouLoseAnimation}) {
        const char* name = outcome == &q->YouWinAnimation ? "WinAnimation"
                           : outcome == &q->TieAnimation  ? "TieAnimation"
                                                          : "LoseAnimation";
        // Takes the same place and size as the headline at the top of the card.
        tw::GameObject* anim = tw::ui::MakeRect(name, card, {0, 620}, {900, 130});
        matchkit::PopOnStart(anim);
        anim->SetActive(false);
        *outcome = anim;
    }
    // The chest starts as bronze. These pictures are fetched in pairs, and a change of metal has
    // to replace body and lid together, or the stacked halves no longer match.
    q->GoldChestSprite = art::Picture("chest_gold");
    q->SilverChestSprite = art::Picture("chest_silver");
    q->BronzeChestSprite = art::Picture("chest_bronze");
    q->GoldChestSpriteLid = art::Picture("chest_gold_lid");
    q->SilverChestSpriteLid = art::Picture("chest_silver_lid");
    q->BronzeChestSpriteLid = art::Picture("chest_bronze_lid");
    gm->GameOverPanel = Hidden(card);
}

// The coin panel is stored with the questions object and the gem panel with the controller, and
// their OK buttons call different controller methods. Only the gem message is kept in a field; the
// coin message is fixed here.
void BuildShortages(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    gameplay* q = parts.questions;
    tw::GameObject* card = matchkit::Dialog("InsufficientCoinPanel", canvas, {900, 420});
    Label("Title", card, {0, 80}, {800, 120}, "Not enough coins!", 52);
    TextButton("OkButton", card, {0, -120}, {300, 120}, "OK", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnOKClickedInsufficientCoin(); }),
               "", matchlook::kButton);
    q->InsufficientCoinPanel = Hidden(card);
    card = matchkit::Dialog("InsufficientGemPanel", canvas, {900, 420});
    gm->insufficientGemText = Label("Title", card, {0, 80}, {800, 160}, "", 48);
    TextButton("OkButton", card, {0, -120}, {300, 120}, "OK", "button_gold_normal",
               Bind(parts, [](gamemanagermain& c, gameplay&) { c.OnOKClicked(); }), "",
               matchlook::kButton);
    gm->insufficientGemPanel = Hidden(card);
    matchkit::PopOnStart(card);
}

// The notice that an advert follows, under the panels that the end sequence opens over it.
void BuildAdNotice(tw::GameObject* canvas, MatchParts& parts) {
    tw::GameObject* card = matchkit::Dialog("AdPanel", canvas, {900, 300});
    Label("Title", card, {0, 0}, {800, 120}, "An advert follows", 48);
    parts.questions->adPanel = Hidden(card);
}

}  // namespace

// The order of the calls is the stacking order on the canvas: a panel built later lies over an
// earlier one, which is why the advert notice comes first. Both objects in parts must exist
// already, because the builders write to their fields without a test.
void BuildResultPanels(tw::GameObject* canvas, MatchParts& parts) {
    BuildAdNotice(canvas, parts);
    BuildRematch(canvas, parts);
    BuildHighScore(canvas, parts);
    BuildLuckyWheel(canvas, parts);
    BuildRating(canvas, parts);
    BuildResults(canvas, parts);
    BuildShortages(canvas, parts);
}
