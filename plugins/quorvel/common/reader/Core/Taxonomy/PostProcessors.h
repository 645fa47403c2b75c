#pragma once

#include "reader/Core/Context/Hooks.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <xercesc/dom/DOMElement.hpp>

#include <utility>

/// What can be settled about a concept only when all schemas are read, since it may refer to a later one.
namespace tarmeko_7_43 {

class Concept;

/// Gives a concept the definition of its named type.
class SetTypePostProcessor final : public IPostProcessor {
public:
    SetTypePostProcessor(Concept& subject, QualifiedName typeName)
        : m_concept(subject), m_typeName(std::move(typeName)) {}

    void process(ProcessingContext& context) override;

private:
    Concept& m_concept;
    QualifiedName m_typeName;
};

/// Finds a concept's head, and with it whether the concept is an item or a tuple.
class SetSubstitutionGroupPostProcessor final : public IPostProcessor {
public:
    explicit SetSubstitutionGroupPostProcessor(Concept& subject) : m_concept(subject) {}

    void process(ProcessingContext& context) override;

private:
    Concept& m_concept;
};

/// Makes the concept that an `<element ref="...">` names a child of the concept whose declaration contains it.
/// Does nothing unless both are concepts.
class AddChildConceptPostProcessor final : public IPostProcessor {
public:
    explicit AddChildConceptPostProcessor(const xercesc::DOMElement& reference) : m_reference(reference) {}

    void process(ProcessingContext& context) override;

private:
    const xercesc::DOMElement& m_reference;
};

} // namespace tarmeko_7_43
