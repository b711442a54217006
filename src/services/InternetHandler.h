// The no-network notice of a screen: the leaderboard's buttons check the network through it,
// and without one the notice shows for half a second. One per screen.
#pragma once

#include "platform/engine/World.h"

class InternetHandler : public tw::Component {
public:
    static tw::Ref<InternetHandler> Instance;
    static constexpr double kNoticeSeconds = 0.5;

    tw::Ref<tw::GameObject> _NoInternetPanel;  // the notice, set in the scene

    bool InternetAvailable() const;
    // The check of a leaderboard button; `single` has no effect.
    void ShowLeaderBoard(bool single);
    void DisplayMessage();
    void ClosePopUp();

protected:
    void Awake() override;

private:
    tw::Routine HideLater();
    tw::RoutineHandle hide_;
};
