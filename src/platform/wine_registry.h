#pragma once

#include "host/registry.h"

#include <QString>

namespace kornblitz {

// The registry of a Wine prefix: user.reg for HKEY_CURRENT_USER, system.reg
// for HKEY_LOCAL_MACHINE.
class WineRegistry final : public Registry {
public:
    explicit WineRegistry(QString prefixDir);

    std::string ReadRegistryText(RegistryRoot root, const std::string& keyPath,
                                 const std::string& valueName) override;

private:
    QString m_prefix;
};

}  // namespace kornblitz
