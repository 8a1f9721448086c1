#pragma once
// Where the names of the plotted summits go: beside their triangles, never
// over each other, a town, a triangle or the view's edge.
#include <QRect>
#include <QSize>
#include <span>
#include <vector>

// One plotted summit asking for a name: its marker pixel, its elevation and
// the size of its name's box (the caller measures the text and its halo).
struct LabelRequest {
    int index = 0;  // the caller's own number, handed back with the placed box
    int px = 0, py = 0;
    float elevation = 0;
    bool climbed = false;
    int width = 0, height = 0;
};

struct PlacedLabel {
    int index = 0;
    bool climbed = false;
    QRect box;
};

// The pixels a summit's triangle covers around its marker pixel.
QRect TriangleBox(int px, int py);

// The four places tried, in order: right of the triangle, left, above,
// below. Each keeps a pixel of air between the triangle and the name.
QRect LabelBoxAt(int place, const LabelRequest& r);

// Places the names, higher summits first (equal heights in the order
// given). A name takes the first of its four places that lies wholly in the
// view and touches no placed name, no obstacle (town flags and names) and no
// plotted triangle; a name with no free place is left out. Returns the
// placed names in the order they were placed.
std::vector<PlacedLabel> PlaceLabels(std::span<const LabelRequest> requests, std::span<const QRect> obstacles,
                                     QSize view);
