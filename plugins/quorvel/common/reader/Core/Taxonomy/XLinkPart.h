#pragma once

#include "reader/Core/Taxonomy/InstancePart.h"
#include "reader/Core/Taxonomy/TaxonomyPart.h"

namespace tarmeko_7_43 {

/// An extended link or one of its children. These occur in linkbases and, for footnotes, in instances.
class XLinkPart : public TaxonomyPart, public InstancePart {
public:
    using InstancePart::accept;
    using InstancePart::acceptAll;
    using TaxonomyPart::accept;
    using TaxonomyPart::acceptAll;
};

} // namespace tarmeko_7_43
