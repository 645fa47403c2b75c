#pragma once

namespace ombrelrules_45_0 {

/// A rule set's writer of its XML form. The meta data keep it for the application; the runtime never calls it.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

} // namespace ombrelrules_45_0
