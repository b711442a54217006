#include "services/InternetHandler.h"

#include "platform/services/Network.h"

tw::Ref<InternetHandler> InternetHandler::Instance;

void InternetHandler::Awake() {
    if (Instance && Instance.get() != this) {
        tw::Destroy(gameObject());
        return;
    }
    Instance = this;
}

bool InternetHandler::InternetAvailable() const {
    return tw::Network::IsReachable();
}

void InternetHandler::ShowLeaderBoard(bool) {
    if (!InternetAvailable())
        DisplayMessage();
}

void InternetHandler::DisplayMessage() {
    tw::GameObject* panel = _NoInternetPanel.get();
    if (!panel)
        return;
    StopCoroutine(hide_);
    panel->SetActive(true);
    panel->SetAsLastSibling();
    hide_ = StartCoroutine(HideLater());
}

void InternetHandler::ClosePopUp() {
    StopCoroutine(hide_);
    if (tw::GameObject* panel = _NoInternetPanel.get())
        panel->SetActive(false);
}

tw::Routine InternetHandler::HideLater() {
    co_await tw::Wait(kNoticeSeconds);
    if (tw::GameObject* panel = _NoInternetPanel.get())
        panel->SetActive(false);
}
