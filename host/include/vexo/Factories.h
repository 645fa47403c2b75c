#pragma once

#include "vexo/IHostContext.h"
#include "vexo/IHostFileSystem.h"
#include "vexo/IHostLogger.h"
#include "vexo/IHostProgress.h"
#include "vexo/IHostSettings.h"

#include <cstdint>
#include <memory>

namespace vexo::plugin2::iface {

enum class FactoryId : std::int32_t { settings = 1, fileSystem = 3, progress = 4, logger = 8 };

using FactoryFunc = void (*)();

/// The host's factory of that number, or null when it has none. `getFactory` gives it its real type.
VEXO_API FactoryFunc getFactoryFuncById(FactoryId id);

/// The signature of each factory. Any of them may answer null.
template <FactoryId>
struct FactorySignature;

template <>
struct FactorySignature<FactoryId::settings> {
    using Type = const IHostSettings*(const IHostContext&);
};

template <>
struct FactorySignature<FactoryId::fileSystem> {
    using Type = std::unique_ptr<IHostFileSystem>(const IHostContext&);
};

template <>
struct FactorySignature<FactoryId::progress> {
    using Type = std::unique_ptr<IHostProgress>(const IHostContext&);
};

template <>
struct FactorySignature<FactoryId::logger> {
    using Type = IHostLogger*();
};

template <FactoryId id>
auto* getFactory() {
    return reinterpret_cast<typename FactorySignature<id>::Type*>(getFactoryFuncById(id));
}

} // namespace vexo::plugin2::iface
