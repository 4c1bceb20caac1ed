// Start-up flow of the main window, the key-binding panel's moves, slideshow and links.
#include "shell/tform1.h"

namespace kornblitz {

void TForm1::createShellControls() {}

void TForm1::startFinderTimer() {}

}  // namespace kornblitz
