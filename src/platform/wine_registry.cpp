#include "platform/wine_registry.h"

namespace kornblitz {

WineRegistry::WineRegistry(QString prefixDir) : m_prefix(std::move(prefixDir)) {}

std::string WineRegistry::ReadRegistryText(RegistryRoot, const std::string&, const std::string&) {
    return {};
}

}  // namespace kornblitz
