#include "platform/services/StoreReview.h"

#include "platform/engine/Debug.h"
#include "platform/services/StoreRoundTrip.h"

namespace tw {
namespace {

struct ReviewState {
    std::optional<std::string> error;
    std::vector<std::string> log;
    int nextTicket = 1;
};

ReviewState& State() {
    static ReviewState state;
    return state;
}

}  // namespace

std::shared_ptr<ReviewOperation> StoreReview::RequestReviewFlow() {
    ReviewState& s = State();
    auto op = std::make_shared<ReviewOperation>();
    if (s.error) {
        op->error = *s.error;
        s.log.push_back("request failed: " + *s.error);
    } else {
        op->ticket = s.nextTicket++;
        s.log.push_back("request");
    }
    Debug::Log("Review: " + s.log.back());
    return FinishLater(op);
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(int ticket) {
    auto op = std::make_shared<ReviewOperation>();
    op->ticket = ticket;
    State().log.push_back("launch");
    Debug::Log("Review: the review flow is shown");
    return FinishLater(op);
}

void StoreReview::ForceRequestError(std::optional<std::string> error) {
    State().error = std::move(error);
}

const std::vector<std::string>& StoreReview::Log() {
    return State().log;
}

void StoreReview::Reset() {
    ReviewState& s = State();
    s.error.reset();
    s.log.clear();
}

}  // namespace tw
