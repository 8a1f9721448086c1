#include "view/name_layer.h"

#include "core/label_placement.h"
#include "core/state.h"
#include "view/map_canvas.h"
#include "view/name_stamps.h"
#include "view/overlays.h"

#include <vector>

int DrawNames(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              std::span<const QRect> keepClear)
{
    std::vector<LabelRequest> requests;
    std::vector<std::shared_ptr<const NameStamp>> stamps;
    requests.reserve(size_t(s.PlotCount));
    stamps.reserve(size_t(s.PlotCount));
    for (int i = 0; i < s.PlotCount; ++i) {
        const PlotPoint& p = s.PlotList[i];
        if (p.Index < 0 || p.Index >= int(s.MtData.size()))
            continue;
        const MtRecord& m = s.MtData[p.Index];
        std::shared_ptr<const NameStamp> stamp = CachedNameStamp(m.Sanmei, canvas.font());
        requests.push_back(
            LabelRequest{int(stamps.size()), p.X, p.Y, m.Hyoko, s.Climbs.isClimbed(m), stamp->width, stamp->height});
        stamps.push_back(std::move(stamp));
    }
    std::vector<QRect> obstacles = TownBoxes(s, canvas, x0, y0, x1, y1);
    obstacles.insert(obstacles.end(), keepClear.begin(), keepClear.end());
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, obstacles, canvas.image().size());
    for (const PlacedLabel& label : placed)
        PaintNameStamp(canvas.image(), *stamps[size_t(label.index)], label.box.x(), label.box.y(),
                       label.climbed ? kClimbedMarkerColour : kMountainMarkerColour);
    return int(placed.size());
}
