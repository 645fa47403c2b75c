#pragma once

#include "vexo/Factories.h"

// The way to the host's objects. Each function gives null when the host has no such factory, or the factory no object.
// Safe to call from any thread.
namespace vexo::orx2 {

namespace iface = plugin2::iface;

iface::IHostLogger* getHostLogger();

/// The context owns the settings.
const iface::IHostSettings* getHostSettings(const iface::IHostContext& context);

std::unique_ptr<iface::IHostFileSystem> createHostFileSystem(const iface::IHostContext& context);

std::unique_ptr<iface::IHostProgress> createHostProgress(const iface::IHostContext& context);

} // namespace vexo::orx2
