#pragma once

#include "engine/IndexedArray.h"

#include <string>

namespace quilora {

// The live message table: message n is slot n, a UTF-8 text. Slot 0 is always empty; 1..lastSlot
// hold the texts of the interface language, except the report labels 113..383, 409..411 and
// 420..425, which hold those of the output language. A slot that no language fills reads as the
// empty text, as does any number outside 0..lastSlot.
class MessageTable {
public:
    static constexpr int lastSlot = 542;

    const std::string &operator[](int n) const;
    void set(int n, std::string text) { slots_[n] = std::move(text); }

private:
    IndexedArray<std::string, 0, lastSlot> slots_{};
};

// The program's one table, filled by Versionspracheauswahl.
extern MessageTable textstr;

} // namespace quilora
