// Numeric settings, switches, levels, resolutions and the standard values reset.
#include "shell/tform1.h"

namespace kornblitz {

void TForm1::createSettings() {}

void TForm1::refreshValueDisplays() {}

}  // namespace kornblitz
