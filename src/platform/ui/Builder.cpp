#include "platform/ui/Builder.h"

namespace tw::ui {

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    auto* obj = NewObject(name);
    obj->transform.Stretch();
    obj->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    obj->AddComponent<CanvasScaler>();
    return obj;
}

GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* obj = NewObject(name, parent);
    obj->transform.anchoredPosition = {pos.x, pos.y, 0};
    obj->transform.sizeDelta = size;
    return obj;
}

GameObject* MakeFill(const std::string& name, GameObject* parent) {
    auto* obj = NewObject(name, parent);
    obj->transform.Stretch();
    return obj;
}

Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                 SpritePtr sprite) {
    auto* img = MakeRect(name, parent, pos, size)->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Text* MakeText(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
               const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = MakeRect(name, parent, pos, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                   const std::string& label, Color color, int fontSize) {
    auto* img = MakeImage(name, parent, pos, size, color);
    auto* button = img->gameObject()->AddComponent<Button>();
    button->targetGraphic = img;
    auto* text = MakeFill("Text", img->gameObject())->AddComponent<Text>();
    text->text = label;
    text->fontSize = fontSize;
    return button;
}

}  // namespace tw::ui
