#pragma once

#include "vexo/print2/ObjectFactory.h"
#include "vexoorx2/print/entry/PrintUtils.h"

// What this plug-in brings to a print.
namespace vexo::tarmeko {

/// Bilanz_6_6.xml, as the build has embedded it.
orx2::PrintUtils::CompressedTemplate builtInTemplate();

/// The classes that a template may name. Their names are part of the template format.
print2::ObjectFactory makePrintClasses(std::string pluginId);

} // namespace vexo::tarmeko
