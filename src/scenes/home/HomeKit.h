// The pieces the home screen's builders share beyond the screens' kit: icon buttons, switches,
// scroll views, back and close buttons, dimmings and pop-up cards.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "scenes/SceneKit.h"
#include "scenes/kit/Widgets.h"

class ScreenPop;

namespace homelook {
inline const tw::Color kMuted = tw::Color::Hex(0xA9B8DC);
inline const tw::Color kCard = tw::Color::Hex(0x173A78);
inline const tw::Color kDim{0, 0, 0, 0.6f};
inline const tw::Color kGreen = tw::Color::Hex(0x2E9E5B);
}  // namespace homelook

namespace homekit {

// A button on a picture with an icon in its middle.
tw::Button* IconButton(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                       const std::string& icon, const std::string& picture,
                       std::function<void()> onClick);
// An on/off switch: a track with a knob shown while on.
tw::Toggle* Switch(const std::string& name, tw::GameObject* parent, tw::Vec2 pos);
// A masked scrolling view, clear, whose content (`content` of the returned scroll) spans its
// width from the top and has no height until a layout grows it.
tw::ScrollRect* ScrollView(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                           tw::Vec2 size);
// The back button at the top left of a full screen: it hides the screen, as the back key
// does while the screen shows.
void BackButton(tw::GameObject* screen);
// A pop-up's close cross at `pos` on `parent`: a tap on it, or back while the pop-up is the top
// one, hides `popup`.
tw::Button* CloseButton(tw::GameObject* parent, tw::GameObject* popup, tw::Vec2 pos, float size);
// A dimming over the whole parent, hidden until a pop-up shows it.
tw::CanvasGroup* Dimming(const std::string& name, tw::GameObject* parent);
// A pop-up card of the given size centred on the parent, with its own fade group.
tw::GameObject* Card(const std::string& name, tw::GameObject* parent, tw::Vec2 size);
// A pop-up card (`Card`) over a dimming of its own named `name` + "Dim", which it grows in over;
// the card stays shown for its builder to fill.
ScreenPop* PopupCard(const std::string& name, tw::GameObject* parent, tw::Vec2 size);
// A question card's "Cancel" answer, named `No`, at `pos`: it closes the card's pop-up.
tw::Button* CancelButton(tw::GameObject* card, ScreenPop* pop, tw::Vec2 pos);
// Shows a pop-up above everything else on its canvas, its dimming just under it, so that
// what it covers is dimmed too.
void OpenOnTop(tw::GameObject* popup, tw::CanvasGroup* dimming);

}  // namespace homekit
