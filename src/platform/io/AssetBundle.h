// A scene bundle: a JSON file that names the scenes it holds ({"scenes": ["MainPage"]}).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tw {

class AssetBundle {
public:
    // The bundle in that file; none (with the reason logged) when it cannot be read.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& GetAllScenePaths() const { return scenes_; }

private:
    std::string name_;
    std::vector<std::string> scenes_;
};

}  // namespace tw
