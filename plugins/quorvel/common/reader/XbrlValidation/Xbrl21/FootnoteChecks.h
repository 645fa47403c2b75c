#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the footnote links of an instance.

/// Each arc leads from facts to footnotes, and stays within the instance of its link.
void checkFootnoteArcs(const Link& link, ProcessingContext& context);
/// A footnote names its language.
void checkFootnoteOhneSprache(const Footnote& footnote, ProcessingContext& context);

} // namespace tarmeko_7_43
