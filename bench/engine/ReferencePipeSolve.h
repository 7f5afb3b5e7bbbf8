#pragma once

#include "engine/CalcStatus.h"
#include "engine/LayerArrays.h"
#include "engine/WorkingSet.h"

namespace quilora::bench {

// The heat balance of an insulated pipe without an inner surface resistance, solved the
// plain way of EN ISO 12241: every face and the surface follow the flow of one pass, each
// layer's conductivity taken at its faces and the outer coefficient at the surface of the
// pass before, until no face moves. It calls the engine's own conductivities and surface
// coefficients, so that beside the engine's solve it measures nothing but the way to the
// balance. Settled, it checks the faces against the products' ranges as the engine does. It
// has no answer where the outer coefficient jumps between two formulas.
class ReferencePipeSolve {
public:
    explicit ReferencePipeSolve(WorkingSet &ws) : ws_(ws) {}

    // Leaves faces, conductivities and flow where the working set keeps them. False where
    // a kernel refuses or the faces do not settle.
    bool solve(std::int32_t layers, const ThicknessArray &thickness, CalcStatus status);

private:
    WorkingSet &ws_;
};

} // namespace quilora::bench
