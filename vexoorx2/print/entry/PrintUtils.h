#pragma once

#include "rules/runtime/boundary/IQZValidator.h"
#include "vexo/IFinanzamtsdatenService.h"
#include "vexo/IHostContext.h"
#include "vexo/IPdfErstellung.h"

#include <optional>

// The way from a service's print operation to the host's engine. Nothing is kept between calls.
namespace vexo::orx2::PrintUtils {

/// A print template as one zlib stream.
struct CompressedTemplate {
    std::string_view bytes;
    std::size_t inflatedSize = 0;
};

/// The template that the host's settings give, as XML or as a path; without one, the built-in template.
/// Null when the chosen one cannot be read: another layout is never printed in its place.
std::optional<std::string> getPageDescription(const plugin2::iface::IHostContext& context,
                                              const CompressedTemplate& builtIn);

struct PrintOrder {
    plugin2::iface::IProcessingRequest& request;
    plugin2::iface::IPdfErstellung& engine;
    /// The plug-in's classes that the page description names.
    const print2::ObjectFactory& factory;
    const plugin2::iface::IFinanzamtsdatenService& taxOffices;
    const plugin2::iface::PluginParameters& processingInfo;
    const std::string& pageDescription;
    const ombrelrules_45_0::IQZValidator& validator;
    bool onlyFirstBlock = false;
    /// Passed to the engine.
    bool engineFlag = false;
};

/// Has the engine print each block of the request's payload into a file of its own, up to the first that fails.
/// Answers the engine's code, or `generalFailure` for a request without payload, a ticket that is unfit for a file name
/// and an exception of the engine. Throws what the constructor of `PrintDaten` throws.
ResultCode createPdf(const PrintOrder& order);

} // namespace vexo::orx2::PrintUtils
