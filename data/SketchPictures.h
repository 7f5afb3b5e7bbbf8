#pragma once

#include <QImage>

namespace quilora {

// The layers a construction sketch shows, from the medium outwards.
struct SketchLayers {
    int inner = 0;        // layers inside the component's own wall
    bool carrier = false; // the component's own wall, such as the carrier pipe
    int outer = 0;        // insulation and cladding outside the wall
};

// Our own section drawing of a component (geometry 1 pipe .. 6 sphere) with its layers, drawn
// as an engineer draws a section: the medium, the inner layers, the carrier wall and the outer
// layers told apart by their hatching, and the dimensions that the legend names marked with
// their letters a, b and c. The top left corner and the lower left part stay free for the
// legend and the result lines that the program writes onto the picture.
QImage drawConstructionSketch(int geometrie, const SketchLayers &layers, int width, int height);

} // namespace quilora
