#include "home/LearnFlagData.h"

void LearnFlagData::ShowFace(bool front) {
    if (tw::GameObject* face = _CardFront.get())
        face->SetActive(front);
    if (tw::GameObject* face = _CardBack.get())
        face->SetActive(!front);
}
