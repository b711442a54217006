// The builders every screen makes its widgets with: pictures from the art step, labels (keyed
// to the interface texts when given a key) and buttons with a label on a picture.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "scenes/SceneKit.h"

namespace kit {

// A picture of the art step (sliced when it has borders), tinted; a plain rectangle when the
// picture is missing.
tw::Image* Picture(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                   const std::string& picture, tw::Color tint = tw::Color::White());
// A picture of the art step in its own colours; a plain rectangle of `color` when the picture
// is missing.
tw::Image* PictureOrColor(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                          tw::Vec2 size, const std::string& picture,
                          tw::Color color = tw::Color::White());
// The pulsing golden halo of a panel of `panelSize` with something to collect: over the panel's
// rim, beneath its other children, shown or hidden by whoever holds it.
tw::GameObject* Glow(tw::GameObject* panel, tw::Vec2 panelSize, bool shown);
// A label that shrinks to fit, down to design sizes of 32 px; with a key it follows the
// interface language.
tw::Text* Label(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                const std::string& text, int fontSize, tw::Color color = palette::kText,
                const std::string& key = "");

// How a text button looks: its face (a tinted picture, or one in its own colours over `face`
// where it is missing), how far its label keeps from the face's edges, and the label's colour
// on a gold picture and on any other. The default is the home screens' button.
struct ButtonLook {
    tw::Color face = tw::Color::White();
    bool faceInOwnColors = false;
    tw::Vec2 labelInset{48, 36};
    tw::Color text = palette::kText;
    tw::Color textOnGold = palette::kInk;
};

// A button on a picture with a centred bold label; `onClick`, when given, runs on a press.
tw::Button* TextButton(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                       const std::string& text, const std::string& picture,
                       std::function<void()> onClick, const std::string& key = "",
                       const ButtonLook& look = {});

}  // namespace kit
