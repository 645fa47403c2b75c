#pragma once

#include <xercesc/framework/XMLGrammarPool.hpp>

#include <memory>

namespace tarmeko_7_43 {

class Archive;

/// Compiles the archive's schemas into a locked pool that parsers on several threads may share.
/// Null when there is no schema, or when one has an error, which is then written to standard error.
/// Throws FatalErrorException for a malformed schema and UnsupportedResourceException for a missing one.
std::unique_ptr<xercesc::XMLGrammarPool> buildGrammarPool(const Archive& archive);

} // namespace tarmeko_7_43
