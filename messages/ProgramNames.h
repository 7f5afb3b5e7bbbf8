#pragma once

#include <string>
#include <string_view>

namespace quilora {

// Names that the program itself writes into a component: the designation of a climate,
// medium or cladding given directly, the kind of a medium, the component's type, a layer
// still without its material and the rows of the thermal-bridge lists. A component keeps
// them in the language it was saved in; every window and report shows them in its own.
enum class NameField { Climate, Medium, Cladding, Component, Layer, PlantBridge, RegularBridge };

// The message slot of the name of a plant thermal bridge whose factor was typed directly.
inline constexpr int directPlantBridgeName = 500;

// The program's own name of message slot `slot` in language `language` (a language code;
// one without a language reads as German).
std::string programName(int slot, int language);

// A stored name as a page in `language` shows it: a name the program wrote into `field`,
// in whichever language it was saved, is that language's own name; a name the user typed
// or took from the product database stays as it is.
std::string shownName(NameField field, std::string_view stored, int language);

// What the record keeps when the shown text of `field` is stored back: the stored name
// while `shown` is only that name in `language`, so that a file keeps the bytes it was
// saved with; otherwise the shown text.
std::string keptName(NameField field, std::string_view shown, std::string_view stored,
                     int language);

} // namespace quilora
