/*
 * Chooses a box for each summit name greedily, without going back on an earlier choice.
 * PlaceLabels first enters the obstacles and the triangles of all requests into a BoxGrid, then
 * goes through the requests by falling elevation, testing the boxes from LabelBoxAt against the
 * grid. A box that is taken enters the grid at once, so it blocks the names that follow.
 */
#include "core/label_placement.h"

#include <algorithm>
#include <numeric>

namespace {

// Busy boxes bucketed into square cells, so that a test looks only at the
// boxes near the candidate instead of every box placed so far.
class BoxGrid {
public:
    // Rounds up, so a partly filled cell at the edge counts: a width of 100 gives 4 columns. At
    // least one cell exists even for an empty view, which the clamp in spanOf relies on.
    explicit BoxGrid(QSize view)
        : cols_(std::max(1, (view.width() + Cell - 1) / Cell)), rows_(std::max(1, (view.height() + Cell - 1) / Cell)),
          cells_(size_t(cols_) * size_t(rows_))
    {
    }

    void add(const QRect& box)
    {
        const int id = int(boxes_.size());
        boxes_.push_back(box);
        const Span s = spanOf(box);
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c)
                cells_[size_t(r) * size_t(cols_) + size_t(c)].push_back(id);
    }

    bool isFree(const QRect& box) const
    {
        // A box spanning several cells may be tested more than once; that costs time but cannot
        // change the answer.
        const Span s = spanOf(box);
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c)
                for (int id : cells_[size_t(r) * size_t(cols_) + size_t(c)])
                    if (boxes_[size_t(id)].intersects(box))
                        return false;
        return true;
    }

private:
    static constexpr int Cell = 32;
    struct Span {
        int c0, c1, r0, r1;
    };

    // The cells a box touches; a box beyond the view counts in the edge cells.
    Span spanOf(const QRect& box) const
    {
        // Clamping keeps the order of coordinates, so two boxes that overlap outside the view
        // still share an edge cell and are found.
        auto cell = [](int v, int count) { return std::clamp(v < 0 ? -1 : v / Cell, 0, count - 1); };
        return {cell(box.left(), cols_), cell(box.right(), cols_), cell(box.top(), rows_), cell(box.bottom(), rows_)};
    }

    // cells_ is sized from cols_ and rows_, so these must stay declared before it.
    int cols_, rows_;
    std::vector<std::vector<int>> cells_;
    std::vector<QRect> boxes_;
};

}  // namespace

QRect TriangleBox(int px, int py)
{
    // QRect counts both corner points as inside, so this is 9 pixels wide and 8 high.
    return QRect(QPoint(px - 4, py - 4), QPoint(px + 4, py + 3));
}

QRect LabelBoxAt(int place, const LabelRequest& r)
{
    const int w = r.width, h = r.height;
    switch (place) {
    // The triangle ends at px + 4 and the name starts at px + 6, leaving px + 5 free. On the left
    // the name's last pixel is px - 6, leaving px - 5. A change to TriangleBox needs these offsets
    // changed too, since a name that overlaps its own triangle is refused.
    case 0: return QRect(r.px + 6, r.py - h / 2, w, h);
    case 1: return QRect(r.px - 5 - w, r.py - h / 2, w, h);
    case 2: return QRect(r.px - w / 2, r.py - 5 - h, w, h);
    default: return QRect(r.px - w / 2, r.py + 5, w, h);
    }
}

std::vector<PlacedLabel> PlaceLabels(std::span<const LabelRequest> requests, std::span<const QRect> obstacles,
                                     QSize view)
{
    std::vector<PlacedLabel> placed;
    const QRect inside(QPoint(0, 0), view);
    BoxGrid busy(view);
    for (const QRect& box : obstacles)
        busy.add(box);
    // All triangles go in before the first name, so a high summit's name cannot cover the marker
    // of a lower one handled later.
    for (const LabelRequest& r : requests)
        busy.add(TriangleBox(r.px, r.py));

    std::vector<int> order(requests.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return requests[size_t(a)].elevation > requests[size_t(b)].elevation; });
    for (int i : order) {
        const LabelRequest& r = requests[size_t(i)];
        // A request without a size gets no name, but its triangle still blocks others.
        if (r.width <= 0 || r.height <= 0)
            continue;
        for (int place = 0; place < 4; ++place) {
            const QRect box = LabelBoxAt(place, r);
            if (inside.contains(box) && busy.isFree(box)) {
                busy.add(box);
                placed.push_back(PlacedLabel{r.index, r.climbed, box});
                break;
            }
        }
    }
    return placed;
}
