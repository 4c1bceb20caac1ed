// The key-binding panel: keyboard and mouse picture, actions, binds and aliases.
#include "shell/tform1.h"

namespace kornblitz {

void TForm1::createBindPanel() {}

}  // namespace kornblitz
