#include "scenes/SceneKit.h"

tw::Image* MakeImage(const std::string& name, tw::GameObject* parent, tw::Color color,
                     tw::Vec2 size, tw::Vec3 position) {
    if (size.x == 0 && size.y == 0) {
        auto* image = tw::ui::MakeFill(name, parent)->AddComponent<tw::Image>();
        image->color = color;
        return image;
    }
    auto* image = tw::ui::MakeImage(name, parent, {position.x, position.y}, size, color);
    image->transform().anchoredPosition.z = position.z;
    return image;
}

tw::Text* MakeLabel(const std::string& name, tw::GameObject* parent, const std::string& text,
                    int fontSize, tw::Color color, tw::Vec2 size, tw::Vec3 position) {
    auto* label =
        tw::ui::MakeText(name, parent, {position.x, position.y}, size, text, fontSize, color);
    label->transform().anchoredPosition.z = position.z;
    return label;
}
