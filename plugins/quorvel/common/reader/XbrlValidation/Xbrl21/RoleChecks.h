#pragma once

#include "reader/Core/Taxonomy/PartHandlers.h"

namespace tarmeko_7_43 {

// What XBRL 2.1 asks of the definitions of roles and arcroles, and of their use.

/// A role or arcrole is used only on the elements that its definition lists.
void checkUsedOn(const Resource& resource, ProcessingContext& context);
void checkUsedOnLink(const Link& link, ProcessingContext& context);
void checkUsedOnArc(const Arc& arc, ProcessingContext& context);
/// A definition lists no element twice.
void checkRedundantesUsedOn(const Role& role, ProcessingContext& context);

/// A standard arc in a standard link has an arcrole that is defined.
void checkUnbekannteArcRole(const Arc& arc, ProcessingContext& context);
/// An `arcroleRef` leads to the definition of the very arcrole that it names.
void checkArcRoleUriMismatch(const Arc& arc, ProcessingContext& context);

/// All definitions of a role agree.
void checkInkonsistenteCustomRoles(const Taxonomy& taxonomy, ProcessingContext& context);
/// No schema defines an arcrole twice, and all definitions of an arcrole agree.
void checkRedundantArcRoleTypes(const Taxonomy& taxonomy, ProcessingContext& context);

} // namespace tarmeko_7_43
