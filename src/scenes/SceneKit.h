// Small helpers the scene builders share: canvases, pictures, labels and the game's colours.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace palette {
inline const tw::Color kNight = tw::Color::Hex(0x0B1E4A);
inline const tw::Color kPanel = tw::Color::Hex(0x1F4E9C);
inline const tw::Color kGold = tw::Color::Hex(0xF5C242);
inline const tw::Color kText = tw::Color::Hex(0xF2F5FF);
inline const tw::Color kInk = tw::Color::Hex(0x14213D);  // text on gold
}  // namespace palette

// A root canvas that scales the 1080 x 1920 design space to the screen.
using tw::ui::MakeCanvas;
// A plain coloured rectangle; stretched over its parent when `size` is zero.
tw::Image* MakeImage(const std::string& name, tw::GameObject* parent, tw::Color color,
                     tw::Vec2 size = {}, tw::Vec3 position = {});
tw::Text* MakeLabel(const std::string& name, tw::GameObject* parent, const std::string& text,
                    int fontSize, tw::Color color, tw::Vec2 size, tw::Vec3 position = {});
