#pragma once

#include "HeatFlowLabels.h"
#include "RunContext.h"

namespace quilora {

// How the row of the inner face that stands above row 0 (there when the build-up has
// neither inner layers nor a carrier) is written: the pipe draws it alone, the duct draws
// and lists it without the trailing blanks, the wall family treats it as every other row.
enum class FirstFaceRow { DrawingOnly, WithoutBlanks, Plain };

// The face temperatures of the build-up, numbered from the face where the insulation
// proper begins (0), negative for the faces of inner layers and carrier: to the drawing
// window at x = 5 and to the listing. Faces beyond Temp[11] are never listed.
void faceTemperatureLines(RunContext &run, ResultLines &lines, FirstFaceRow first);

// The dew point of the ambient air and the verdict on the outer surface, when the medium
// is colder than its surroundings. The verdict goes to the notice area; an outer surface
// exactly at the dew point stays dry.
void outerDewPointLines(RunContext &run, ResultLines &lines, int y, void (*dewPoint)(RunContext &));

// The dew point of the medium and the verdict on the inner surface, for air carried
// warmer than its surroundings.
void innerDewPointLines(RunContext &run, ResultLines &lines, int y, int decimals,
                        void (*dewPoint)(RunContext &));

// The heat flows of the branch's unit at the top right of the drawing and on the picture.
void heatFlowLines(RunContext &run, ResultLines &lines, HeatFlowUnit unit);

// The component's total heat flows (W) from the flows per unit and its extent, and their
// lines; the per-area lines follow when the component has an area.
void totalHeatFlowLines(RunContext &run, ResultLines &lines, double extent, bool perArea);

// The ambient and the medium temperature on the drawing, then the heading of the face
// temperatures in the listing.
void temperatureLines(RunContext &run, ResultLines &lines, int ambientLabel, double ambient);

} // namespace quilora
