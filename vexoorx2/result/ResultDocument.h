#pragma once

#include "vexo/IProcessingOptions.h"
#include "vexoorx2/result/VorgangsErgebnis.h"

#include <stdexcept>

// The document "VexoBearbeiteVorgang", in which the host gets the findings of a request.
namespace vexo::orx2 {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lists the errors, then the hints, as far as the request wants them and the host's settings allow: by default 20 of
/// each. "Erfolg" stands in their place when it lists nothing and no wanted error was cut off.
std::string writeResultDocument(const iface::IHostContext& context, const iface::IProcessingOptions& options,
                                const VorgangsErgebnis& ergebnis);

/// The errors and hints of a document; the empty text has none. What "Erfolg" holds is not read, but a document with
/// neither that nor an entry has had its errors cut off, and the result remembers so. Throws XmlError.
VorgangsErgebnis readResultDocument(std::string_view document);

} // namespace vexo::orx2
