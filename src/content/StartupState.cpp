#include "content/StartupState.h"

#include <map>

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "platform/automation/Dump.h"
#include "platform/json/Value.h"

StartupState& StartupState::Current() {
    static StartupState state;
    return state;
}

namespace {

template <class List>
tw::json::Value Count(const List& list) {
    return list ? tw::json::Value(list->size()) : tw::json::Value();
}

std::string StartupJson() {
    const StartupState& s = StartupState::Current();
    tw::json::Value v;
    v.Set("step", s.step);
    v.Set("progress", static_cast<double>(s.progress));
    v.Set("contentSource", s.contentSource);
    v.Set("contentProblem", s.contentProblem);
    return v.Dump();
}

// Counts of the catalogue's sections (null for a section the document lacks).
std::string ContentJson() {
    tw::json::Value v;
    tw::GameObject* obj = tw::Find("AllList");
    const AllLists* all = obj ? obj->GetComponent<AllLists>() : nullptr;
    if (!all)
        return v.Dump();
    v.Set("loaded", all->isFirstLoaded);
    v.Set("countries", Count(all->_countryData));
    v.Set("languages", Count(all->_supportedLanguages));
    v.Set("packages", Count(all->_packagesDetail));
    v.Set("levels", Count(all->_tilesMode));
    if (all->_statementsMode) {
        std::map<int, int> perClass;
        for (const Statements& s : *all->_statementsMode)
            ++perClass[s.difficulty];
        tw::json::Value& classes = v["statementsPerClass"];
        classes = tw::json::Value::MakeObject();
        for (auto [difficulty, count] : perClass)
            classes.Set(std::to_string(difficulty), count);
    } else {
        v.Set("statementsPerClass", nullptr);
    }
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        if (const auto* pictures = holder->GetComponent<ImageHolder>()) {
            tw::json::Value& counts = v["pictures"];
            counts.Set("flags", pictures->wordImagesList.size());
            counts.Set("languageIcons", pictures->languageIconsLists.size());
            counts.Set("avatars", pictures->profileIconsList.size());
            counts.Set("learnPackIcons", pictures->learnPackIconsList.size());
        }
    return v.Dump();
}

}  // namespace

void RegisterStartupState() {
    tw::Dump::RegisterState("startup", StartupJson);
    tw::Dump::RegisterState("content", ContentJson);
}
