/*
 * Builds the pictures, labels and buttons of the screens on top of the platform's plain image and
 * text makers. Picture puts artwork on an image, PictureOrColor settles its tint, and TextButton
 * lays a Label on a face made by either of them. Nothing is kept between calls: each builder
 * returns the object it made for the caller to adjust.
 */
#include "scenes/kit/Widgets.h"

#include <utility>

#include "content/TextVerifer.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Builder.h"
#include "scenes/Art.h"

namespace kit {

tw::Image* Picture(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                   const std::string& picture, tw::Color tint) {
    tw::Image* image = tw::ui::MakeImage(name, parent, pos, size, tint);
    if (!picture.empty())
        art::Apply(image, picture);
    return image;
}

tw::Image* PictureOrColor(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                          tw::Vec2 size, const std::string& picture, tw::Color color) {
    tw::Image* image = Picture(name, parent, pos, size, picture, color);
    // The tint would colour the artwork too, so an image with a sprite goes back to white; without
    // one the colour stays and fills the rectangle.
    if (image->sprite)
        image->color = tw::Color::White();
    return image;
}

tw::GameObject* Glow(tw::GameObject* panel, tw::Vec2 panelSize, bool shown) {
    // The halo picture reaches 14 px past the panel on each side.
    tw::Image* glow = Picture("Glow", panel, {0, 0}, {panelSize.x + 28, panelSize.y + 28}, "glow",
                              tw::Color::Hex(0xF5C242, 0.9f));
    // The halo covers the whole panel, so it must not catch presses meant for what lies there.
    glow->raycastTarget = false;
    tw::GameObject* obj = glow->gameObject();
    obj->SetAsFirstSibling();
    obj->SetActive(shown);
    tw::Tweens::Alpha(obj, 0.3f, 0.6f).setLoopPingPong(-1);
    return obj;
}

tw::Text* Label(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                const std::string& text, int fontSize, tw::Color color, const std::string& key) {
    tw::Text* label = tw::ui::MakeText(name, parent, pos, size, text, fontSize, color);
    label->bestFit = true;
    label->minFontSize = 32;
    if (!key.empty())
        label->gameObject()->AddComponent<TextVerifer>()->key_code = key;
    return label;
}

tw::Button* TextButton(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                       const std::string& text, const std::string& picture,
                       std::function<void()> onClick, const std::string& key,
                       const ButtonLook& look) {
    tw::Image* face = look.faceInOwnColors
                          ? PictureOrColor(name, parent, pos, size, picture, look.face)
                          : Picture(name, parent, pos, size, picture, look.face);
    auto* button = face->gameObject()->AddComponent<tw::Button>();
    button->targetGraphic = face;
    // The picture's name decides the label's colour: a name containing "gold" takes textOnGold,
    // while "button_green_normal" takes text.
    const bool gold = picture.find("gold") != std::string::npos;
    // With the default inset a 300 by 120 face leaves the label 252 by 84.
    tw::Text* label = Label("Text", face->gameObject(), {0, 6}, size - look.labelInset, text, 44,
                            gold ? look.textOnGold : look.text, key);
    label->bold = true;
    // Calling an empty std::function throws, so one is not connected at all.
    if (onClick)
        button->onClick.Connect(face->gameObject(), std::move(onClick));
    return button;
}

}  // namespace kit
