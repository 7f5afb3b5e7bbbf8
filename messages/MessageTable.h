#pragma once

#include "engine/IndexedArray.h"

#include <string>

namespace quilora {

// The live message table: message n is slot n, a UTF-8 text. Slot 0 and 384..399 are always
// empty; 1..383 hold the texts of the interface language, 113..383 those of the output
// language. Reading any number outside 0..399 gives the empty text.
class MessageTable {
public:
    static constexpr int lastSlot = 399;

    const std::string &operator[](int n) const;
    void set(int n, std::string text) { slots_[n] = std::move(text); }

private:
    IndexedArray<std::string, 0, lastSlot> slots_{};
};

// The program's one table, filled by Versionspracheauswahl.
extern MessageTable textstr;

} // namespace quilora
