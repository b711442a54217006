#include "services/InAppReviewManager.h"

#include "platform/engine/Debug.h"

tw::Ref<InAppReviewManager> InAppReviewManager::Instance;

void InAppReviewManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void InAppReviewManager::Start() {
    reviewManager = true;
}

// Asked before the client exists (before the first frame), there is no one to ask yet.
void InAppReviewManager::RateApp() {
    if (!reviewManager) {
        tw::Debug::Log("The review client is not ready");
        return;
    }
    StartCoroutine(Review());
}

void InAppReviewManager::RateAppOnHolder() {
    tw::GameObject* holder = tw::Find("inAppAndroid");
    if (InAppReviewManager* review = holder ? holder->GetComponent<InAppReviewManager>() : nullptr)
        review->RateApp();
    else
        tw::Debug::Log("No review manager on \"inAppAndroid\"");
}

// The waits look at the operations through plain pointers: the locals keep them alive, and
// GCC 12 mishandles owning captures of a temporary awaited in a coroutine.
tw::Routine InAppReviewManager::Review() {
    std::shared_ptr<tw::ReviewOperation> request = tw::StoreReview::RequestReviewFlow();
    const tw::ReviewOperation* asked = request.get();
    co_await tw::Until([asked] { return asked->isDone; });
    if (!request->error.empty()) {
        tw::Debug::LogWarning(request->error);
        co_return;
    }
    playReviewInfo = request;
    std::shared_ptr<tw::ReviewOperation> launch;
    if (playReviewInfo->ticket != 0)
        launch = tw::StoreReview::LaunchReviewFlow(playReviewInfo->ticket);
    const tw::ReviewOperation* shown = launch.get();
    if (shown)
        co_await tw::Until([shown] { return shown->isDone; });
    playReviewInfo.reset();
}
