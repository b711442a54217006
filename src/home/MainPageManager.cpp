#include "home/MainPageManager.h"

#include "content/AllLists.h"
#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/services/Browser.h"
#include "platform/services/Share.h"
#include "services/InAppReviewManager.h"

std::string MainPageManager::ShareText() {
    return "I'm playing this amazing and addictive Tarnwick game. \n" +
           tw::AppSettings::Get("store.pageUrl");
}

void MainPageManager::OnShareClicked() {
    AppShare();
}

void MainPageManager::AppShare() {
    StartCoroutine(ShareAtEndOfFrame());
}

tw::Routine MainPageManager::ShareAtEndOfFrame() {
    co_await tw::EndOfFrame();
    tw::Share::ShareText(ShareText());
}

void MainPageManager::OnRateUsClicked() {
    InAppReviewManager::RateAppOnHolder();
}

void MainPageManager::OnPrivacyClicked() {
    tw::GameObject* holder = tw::Find("AllList");
    AllLists* all = holder ? holder->GetComponent<AllLists>() : nullptr;
    if (!all || !all->_urls) {
        tw::Debug::LogWarning("No privacy policy address in the content");
        return;
    }
    tw::Browser::Open(all->_urls->privacyPolicyUrl);
}
