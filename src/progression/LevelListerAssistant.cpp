#include "progression/LevelListerAssistant.h"

#include <algorithm>
#include <charconv>

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "progression/LevelLister.h"

namespace {

// A points text of the content as an integer; 0 when it holds none.
int32_t PointsValue(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void LevelListerAssistant::OnEnable() {
    if (filled_)
        return;
    if (tw::GameObject* holder = tw::Find("AllList"))
        allLists = holder->GetComponent<AllLists>();
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        imageHolder = holder->GetComponent<ImageHolder>();
    StartCoroutine(FillLater());
}

tw::Routine LevelListerAssistant::FillLater() {
    co_await tw::Wait(1.0);
    Fill();
    filled_ = true;
    LevelLister* lister = levelLister.get();
    if (!lister)
        co_return;
    lister->Install();
    if (const LevelOptions* asked = lister->current_levelOptions)
        lister->LoadLevelOptions(asked->gameMode == GameModes::Country ? "Country" : "Flag");
}

int32_t LevelListerAssistant::MaxScore(const AllLists& all, size_t position, int packageId) {
    int32_t questions = 0;
    if (all._tilesMode && !all._tilesMode->empty()) {
        const size_t k = std::min(position, all._tilesMode->size() - 1);
        questions = static_cast<int32_t>((*all._tilesMode)[k].data.size());
    }
    const Points* points = all._points.get();
    if (!points)
        return 0;
    return 3 * PointsValue(points->heartPoints) +
           questions * (PointsValue(points->basePoints) +
                        PointsValue(points->timePointsIncrementer) * packageId);
}

void LevelListerAssistant::Fill() {
    LevelLister* lister = levelLister.get();
    const AllLists* all = allLists.get();
    if (!lister || !all || !all->_packagesDetail)
        return;
    const auto& packages = *all->_packagesDetail;
    total_gameModes = static_cast<int32_t>(lister->levelOptions.size());
    total_levelOptions = static_cast<int32_t>(packages.size());
    actual_totalLevels = 0;
    const ImageHolder* pictures = imageHolder.get();
    for (int m = 0; m < total_gameModes; ++m) {
        LevelOptions& mode = lister->levelOptions[m];
        mode.totalLevels.clear();
        for (size_t position = 0; position < packages.size(); ++position) {
            const PackagesDetail& package = packages[position];
            if (!package.isVisible)
                continue;
            LevelBtnDetails entry;
            entry.name = package.packageName.str();
            entry.visible = true;
            entry.id_no = LevelLister::LevelId(m, package.id);
            entry.max_score = MaxScore(*all, position, package.id);
            if (pictures && position < pictures->learnPackIconsList.size())
                entry.profile_picture = pictures->learnPackIconsList[position];
            mode.totalLevels.push_back(std::move(entry));
            ++actual_totalLevels;
        }
    }
}
