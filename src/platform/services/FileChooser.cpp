#include "platform/services/FileChooser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/services/ImagePicker.h"
#include "platform/ui/Controls.h"

namespace tw {
namespace {
bool IsPictureName(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".gif";
}
}  // namespace

std::vector<std::string> FileChooser::DefaultFolders() {
    std::vector<std::string> out;
    const char* home = std::getenv("HOME");
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        out.emplace_back(pictures);
    else if (home && *home)
        out.push_back(std::string(home) + "/Pictures");
    if (home && *home) {
        out.push_back(std::string(home) + "/Desktop");
        out.emplace_back(home);
    }
    return out;
}

void FileChooser::Install() {
    Ref<FileChooser> self = this;
    ImagePicker::SetChooser([self](const std::string&) {
        if (self)
            self->Open();
    });
}

std::vector<std::string> FileChooser::Pictures() const {
    std::vector<std::string> out;
    for (const std::string& folder : folders) {
        std::error_code ec;
        std::vector<std::string> found;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec) && IsPictureName(it->path()))
                found.push_back(it->path().string());
        std::sort(found.begin(), found.end());
        for (auto& f : found)
            if (out.size() < kMaxEntries)
                out.push_back(std::move(f));
    }
    return out;
}

void FileChooser::Clear() {
    if (!container)
        return;
    for (GameObject* child : container->children())
        Destroy(child);
}

void FileChooser::Open() {
    Clear();
    const std::vector<std::string> pictures = Pictures();
    if (emptyNote)
        emptyNote->gameObject()->SetActive(pictures.empty());
    for (const std::string& path : pictures) {
        if (!container || !entryPrefab)
            break;
        GameObject* entry = Instantiate(entryPrefab, container.get());
        if (auto* label = entry->GetComponentInChildren<Text>(true))
            label->text = std::filesystem::path(path).filename().string();
        if (auto* button = entry->GetComponent<Button>())
            button->onClick.Connect(entry, [path] { ImagePicker::Answer(path); });
    }
    if (panel) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
}

void FileChooser::Cancel() {
    ImagePicker::Answer("");
}

void FileChooser::Update() {
    // However the pick was answered, the list goes with it.
    if (panel && panel->activeSelf() && !ImagePicker::Waiting()) {
        panel->SetActive(false);
        Clear();
    }
}

}  // namespace tw
