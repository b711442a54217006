// The picker's file chooser: the pictures in the player's picture folders as a list of
// entries to press; it closes when the pick is answered, by an entry, by its cancel button,
// by a file dropped onto the window or by a script.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

namespace tw {

class FileChooser : public Component {
public:
    Ref<GameObject> panel;             // shown while a pick waits
    Ref<GameObject> container;         // the entries' parent
    ObjectTemplate entryPrefab;        // an entry with a Button and a Text in it
    Ref<Text> emptyNote;               // shown when no picture was found
    std::vector<std::string> folders;  // searched in order, not recursively
    static constexpr size_t kMaxEntries = 200;

    void Install();
    void Open();
    void Cancel();
    // The picture files of the folders, by name within each folder.
    std::vector<std::string> Pictures() const;
    // The player's picture folders: $XDG_PICTURES_DIR or ~/Pictures, then ~/Desktop and ~.
    static std::vector<std::string> DefaultFolders();

protected:
    void Update() override;

private:
    void Clear();
};

}  // namespace tw
