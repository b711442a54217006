#include "render/RectGrid.h"

#include <algorithm>

#include "render/PixelRects.h"

namespace tw::render {

void RectGrid::Cells(const SDL_Rect& r, int& c0, int& r0, int& c1, int& r1) const {
    auto cell = [](int v, int n) { return std::clamp(v / kCell, 0, n - 1); };
    c0 = cell(std::max(r.x, 0), cols_);
    r0 = cell(std::max(r.y, 0), rows_);
    c1 = cell(std::max(r.x + r.w - 1, 0), cols_);
    r1 = cell(std::max(r.y + r.h - 1, 0), rows_);
}

void RectGrid::File(int width, int height) {
    cols_ = std::max(1, (width + kCell - 1) / kCell);
    rows_ = std::max(1, (height + kCell - 1) / kCell);
    first_.assign(static_cast<size_t>(cols_ * rows_) + 1, 0);
    spans_.resize(rects_.size());
    for (size_t i = 0; i < rects_.size(); ++i) {
        Span& s = spans_[i];
        s.empty = IsEmpty(rects_[i]);
        if (s.empty)
            continue;
        Cells(rects_[i], s.c0, s.r0, s.c1, s.r1);
        for (int y = s.r0; y <= s.r1; ++y)
            for (int x = s.c0; x <= s.c1; ++x)
                ++first_[static_cast<size_t>(y * cols_ + x) + 1];
    }
    for (size_t c = 1; c < first_.size(); ++c)
        first_[c] += first_[c - 1];
    items_.resize(static_cast<size_t>(first_.back()));
    next_.assign(first_.begin(), first_.end() - 1);
    for (size_t i = 0; i < spans_.size(); ++i) {
        const Span& s = spans_[i];
        if (s.empty)
            continue;
        for (int y = s.r0; y <= s.r1; ++y)
            for (int x = s.c0; x <= s.c1; ++x)
                items_[static_cast<size_t>(next_[static_cast<size_t>(y * cols_ + x)]++)] =
                    static_cast<int>(i);
    }
    // Stamps only grow, so those left from before stand for no look-up to come.
    seen_.resize(rects_.size(), 0);
}

void RectGrid::Find(const SDL_Rect& r, size_t from, std::vector<int>& out) const {
    out.clear();
    if (IsEmpty(r) || rects_.empty())
        return;
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    int c0, r0, c1, r1;
    Cells(r, c0, r0, c1, r1);
    for (int y = r0; y <= r1; ++y)
        for (int x = c0; x <= c1; ++x) {
            const size_t cell = static_cast<size_t>(y * cols_ + x);
            const auto begin = items_.begin() + first_[cell],
                       end = items_.begin() + first_[cell + 1];
            for (auto it = std::lower_bound(begin, end, static_cast<int>(from)); it != end; ++it) {
                const size_t i = static_cast<size_t>(*it);
                if (seen_[i] == stamp_)
                    continue;
                seen_[i] = stamp_;
                if (Overlaps(rects_[i], r))
                    out.push_back(*it);
            }
        }
    if (c0 != c1 || r0 != r1)
        std::sort(out.begin(), out.end());
}

}  // namespace tw::render
