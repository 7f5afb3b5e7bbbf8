#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace quilora {
class TForm1;
}

namespace quilora::testing {

// What a user sees of a component: the text of every input and result field, the rows of the
// layer lists, the chosen entries of the lists and the flow kinds, by control name.
using Screen = std::map<std::string, QString>;

Screen screenOf(const TForm1 &form);

// The number a field shows, read with either decimal separator; none for other text.
std::optional<double> shownNumber(QString text);

// Every control of `expected` shows the same in `shown`: a number may come back in another
// format ("80" is loaded as "80,0") but with the same value; other texts as they were.
void expectSameScreen(const Screen &expected, const Screen &shown);

} // namespace quilora::testing
