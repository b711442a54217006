#include "content/RectTrAlignToText.h"

void RectTrAlignToText::Adapt() {
    StopAllCoroutines();
    StartCoroutine(Align());
}

tw::Routine RectTrAlignToText::Align() {
    co_await tw::NextFrame();
    tw::Text* first = text1.get();
    tw::Text* second = text2.get();
    tw::GameObject* obj = toUpdate.get();
    if (!first || !second || !obj)
        co_return;
    const float w1 = tw::Layout::LocalRect(first->gameObject()).w;
    const float w2 = tw::Layout::LocalRect(second->gameObject()).w;
    obj->SetParent(w2 > w1 ? first->gameObject() : second->gameObject());
}
