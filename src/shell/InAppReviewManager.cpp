#include "shell/InAppReviewManager.h"

#include "platform/engine/Debug.h"

tw::Ref<InAppReviewManager> InAppReviewManager::Instance;

void InAppReviewManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void InAppReviewManager::RateApp() {
    StartCoroutine(Review());
}

tw::Routine InAppReviewManager::Review() {
    std::shared_ptr<tw::ReviewOperation> request = tw::StoreReview::RequestReviewFlow();
    co_await tw::Until([request] { return request->isDone; });
    if (!request->error.empty()) {
        tw::Debug::LogWarning(request->error);
        co_return;
    }
    playReviewInfo = request;
    if (playReviewInfo && playReviewInfo->ticket != 0) {
        std::shared_ptr<tw::ReviewOperation> launch =
            tw::StoreReview::LaunchReviewFlow(playReviewInfo->ticket);
        co_await tw::Until([launch] { return launch->isDone; });
    }
    playReviewInfo.reset();
}
