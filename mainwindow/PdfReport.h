#pragma once

#include "reports/Eintragung.h"

namespace quilora {

class TForm1;

// What the PDF report reads of the main window, as the window shows it now.
ReportWindowValues reportWindowValues(const TForm1 &form);

} // namespace quilora
