// The interface language: which supported language is selected, and whether one has been
// selected since start-up began.
#pragma once

#include <string>

#include "content/AllLists.h"
#include "content/ImageHolder.h"

class LanguageManager : public tw::Component {
public:
    static tw::Ref<LanguageManager> Instance;

    tw::Ref<AllLists> allLists;
    tw::Ref<ImageHolder> ih;
    const SupportedLanguages* selected_Language = nullptr;  // none before the first selection
    bool isLanguageSet = false;

    // Finds the catalogues and clears isLanguageSet.
    void Init();
    // Selects the first supported language with this code and sets isLanguageSet.
    void ChangeLang(const std::string& code);

protected:
    void Awake() override;
};
