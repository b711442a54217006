// The store's in-app review service, standing in for the store: a request gives a review
// ticket (or an error) and launching the flow with the ticket ends without telling the game
// what the player answered. Both are operations that finish on a later frame. Every request
// and launch is recorded and logged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct ReviewOperation {
    bool isDone = false;
    std::string error;  // the error code's name; empty on success
    int ticket = 0;     // of a successful request; 0 when none was given
};

class StoreReview {
public:
    static std::shared_ptr<ReviewOperation> RequestReviewFlow();
    static std::shared_ptr<ReviewOperation> LaunchReviewFlow(int ticket);

    // Makes the following requests fail with this error code's name (none: they succeed).
    static void ForceRequestError(std::optional<std::string> error);
    // "request", "request failed: NAME" and "launch" lines of this run, in order.
    static const std::vector<std::string>& Log();
    static void Reset();
};

}  // namespace tw
