#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quilora {

// The pictures of the program folder that the windows show, and their sizes in pixels.
inline constexpr std::string_view startPictureFile = "Quilora_920_690.jpg";
inline constexpr int startPictureWidth = 920;
inline constexpr int startPictureHeight = 690;

// Shown in the sketch area of the main window and in the drawing window while no
// construction sketch applies.
inline constexpr std::string_view emptySmallPictureFile = "leer320.bmp";
inline constexpr int emptySmallPictureWidth = 320;
inline constexpr int emptySmallPictureHeight = 250;
inline constexpr std::string_view emptyLargePictureFile = "leer1000.bmp";
inline constexpr int emptyLargePictureWidth = 1000;
inline constexpr int emptyLargePictureHeight = 700;

// The user's company logo in the data folder, chosen in the default-values dialog and
// printed on the PDF report.
inline constexpr std::string_view logoPictureFile = "Logo370x195.jpg";

// The component trees' pictures, one pair per component type in the order of the geometry
// codes 1..6 (type index 0..5), named by the component keys.
inline constexpr std::array<std::string_view, 6> componentTypeKeys = {"Pipe",     "Wall", "Duct",
                                                                      "Cylinder", "Cube", "Sphere"};
inline constexpr int componentIconSize = 24;

inline std::string componentIconFile(int typeIndex, bool selected)
{
    std::string name = "Icon_";
    name += componentTypeKeys.at(static_cast<std::size_t>(typeIndex));
    name += selected ? "_selected.png" : ".png";
    return name;
}

} // namespace quilora
