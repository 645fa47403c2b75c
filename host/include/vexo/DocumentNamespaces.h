#pragma once

#include "config/BuildSettings.h"

#include <string>

namespace vexo {

/// The namespace of the result document "VexoBearbeiteVorgang".
inline std::string resultDocumentNamespace() {
    return std::string(build::documentNamespaceBase) + "1.0/VexoBearbeiteVorgang";
}

/// The namespace of the select-list document "VexoGetAuswahlListen".
inline std::string selectListNamespace() {
    return std::string(build::documentNamespaceBase) + "1.0/VexoGetAuswahlListen";
}

} // namespace vexo
