/*
 * Supplies the namespaces, roles and arcroles of XML and XBRL as compile-time constants, with two
 * tests that sort namespaces. The texts are identifiers and compare unit by unit, so scheme, case
 * and a trailing slash all count. The nested namespaces keep equal short names apart, so a use
 * should stay qualified: ns::link and roles::link are different URIs. The envelope's namespaces
 * are not fixed here but come from the build settings.
 */
#pragma once

#include "config/BuildSettings.h"

#include <string_view>

/// The URIs that the standards define. Each is a whole literal, so data() is terminated and may be given to Xerces.
namespace tarmeko_7_43 {

namespace ns {
// The XML namespaces standard itself binds this URI and the next to the prefixes xml and xmlns, so
// a document can use both prefixes without declaring them.
inline constexpr std::u16string_view xml = u"http://www.w3.org/XML/1998/namespace";
inline constexpr std::u16string_view xmlns = u"http://www.w3.org/2000/xmlns/";
inline constexpr std::u16string_view xsd = u"http://www.w3.org/2001/XMLSchema";
// Home of xsi:nil, xsi:type and xsi:schemaLocation, which a document may carry although its own
// schema does not declare them.
inline constexpr std::u16string_view xsi = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::u16string_view xlink = u"http://www.w3.org/1999/xlink";
inline constexpr std::u16string_view xhtml = u"http://www.w3.org/1999/xhtml";

inline constexpr std::u16string_view xbrli = u"http://www.xbrl.org/2003/instance";
inline constexpr std::u16string_view link = u"http://www.xbrl.org/2003/linkbase";
inline constexpr std::u16string_view xl = u"http://www.xbrl.org/2003/XLink";
// Qualifies currency measures: a unit in euros names iso4217:EUR.
inline constexpr std::u16string_view iso4217 = u"http://www.xbrl.org/2003/iso4217";
inline constexpr std::u16string_view ref2004 = u"http://www.xbrl.org/2004/ref";
inline constexpr std::u16string_view ref = u"http://www.xbrl.org/2006/ref";

// The taxonomy's side of dimensions, with hypercube and dimension items. xbrldi is the instance's
// side, with explicit and typed members.
inline constexpr std::u16string_view xbrldt = u"http://xbrl.org/2005/xbrldt";
inline constexpr std::u16string_view xbrldi = u"http://xbrl.org/2006/xbrldi";
inline constexpr std::u16string_view formula = u"http://xbrl.org/2008/formula";
inline constexpr std::u16string_view variable = u"http://xbrl.org/2008/variable";
inline constexpr std::u16string_view generic = u"http://xbrl.org/2008/generic";
inline constexpr std::u16string_view table = u"http://xbrl.org/2014/table";

/// Whether XBRL 2.1 keeps the attributes of this namespace for itself, so that no tuple may have them.
constexpr bool isReserved(std::u16string_view uri) {
    // xsi is not in the list, so an attribute such as xsi:nil on a tuple is not reserved by this
    // test.
    return uri == xbrli || uri == xlink || uri == link || uri == xl;
}

/// Whether this is one of the two namespaces of the host's envelope.
constexpr bool isEnvelope(std::u16string_view uri) {
    // Both URIs are build settings, so a change there alters what counts as an envelope.
    return uri == vexo::build::envelopeNamespace16 || uri == vexo::build::envelopeNamespace2002_16;
}
} // namespace ns

namespace roles {
/// What the standard roles of XBRL 2.1 begin with.
inline constexpr std::u16string_view base = u"http://www.xbrl.org/2003/role/";

// The standard role of an extended link, whereas ns::link is the namespace of the linkbase
// elements.
inline constexpr std::u16string_view link = u"http://www.xbrl.org/2003/role/link";
inline constexpr std::u16string_view label = u"http://www.xbrl.org/2003/role/label";
inline constexpr std::u16string_view reference = u"http://www.xbrl.org/2003/role/reference";
inline constexpr std::u16string_view mandatoryDisclosureRef = u"http://www.xbrl.org/2003/role/mandatoryDisclosureRef";
inline constexpr std::u16string_view footnote = u"http://www.xbrl.org/2003/role/footnote";

// The five roles from here on stand on a linkbaseRef and tell which kind of linkbase it points to.
inline constexpr std::u16string_view calculationLinkbaseRef = u"http://www.xbrl.org/2003/role/calculationLinkbaseRef";
inline constexpr std::u16string_view definitionLinkbaseRef = u"http://www.xbrl.org/2003/role/definitionLinkbaseRef";
inline constexpr std::u16string_view labelLinkbaseRef = u"http://www.xbrl.org/2003/role/labelLinkbaseRef";
inline constexpr std::u16string_view presentationLinkbaseRef = u"http://www.xbrl.org/2003/role/presentationLinkbaseRef";
inline constexpr std::u16string_view referenceLinkbaseRef = u"http://www.xbrl.org/2003/role/referenceLinkbaseRef";
} // namespace roles

namespace arcroles {
// The arcrole of a linkbaseRef. XLink defines it, hence the W3C URI among those of XBRL.
inline constexpr std::u16string_view linkbase = u"http://www.w3.org/1999/xlink/properties/linkbase";

inline constexpr std::u16string_view conceptLabel = u"http://www.xbrl.org/2003/arcrole/concept-label";
inline constexpr std::u16string_view conceptReference = u"http://www.xbrl.org/2003/arcrole/concept-reference";
inline constexpr std::u16string_view factFootnote = u"http://www.xbrl.org/2003/arcrole/fact-footnote";
// parentChild builds the presentation tree; summationItem, with a weight on its arcs, builds the
// calculation.
inline constexpr std::u16string_view parentChild = u"http://www.xbrl.org/2003/arcrole/parent-child";
inline constexpr std::u16string_view summationItem = u"http://www.xbrl.org/2003/arcrole/summation-item";
// The four arcroles from here to requiresElement belong to definition links.
inline constexpr std::u16string_view generalSpecial = u"http://www.xbrl.org/2003/arcrole/general-special";
inline constexpr std::u16string_view essenceAlias = u"http://www.xbrl.org/2003/arcrole/essence-alias";
inline constexpr std::u16string_view similarTuples = u"http://www.xbrl.org/2003/arcrole/similar-tuples";
inline constexpr std::u16string_view requiresElement = u"http://www.xbrl.org/2003/arcrole/requires-element";

// The dimensional arcs form a chain: all or notAll leads from a primary item to a hypercube, and
// hypercubeDimension, dimensionDomain and domainMember lead on to the members. all admits the
// combinations of its hypercube, notAll excludes them.
inline constexpr std::u16string_view all = u"http://xbrl.org/int/dim/arcrole/all";
inline constexpr std::u16string_view notAll = u"http://xbrl.org/int/dim/arcrole/notAll";
inline constexpr std::u16string_view hypercubeDimension = u"http://xbrl.org/int/dim/arcrole/hypercube-dimension";
inline constexpr std::u16string_view dimensionDomain = u"http://xbrl.org/int/dim/arcrole/dimension-domain";
inline constexpr std::u16string_view domainMember = u"http://xbrl.org/int/dim/arcrole/domain-member";
// Points to the member that applies when a context names none for the dimension.
inline constexpr std::u16string_view dimensionDefault = u"http://xbrl.org/int/dim/arcrole/dimension-default";
} // namespace arcroles

/// Where the schema of XHTML 1.0 Transitional is published. The archive serves it by its file name.
inline constexpr std::u16string_view xhtmlSchemaLocation = u"http://www.w3.org/2002/08/xhtml/xhtml1-transitional.xsd";

} // namespace tarmeko_7_43
