#include "scenes/SceneKit.h"

tw::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    tw::GameObject* root = tw::NewObject(name);
    root->AddComponent<tw::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<tw::CanvasScaler>();
    root->transform.Stretch();
    return root;
}

tw::Image* MakeImage(const std::string& name, tw::GameObject* parent, tw::Color color,
                     tw::Vec2 size, tw::Vec3 position) {
    tw::GameObject* obj = tw::NewObject(name, parent);
    if (size.x == 0 && size.y == 0) {
        obj->transform.Stretch();
    } else {
        obj->transform.sizeDelta = size;
        obj->transform.anchoredPosition = position;
    }
    auto* image = obj->AddComponent<tw::Image>();
    image->color = color;
    return image;
}

tw::Text* MakeLabel(const std::string& name, tw::GameObject* parent, const std::string& text,
                    int fontSize, tw::Color color, tw::Vec2 size, tw::Vec3 position) {
    tw::GameObject* obj = tw::NewObject(name, parent);
    obj->transform.sizeDelta = size;
    obj->transform.anchoredPosition = position;
    auto* label = obj->AddComponent<tw::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}
