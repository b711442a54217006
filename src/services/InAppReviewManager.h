// The store's in-app review prompt: asks the store for a review ticket and, with one, lets
// the store show its review flow. The game learns nothing of the answer. One for the run.
#pragma once

#include <memory>

#include "platform/engine/World.h"
#include "platform/services/StoreReview.h"

class InAppReviewManager : public tw::Component {
public:
    static tw::Ref<InAppReviewManager> Instance;

    bool reviewManager = false;  // the store's review client has been created
    std::shared_ptr<tw::ReviewOperation> playReviewInfo;  // the ticket between request and launch

    void RateApp();
    // RateApp on the component of the object "inAppAndroid"; logged when there is none.
    static void RateAppOnHolder();

protected:
    void Awake() override;
    void Start() override;

private:
    tw::Routine Review();
};
