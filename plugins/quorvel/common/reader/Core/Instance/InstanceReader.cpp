/*
 * Builds instances in a single walk over the document, in document order. Each element is matched
 * by namespace and local name to a handler; the rest become facts, envelope values, findings or
 * log lines, depending on where they stand. That place is a state kept on a stack of scopes: an
 * element inherits it from its parent, and a handler may change it for everything below. Parts go
 * to the instance begun last, and the instances are connected and indexed only once the walk is
 * over.
 */
#include "reader/Core/Instance/InstanceReader.h"

#include "reader/Core/Discovery/DomainObjectFactory.h"
#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/InstanceObjectCache.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <array>

namespace tarmeko_7_43 {
namespace {

using Factory = DomainObjectFactory<InstancePart>;

// A kind of part needs an entry here and also a row in `findHandler`, since only elements with
// such a row are passed to the factory.
constexpr std::array creators{
    Factory::creator<Context>(u"context"),   Factory::creator<Period>(u"period"),
    Factory::creator<Entity>(u"entity"),     Factory::creator<Segment>(u"segment"),
    Factory::creator<Scenario>(u"scenario"), Factory::creator<Unit>(u"unit"),
    Factory::creator<Link>(u"footnoteLink"), Factory::creator<Locator>(u"loc"),
    Factory::creator<Arc>(u"footnoteArc"),   Factory::creator<Footnote>(u"footnote"),
};
constexpr Factory factory(creators, XmlBasedObject::Registration::instance);

/// Whether the element comes from a module that a filing may use only if it refers to that module's entry point.
bool isOfIndustryModule(const DOMElement& element, const TaxonomyInfo& info) {
    const std::u16string_view uri = namespaceOf(element);
    // An element without a namespace belongs to no module, whatever the taxonomy info returns for
    // one.
    return !uri.empty() && std::ranges::any_of(std::array{Module::bra, Module::fi, Module::ins, Module::pi},
                                               [&](Module module) { return uri == info.getModuleNamespace(module); });
}

/// Whether these elements of the envelope lead from `element`, itself the first of them, up to the document.
bool liesOnEnvelopePath(const DOMElement* element, std::initializer_list<std::u16string_view> localNames) {
    // The names run from the inside outwards. For a header, `TransferHeader` is tested first and
    // then its parent against `Umschlag`.
    for (const std::u16string_view localName : localNames) {
        if (!element || localNameOf(*element) != localName || !ns::isEnvelope(namespaceOf(*element)))
            return false;
        element = getParentElement(*element);
    }
    // An ancestor left over means that the path does not start at the root, so an envelope nested
    // in something else does not match.
    return !element;
}

/// The envelope's schema lets it hold anything, unvalidated: also what looks like an instance or a payload block.
bool isTransferHeader(const DOMElement& element) {
    return liesOnEnvelopePath(&element, {u"TransferHeader", u"Umschlag"});
}

/// Anywhere else a wildcard may have exempted it from validation, as that of a footnote does.
bool isInPlaceOfFiling(const DOMElement& xbrl) {
    const DOMElement* holder = getParentElement(xbrl);
    // A bare instance is the root element and has no holder, which is also a valid place.
    return !holder || liesOnEnvelopePath(holder, {u"Nutzdaten", u"Nutzdatenblock", u"Umschlag"});
}

[[noreturn]] void abortForLackOfInstance(ProcessingContext& context) {
    report<FehlerKeineInstanz>("Tarmeko", context);
    throw AbortException();
}

} // namespace

std::vector<std::shared_ptr<Instance>> InstanceReader::read(const DOMDocument& document, ProcessingContext& context) {
    // The concepts must go as well: they are keyed by addresses of names in the previous document,
    // which a new document could reuse for other names.
    m_instances.clear();
    m_envelopeValues.clear();
    m_concepts.clear();
    context.logInfo("Starte Instanzverarbeitung.");

    // Has to be in place before the walk, because parts look up the object of their parent element
    // in it while they are read.
    context.setInstanceObjectCache(std::make_shared<InstanceObjectCache>());
    context.getInstanceObjectCache().addDocument(document);

    // The entry with the null element stands for the parent of the root. It stops the loop below
    // for the root too, so the path never becomes empty.
    m_path = {{nullptr, State::outside}};
    walkElements(*document.getDocumentElement(), [&](const DOMElement& element) {
        const DOMElement* parent = getParentElement(element);
        // Drops the scopes of elements that are finished. If the path is a, b, c and the next
        // element is a sibling of b, c and b are removed and a is on top again. This relies on
        // parents being visited before their children.
        while (m_path.back().element != parent)
            m_path.pop_back();
        // The element starts with its parent's state. A handler then changes only this entry, so
        // the old state is back as soon as the element is left.
        m_path.push_back({&element, getCurrentState()});
        // For a transfer header the handlers are not called and its children are not visited.
        return !isTransferHeader(element) && processElement(element, context);
    });

    context.logInfo("Rufe PostProcessor-Objekte fuer Instanz-Dokument.");
    // Waits for the end of the walk, since a part may refer to another that stands later in the
    // document.
    for (const std::shared_ptr<Instance>& instance : m_instances)
        instance->postProcess(context);
    context.logInfo("Beende Instanzverarbeitung.");
    return m_instances;
}

InstanceReader::ElementHandler InstanceReader::findHandler(const DOMElement& element) {
    struct Row {
        std::u16string_view namespaceUri;
        std::u16string_view localName;
        ElementHandler handler;
    };
    static constexpr Row rows[] = {
        {vexo::build::envelopeNamespace16, u"Nutzdatenblock", &InstanceReader::handlePayloadBlock},
        {vexo::build::envelopeNamespace2002_16, u"Nutzdatenblock", &InstanceReader::handlePayloadBlock},
        {ns::xbrli, u"xbrl", &InstanceReader::handleXbrl},
        {ns::link, u"schemaRef", &InstanceReader::handleReference},
        {ns::link, u"linkbaseRef", &InstanceReader::handleReference},
        {ns::xbrli, u"context", &InstanceReader::handleInstancePart},
        {ns::xbrli, u"period", &InstanceReader::handleInstancePart},
        {ns::xbrli, u"entity", &InstanceReader::handleInstancePart},
        {ns::xbrli, u"segment", &InstanceReader::handleInstancePart},
        {ns::xbrli, u"scenario", &InstanceReader::handleInstancePart},
        {ns::xbrli, u"unit", &InstanceReader::handleInstancePart},
        {ns::link, u"footnoteLink", &InstanceReader::handleInstancePart},
        {ns::link, u"loc", &InstanceReader::handleInstancePart},
        {ns::link, u"footnoteArc", &InstanceReader::handleInstancePart},
        {ns::link, u"footnote", &InstanceReader::handleInstancePart},
    };
    const std::u16string_view localName = localNameOf(element);
    // Both names must match. An element called `context` in a foreign namespace gets no handler
    // and is treated like any other element.
    for (const Row& row : rows)
        if (row.localName == localName && row.namespaceUri == namespaceOf(element))
            return row.handler;
    return nullptr;
}

bool InstanceReader::processElement(const DOMElement& element, ProcessingContext& context) {
    if (const ElementHandler handler = findHandler(element)) {
        context.logDebug("Verarbeite nun Element '", element.getTagName(), "'.");
        return (this->*handler)(element, context);
    }
    // Holds only between a payload block and its `xbrl` element; inside the latter the state is
    // `inInstance`, so facts are not recorded as envelope values.
    if (getCurrentState() == State::inPayloadBlock)
        recordEnvelopeElement(element);
    else
        processOtherElement(element, context);
    return true;
}

bool InstanceReader::handlePayloadBlock(const DOMElement&, ProcessingContext&) {
    m_path.back().state = State::inPayloadBlock;
    return true;
}

bool InstanceReader::handleXbrl(const DOMElement& element, ProcessingContext& context) {
    // Without the validation option, an `xbrl` element is accepted wherever it stands.
    if (context.isOptionSet(Option::vytValidation) && !isInPlaceOfFiling(element))
        abortForLackOfInstance(context);
    context.logInfo("Erzeuge neues Instanzdokument.");
    m_instances.push_back(std::make_shared<Instance>());
    m_path.back().state = State::inInstance;
    return true;
}

bool InstanceReader::handleReference(const DOMElement& element, ProcessingContext& context) {
    getCurrentInstance(context).addReferenceElement(element);
    // The element is only noted for later, so its children are not visited.
    return false;
}

bool InstanceReader::handleInstancePart(const DOMElement& element, ProcessingContext& context) {
    // Outside an instance no part is made, and the element is not recorded as an envelope value
    // either.
    if (getCurrentState() == State::inInstance)
        getCurrentInstance(context).adopt(factory.create(element, context), context);
    // The walk must go on, as nested parts such as the period of a context are elements with
    // handlers of their own.
    return true;
}

const Concept* InstanceReader::findConcept(const DOMElement& element, const Taxonomy* taxonomy) {
    // A new entry starts as null and stays so for a name that is no concept. Unknown names are
    // therefore looked up only once too.
    const auto [entry, isNew] = m_concepts.try_emplace({element.getNamespaceURI(), element.getLocalName()});
    if (isNew && taxonomy)
        entry->second = taxonomy->getConcept(QualifiedName::of(element));
    return entry->second;
}

void InstanceReader::processOtherElement(const DOMElement& element, ProcessingContext& context) {
    const Concept* reported = findConcept(element, context.getTaxonomy());
    // A concept makes a fact only inside an instance; outside, it is merely logged. An element of
    // an industry module is reported only if the taxonomy does not know it, so the same element
    // passes as a fact once its module is part of the taxonomy.
    if (reported && getCurrentState() == State::inInstance) {
        createFact(element, getCurrentInstance(context), context, *reported);
    } else if (!reported && context.isOptionSet(Option::vytValidation) &&
               isOfIndustryModule(element, context.getTaxonomyInfo())) {
        context.logDebug("Element '", localNameOf(element), "' gehoert hier nicht hin!");
        report<FehlerVytPositionNichtUebermittelbar>(element, "vyt_position_not_transmittable", context);
    } else {
        context.logDebug("Element '", localNameOf(element), "' wird ignoriert.");
    }
}

Fact& InstanceReader::createFact(const DOMElement& element, Instance& instance, ProcessingContext& context,
                                 const Concept& reported) {
    context.logDebug("Erzeuge Fakt fuer Element'", localNameOf(element), "'.");
    auto owner = std::make_unique<Fact>(reported);
    // Taken before the pointer is moved away. It stays valid because the instance then owns the
    // same object.
    Fact& fact = *owner;
    // The fact must be filled from its element before it is handed over, since the instance files
    // it on adoption.
    fact.initialize(element, XmlBasedObject::Registration::instance, context);
    instance.adopt(std::move(owner), context);
    return fact;
}

void InstanceReader::recordEnvelopeElement(const DOMElement& element) {
    const auto record = [&](std::u16string key, std::u16string text) {
        m_envelopeValues.emplace(std::move(key),
                                 EnvelopeValue{std::move(text), getNodeLine(element), getNodeColumn(element)});
    };
    const std::u16string name(localNameOf(element));
    // An element `Feld` with an attribute `art` yields the keys `Feld` and `Feld_art`. Repeated
    // elements add further entries under the same key instead of replacing the first.
    record(name, textOf(element));
    for (const DOMAttr* attribute : attributesOf(element))
        if (namespaceOf(*attribute) != ns::xmlns)
            record((name + u'_').append(localNameOf(*attribute)), attribute->getValue());
}

Instance& InstanceReader::getCurrentInstance(ProcessingContext& context) {
    if (m_instances.empty())
        abortForLackOfInstance(context);
    // Elements arrive in document order, so the instance begun last is the one being read.
    return *m_instances.back();
}

} // namespace tarmeko_7_43
