#pragma once
// The full redraw of the view: the sheets the rectangle touches are loaded,
// then the layers are drawn one over the other into the canvas.
class MapCanvas;
class Platform;
class ViewModel;
struct State;

// One layer of the redraw: draws into the canvas what the view model asks
// for of the data. Layers are drawn in the order of MapLayers() in
// disp_map.cpp.
using MapLayer = void (*)(const ViewModel& model, State& data, MapCanvas& canvas);

// The layers (disp_map.cpp).
void SheetsLayer(const ViewModel& model, State& data, MapCanvas& canvas);     // the map sheets, cyan elsewhere
void GpsLogsLayer(const ViewModel& model, State& data, MapCanvas& canvas);    // the shown GPS logs
void TownsLayer(const ViewModel& model, State& data, MapCanvas& canvas);      // town flags and names
void TrianglesLayer(const ViewModel& model, State& data, MapCanvas& canvas);  // the mountains, if shown
void GpsMarkLayer(const ViewModel& model, State& data, MapCanvas& canvas);    // the log's point under the pointer
void NamesLayer(const ViewModel& model, State& data, MapCanvas& canvas);      // the summits' names, if shown
void ScaleBarLayer(const ViewModel& model, State& data, MapCanvas& canvas);   // the scale bar, if on

// The layers over the triangles: the names of the plotted summits (when
// `names`, whatever the model says) and the scale bar when it is on.
void DrawAnnotations(const ViewModel& model, State& data, MapCanvas& canvas, bool names);

// Busy pointer, the canvas sized to the view, LoadMap over the view
// rectangle, every layer in order, one refresh, default pointer.
void DispMap(State& s, Platform& platform, MapCanvas& canvas);
