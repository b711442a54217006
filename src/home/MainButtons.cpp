#include "home/MainButtons.h"

#include "home/MainPageManager.h"
#include "platform/ui/Controls.h"

void MainButtons::Start() {
    if (auto* button = GetComponent<tw::Button>())
        button->onClick.Connect(this, [this] { OnClick(); });
}

void MainButtons::OnClick() {
    tw::GameObject* holder = tw::Find("mpm");
    MainPageManager* page = holder ? holder->GetComponent<MainPageManager>() : nullptr;
    if (!page)
        return;
    const std::string& button = name();
    if (button == "Share")
        page->AppShare();
    else if (button == "Rate Us")
        page->OnRateUsClicked();
    else if (button == "Privacy")
        page->OnPrivacyClicked();
}
