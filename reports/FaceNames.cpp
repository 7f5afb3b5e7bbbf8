#include "FaceNames.h"

namespace quilora {

namespace {

constexpr int innerFace = 424;
constexpr int outerFace = 425;

// The texts carry the layer's number as %1, where each language places it.
std::string withLayer(std::string text, int layer)
{
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(layer));
    return text;
}

} // namespace

std::string faceName(const MessageTexts &texts, int face)
{
    if (face <= 1)
        return withLayer(texts.text(innerFace), 1);
    return withLayer(texts.text(outerFace), face - 1);
}

} // namespace quilora
