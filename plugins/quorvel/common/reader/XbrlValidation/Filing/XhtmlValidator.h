#pragma once

#include "reader/Core/Parser/XmlParser.h"

namespace tarmeko_7_43 {

/// Validates the content of footnotes against the schema of XHTML 1.0 Transitional, which the parse of an instance
/// skips. It parses each as a document of its own, and compiles the schema once. For one run.
class XhtmlValidator {
public:
    XhtmlValidator();

    /// Reports each error at its place in the instance. One that is fatal ends only this footnote.
    void validate(const DOMElement& footnote, ProcessingContext& context);

private:
    XmlParser m_parser;
};

} // namespace tarmeko_7_43
