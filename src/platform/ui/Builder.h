// Short-hands that scene builders use to put interface objects together.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace tw::ui {

// A root canvas filling the screen, scaled from the 1080 x 1920 design size.
GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);

// A child placed by its centre: `pos` from the parent's centre, `size` in design pixels.
GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size);
// A child stretched over the whole parent.
GameObject* MakeFill(const std::string& name, GameObject* parent);

Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                 SpritePtr sprite = nullptr);
Text* MakeText(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
               const std::string& text, int fontSize = 44, Color color = Color::White(),
               TextAnchor alignment = TextAnchor::MiddleCenter);
// A button with a background image and a centred label child named "Text".
Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                   const std::string& label, Color color, int fontSize = 44);

}  // namespace tw::ui
