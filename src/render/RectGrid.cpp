/*
 * Narrows overlap tests to rectangles filed under the same cells of a grid. AddedRects takes them
 * one by one after Reset, and answers yes or no. RectGrid files all of rects_ at once, and Find
 * gives the indices of those that overlap. File must run again when rects_ changes, before the
 * next Find.
 */
#include "render/RectGrid.h"

#include <algorithm>

#include "render/PixelRects.h"

namespace tw::render {

void AddedRects::Reset(int width, int height) {
    // Rounded up, so a partly covered last cell counts: kCell + 1 pixels make two columns. A size
    // of zero still gets one.
    cols_ = std::max(1, (width + kCell - 1) / kCell);
    rows_ = std::max(1, (height + kCell - 1) / kCell);
    cells_.resize(static_cast<size_t>(cols_ * rows_));
    // Clearing each cell rather than the outer vector keeps its memory for the next round.
    for (auto& cell : cells_)
        cell.clear();
    rowUsed_.assign(static_cast<size_t>(rows_), false);
}

void AddedRects::Add(const SDL_Rect& r) {
    CellSpan s;
    if (!CellsOf(r, kCell, cols_, rows_, s))
        return;
    for (int y = s.r0; y <= s.r1; ++y) {
        rowUsed_[static_cast<size_t>(y)] = true;
        for (int x = s.c0; x <= s.c1; ++x)
            cells_[static_cast<size_t>(y * cols_ + x)].push_back(r);
    }
}

bool AddedRects::AnyOverlaps(const SDL_Rect& r) const {
    CellSpan s;
    if (!CellsOf(r, kCell, cols_, rows_, s))
        return false;
    // Rows that nothing was added to are passed over without a look at their cells.
    for (int y = s.r0; y <= s.r1; ++y)
        if (rowUsed_[static_cast<size_t>(y)])
            for (int x = s.c0; x <= s.c1; ++x)
                for (const SDL_Rect& added : cells_[static_cast<size_t>(y * cols_ + x)])
                    if (Overlaps(added, r))
                        return true;
    return false;
}

void RectGrid::File(int width, int height) {
    cols_ = std::max(1, (width + kCell - 1) / kCell);
    rows_ = std::max(1, (height + kCell - 1) / kCell);
    first_.assign(static_cast<size_t>(cols_ * rows_) + 1, 0);
    filed_.resize(rects_.size());
    for (size_t i = 0; i < rects_.size(); ++i) {
        Filed& f = filed_[i];
        f.any = CellsOf(rects_[i], kCell, cols_, rows_, f.span);
        if (!f.any)
            continue;
        // Counts are put one place further on, so that the running sum turns them into starts:
        // counts 2, 0, 3 become 0, 2, 2, 5, and cell c holds the items from first_[c] up to
        // first_[c + 1].
        for (int y = f.span.r0; y <= f.span.r1; ++y)
            for (int x = f.span.c0; x <= f.span.c1; ++x)
                ++first_[static_cast<size_t>(y * cols_ + x) + 1];
    }
    for (size_t c = 1; c < first_.size(); ++c)
        first_[c] += first_[c - 1];
    items_.resize(static_cast<size_t>(first_.back()));
    next_.assign(first_.begin(), first_.end() - 1);
    // Going by rising index leaves each cell's items sorted, which the binary search in Find
    // needs.
    for (size_t i = 0; i < filed_.size(); ++i) {
        const Filed& f = filed_[i];
        if (!f.any)
            continue;
        for (int y = f.span.r0; y <= f.span.r1; ++y)
            for (int x = f.span.c0; x <= f.span.c1; ++x)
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
    // When the stamp wraps to 0, old marks could match again, so all are wiped.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    CellSpan span;
    CellsOf(r, kCell, cols_, rows_, span);
    for (int y = span.r0; y <= span.r1; ++y)
        for (int x = span.c0; x <= span.c1; ++x) {
            const size_t cell = static_cast<size_t>(y * cols_ + x);
            const auto begin = items_.begin() + first_[cell],
                       end = items_.begin() + first_[cell + 1];
            // Skips the indices below `from`.
            for (auto it = std::lower_bound(begin, end, static_cast<int>(from)); it != end; ++it) {
                const size_t i = static_cast<size_t>(*it);
                if (seen_[i] == stamp_)
                    continue;
                // A rectangle lies in every cell it spans; the mark has it tested once per
                // look-up.
                seen_[i] = stamp_;
                if (Overlaps(rects_[i], r))
                    out.push_back(*it);
            }
        }
    // A single cell is in order already; several cells together may not be.
    if (span.c0 != span.c1 || span.r0 != span.r1)
        std::sort(out.begin(), out.end());
}

}  // namespace tw::render
