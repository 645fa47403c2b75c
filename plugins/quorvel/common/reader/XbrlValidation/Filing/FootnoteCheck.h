#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

#include <memory>

namespace tarmeko_7_43 {

class XhtmlValidator;

/// A footnote is empty, or one valid XHTML element made of a few plain elements, attributes and styles.
/// The first that is not allowed is reported; only a footnote without any goes on to the schema.
class FootnoteCheck {
public:
    void operator()(const Footnote& footnote, ProcessingContext& context);

private:
    /// Made at the first footnote, as most filings have none.
    std::shared_ptr<XhtmlValidator> m_validator;
};

} // namespace tarmeko_7_43
