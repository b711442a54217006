/*
 * Remembers what a node was last drawn from and tells whether that still holds. Take copies the
 * node's values; Match compares them with the present ones and stops at the first difference. Both
 * list the same fields, so a new input must go into each, or a change to it would pass unseen.
 */
#include "render/NodeInputs.h"

#include <algorithm>

#include "render/PixelRects.h"

namespace tw::render {
namespace {

bool SameFrame(const Frame& a, const Frame& b) {
    return a.size == b.size && a.scale == b.scale && a.offset == b.offset;
}

}  // namespace

bool NodeInputs::Match(const UiNode& node, const NodePlacement& at, const Image* image,
                       const Text* label) const {
    // The image and label pointers are compared, not followed. Once they agree, both sides have an
    // image or neither has, so the fields below are read only when Take filled them.
    if (!SameFrame(frame_, node.frame) || alpha_ != node.alpha ||
        pivot_ != node.obj->transform.pivot || at_.rotation != at.rotation ||
        at_.rotated != at.rotated || !SameRect(at_.clip, at.clip) || image_ != image ||
        label_ != label)
        return false;
    if (image && (sprite_ != image->sprite || imageColor_ != image->color || type_ != image->type ||
                  fillMethod_ != image->fillMethod || fillOrigin_ != image->fillOrigin ||
                  fillAmount_ != image->fillAmount || preserveAspect_ != image->preserveAspect ||
                  !std::equal(border_.begin(), border_.end(), image->border)))
        return false;
    // With no label the stored text fields are left out, whatever an earlier label put there.
    return !label || (labelColor_ == label->color && fontSize_ == label->fontSize &&
                      minFontSize_ == label->minFontSize && bold_ == label->bold &&
                      richText_ == label->richText && bestFit_ == label->bestFit &&
                      alignment_ == label->alignment && lineSpacing_ == label->lineSpacing &&
                      text_ == label->text && font_ == label->font);
}

void NodeInputs::Take(const UiNode& node, const NodePlacement& at, const Image* image,
                      const Text* label) {
    frame_ = node.frame;
    alpha_ = node.alpha;
    pivot_ = node.obj->transform.pivot;
    at_ = at;
    image_ = image;
    label_ = label;
    if (image) {
        sprite_ = image->sprite;
        imageColor_ = image->color;
        type_ = image->type;
        fillMethod_ = image->fillMethod;
        fillOrigin_ = image->fillOrigin;
        fillAmount_ = image->fillAmount;
        preserveAspect_ = image->preserveAspect;
        std::copy(image->border, image->border + 4, border_.begin());
    } else {
        // Lets go of the held sprite. The other image fields may stay stale, since Match skips
        // them while there is no image.
        sprite_.reset();
    }
    if (label) {
        text_ = label->text;
        font_ = label->font;
        labelColor_ = label->color;
        fontSize_ = label->fontSize;
        minFontSize_ = label->minFontSize;
        bold_ = label->bold;
        richText_ = label->richText;
        bestFit_ = label->bestFit;
        alignment_ = label->alignment;
        lineSpacing_ = label->lineSpacing;
    }
}

}  // namespace tw::render
