#pragma once

#include <string_view>

namespace tarmeko_7_43 {

class ArcRole;
class Role;

/// The roles of labels and references and the arcroles that XBRL 2.1 defines, shared by all taxonomies.
/// Null for any other URI.
const Role* findStandardRole(std::u16string_view roleURI);
const ArcRole* findStandardArcRole(std::u16string_view arcroleURI);

} // namespace tarmeko_7_43
