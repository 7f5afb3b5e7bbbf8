#pragma once

#include "messages/MessageTable.h"

namespace quilora {

// The texts of one language in every slot, with the placeholders {Programm}, {Waehrung} and
// {Release} still in them. Slot 0 and every slot the language's table does not list are
// empty.
using LanguageTexts = IndexedArray<std::string, 0, MessageTable::lastSlot>;

// The texts of a language code (isLanguageCode must hold). The tables are parsed on first
// use; a fault in a table file throws MessageTableError.
const LanguageTexts &languageTexts(int languageCode);

// The texts that replace the report labels (113..383, 409..411, 420..425) when the output
// language is English.
const LanguageTexts &englishOutputTexts();

} // namespace quilora
