#pragma once

namespace ombrelrules_45_0 {

/// A rule set's reader of its XML form. The meta data keep it for the application; the runtime never calls it.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

} // namespace ombrelrules_45_0
