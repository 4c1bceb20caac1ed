// Backup restore and the add-on pack buttons.
#include "shell/tform1.h"

namespace kornblitz {

void TForm1::createFileControls() {}

}  // namespace kornblitz
