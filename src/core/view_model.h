#pragma once
// The view model: everything that decides what the map view shows. The view
// rectangle, the view's size in pixels, the magnification, the mountain
// display option with the magnifications it shows them at, the zoom frame,
// and the options of further drawings live here and nowhere else. Every
// setter that changes a value emits changed() once; changes made inside an
// Update are announced together when it ends, so a zoom redraws once.
#include "core/display_rules.h"

#include <QFlags>
#include <QObject>
#include <array>
#include <cstdint>

// Options of further drawings over the map, off at first start. A new
// drawing adds its field here; setOptions announces it as Change::Options.
struct DrawingOptions {
    std::array<bool, 3> Sanmei{};  // the summits' names at 1, 4, 16, only beside drawn triangles
    bool ScaleBar = false;         // the scale bar, at every magnification
    // The point of a GPS log that the pointer names on the log's profile,
    // in world units (x east, y north); marked while GpsMark.
    bool GpsMark = false;
    double GpsMarkX = 0, GpsMarkY = 0;
    bool operator==(const DrawingOptions&) const = default;
};

struct WorldRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // west, north, east, south
    bool operator==(const WorldRect&) const = default;
};

class ViewModel : public QObject {
    Q_OBJECT
public:
    enum Change : unsigned {
        Rect = 1,      // the view rectangle
        Size = 2,      // W x H
        Level = 4,     // the magnification
        Display = 8,   // Disp, Shukushaku
        Frame = 16,    // the zoom frame's mode or place
        Options = 32,  // options of further drawings
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // The least view, and the first-run one: 399 x 399 pixels.
    static constexpr int kLeastWidth = 399;
    static constexpr int kLeastHeight = 399;

    ViewModel() = default;
    // A copy takes the values, not the listeners.
    ViewModel(const ViewModel& other);
    ViewModel& operator=(const ViewModel& other);

    // The view rectangle in world units.
    const WorldRect& rect() const { return rect_; }
    int32_t DispX0() const { return rect_.x0; }
    int32_t DispY0() const { return rect_.y0; }
    int32_t DispX1() const { return rect_.x1; }
    int32_t DispY1() const { return rect_.y1; }
    void setRect(const WorldRect& r);
    void setDispX(int32_t x0, int32_t x1);
    void setDispY(int32_t y0, int32_t y1);

    // The drawing area of picMap in pixels, never below 399 x 399.
    int W() const { return w_; }
    int H() const { return h_; }
    void setSize(int w, int h);
    // The nominal size that pixels are scaled by (400 at 399) and the outer
    // size with the one-pixel border (401 at 399).
    int PicMapWidth() const { return w_ + 1; }
    int PicMapHeight() const { return h_ + 1; }
    int OuterWidth() const { return w_ + 2; }
    int OuterHeight() const { return h_ + 2; }
    // The zoom frame: a quarter of the view on each axis, 100 x 100 at 399.
    int16_t ExWakuWidth() const;
    int16_t ExWakuHeight() const;

    Magnification Ex_Level() const { return level_; }
    void setEx_Level(Magnification level);

    // Whether the mountains are drawn: never, always, or at the
    // magnifications ticked in Shukushaku (1, 4, 16).
    MountainDisplay Disp() const { return disp_; }
    void setDisp(MountainDisplay d);
    const std::array<bool, 3>& Shukushaku() const { return shukushaku_; }
    void setShukushaku(const std::array<bool, 3>& flags);
    void setShukushaku(int index, bool shown);
    bool MountainsShownAt(Magnification m) const;
    bool MountainsShown() const { return MountainsShownAt(level_); }

    // The zoom frame: its mode (ExMode) and the top-left pixel of the frame
    // drawn in the view (WakuX, WakuY; -1 when none is drawn).
    bool ExMode() const { return exMode_; }
    int16_t WakuX() const { return wakuX_; }
    int16_t WakuY() const { return wakuY_; }
    void setExMode(bool on);
    void setWaku(int16_t x, int16_t y);

    const DrawingOptions& options() const { return options_; }
    void setOptions(const DrawingOptions& o) { assign(options_, o, Options); }
    void setSanmei(int index, bool shown);
    void setScaleBar(bool shown);
    void setGpsMark(bool shown, double x = 0, double y = 0);
    // Whether the summits' names are drawn at magnification m: ticked for
    // m, and the triangles drawn there.
    bool NamesShownAt(Magnification m) const;
    bool NamesShown() const { return NamesShownAt(level_); }

    // Holds the change signal back while it lives; one signal at its end
    // names everything that changed.
    class Update {
    public:
        explicit Update(ViewModel& m) : m_(m) { ++m_.updateDepth_; }
        ~Update() { m_.endUpdate(); }
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;

    private:
        ViewModel& m_;
    };

signals:
    void changed(ViewModel::Changes what);

private:
    template <typename T>
    void assign(T& field, const T& value, Change what)
    {
        if (field == value)
            return;
        field = value;
        notify(what);
    }

    void notify(Changes what);
    void endUpdate();
    void copyValues(const ViewModel& other);

    WorldRect rect_;
    int w_ = kLeastWidth;
    int h_ = kLeastHeight;
    Magnification level_ = Magnification::X1;
    MountainDisplay disp_ = MountainDisplay::Never;
    std::array<bool, 3> shukushaku_{};
    bool exMode_ = false;
    int16_t wakuX_ = -1;
    int16_t wakuY_ = -1;
    DrawingOptions options_;

    int updateDepth_ = 0;
    Changes pending_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ViewModel::Changes)
