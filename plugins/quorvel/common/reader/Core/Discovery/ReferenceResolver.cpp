/*
 * Turns a reference into an input source over an archive entry. The reference is split at its
 * fragment, and then looked up by file name, or by namespace if nothing but a namespace is given.
 * Failures are thrown with the position of the referring element, and for a file or fragment also
 * with its base URI, which is worked out only then.
 */
#include "reader/Core/Discovery/ReferenceResolver.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <xercesc/util/XMLUri.hpp>

#include <ranges>
#include <vector>

namespace tarmeko_7_43 {
namespace {

/// Empty if `base` is no absolute URI.
std::u16string resolveAgainst(const std::u16string& base, const XMLCh* relative) {
    try {
        const xercesc::XMLUri baseUri(base.c_str());
        return xercesc::XMLUri(&baseUri, relative).getUriText();
    } catch (const xercesc::XMLException&) {
        return {};
    }
}

/// What `getBaseURI` answers, without its recursion: a payload may be nested to any depth.
std::u16string baseUriOf(const DOMElement& element) {
    // Collected from the element outwards. Only the pointers are kept, because `XMLUri` takes
    // null-terminated text and no length.
    std::vector<const XMLCh*> bases;
    for (const DOMElement* scope = &element; scope; scope = getParentElement(*scope))
        if (const std::u16string_view base = attributeOf(*scope, ns::xml, u"base"); !base.empty())
            bases.push_back(base.data());

    std::u16string uri(documentUriOf(element));
    // Applied from the outermost scope inwards, as each `xml:base` is relative to the one around
    // it. Where there is no usable URI so far, the next base is taken as it stands.
    for (const XMLCh* base : std::views::reverse(bases))
        uri = uri.empty() ? base : resolveAgainst(uri, base);
    return uri;
}

// Takes the exception by value, so that a caller can build it, place it and throw it in one
// expression.
UnsupportedResourceException placedAt(const DOMElement& origin, UnsupportedResourceException failure) {
    const VytNodeUserData& at = getNodeUserData(origin);
    failure.setPosition(at.getLineNumber(), at.getColumnNumber(), toUtf8(at.getSystemId()));
    return failure;
}

} // namespace

std::unique_ptr<xercesc::InputSource> ReferenceResolver::resolve(const DOMElement& origin,
                                                                 std::u16string_view targetNamespace,
                                                                 std::u16string_view reference) const {
    const auto [systemId, fragment] = splitAt(reference, u'#');
    // A reference like "#part" names no document to load. It is refused even when the resolver is
    // not strict, and even if a namespace is given.
    if (systemId.empty() && !fragment.empty())
        throw placedAt(origin, {baseUriOf(origin), fragment});
    if (systemId.empty() && !targetNamespace.empty())
        return resolveByNamespace(origin, targetNamespace);
    return resolveFromArchive(origin, systemId);
}

std::unique_ptr<xercesc::InputSource> ReferenceResolver::resolveFromArchive(const DOMElement& origin,
                                                                            std::u16string_view systemId) const {
    if (const ArchiveEntry* entry = m_context.getArchive().findBySystemId(getFileName(systemId)))
        return makeInputSource(entry->content.view(), systemId);

    // Needed only for the message and the exception, so the scopes are not climbed for a file that
    // was found.
    const std::u16string baseUri = baseUriOf(origin);
    m_context.logDebug("Resource ", systemId, "' nicht im Archiv gefunden. Base URI = ", baseUri, "'.");
    if (m_strict)
        throw placedAt(origin, {baseUri, systemId});
    return nullptr;
}

std::unique_ptr<xercesc::InputSource> ReferenceResolver::resolveByNamespace(const DOMElement& origin,
                                                                            std::u16string_view targetNamespace) const {
    const ArchiveEntry* entry = m_context.getArchive().findByNamespace(targetNamespace);
    // Unlike a missing file name, a missing namespace throws whether or not the resolver is
    // strict.
    if (!entry)
        throw placedAt(origin, UnsupportedResourceException(targetNamespace));
    m_context.logDebug("Aufloesung: Resource wurde ueber targetNamespace '", targetNamespace,
                       "' aus dem Archiv geladen.");
    // The reference was empty, so the source takes the system id of the entry that was found.
    return makeInputSource(entry->content.view(), entry->systemId);
}

} // namespace tarmeko_7_43
