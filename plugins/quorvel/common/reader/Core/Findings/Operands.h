#pragma once

// The types of parameter in Findings.def. Each accepts what may stand in its place and knows how to write it. They
// live for one call, and may refer to their arguments.

#include "reader/Core/Numbers/VytDecimal.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XMLDateTime.hpp>
#include <xercesc/util/XMLException.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarmeko_7_43 {

// The model stands above the catalogue. Only the checks that pass one of these need its definition.
class Arc;
class ArcRole;
class Concept;
class Context;
class Fact;
class Footnote;
class Link;
class Linkbase;
class Locator;
class Network;
class Period;
class Resource;
class Role;
class Unit;
class XmlBasedObject;

class TarmekoException;

namespace findings {

/// One argument of a finding.
struct Operand {
    using Value = std::variant<std::u16string, std::size_t, const xercesc::DOMAttr*, const xercesc::XMLDateTime*,
                               const VytDecimal*>;

    Value value;                                  ///< What the text shows.
    std::u16string field;                         ///< The finding's field, if this is its subject.
    const xercesc::DOMElement* element = nullptr; ///< The finding's position, if this is its subject.
    bool namesField = false;                      ///< Gives the field although it is not the subject.
};

/// An object of the model, written by its name.
template <class T>
struct Name : Operand {
    Name(const T& object) : Operand{object.getName(), object.getName(), object.getElement()} {}
};

/// An object of the model, written by its concept's name as "{namespace}name". The field is the plain name.
template <class T>
struct Clark : Operand {
    Clark(const T& object) : Operand{object.getQName().toString(), object.getName(), object.getElement()} {}
};

/// An object of the model, written by its `id` attribute.
template <class T>
struct Id : Operand {
    Id(const T& object)
        : Operand{std::u16string(object.getNameText()), std::u16string(object.getNameText()), object.getElement()} {}
};

/// An object or a pointer to one. Null is the empty text, without field and position.
template <class Form>
struct Maybe;

template <template <class> class Form, class T>
struct Maybe<Form<T>> : Operand {
    Maybe(const T& object) : Operand(Form<T>(object)) {}
    Maybe(const T* object) : Operand(object ? Form<T>(*object) : Operand()) {}
};

/// An operand whose text is also the finding's field.
template <class Form>
struct Field : Operand {
    template <std::convertible_to<Form> Argument>
    Field(const Argument& argument) : Operand(Form(argument)) {
        field = std::get<std::u16string>(value);
        namesField = true;
    }
};

/// Written as "{namespace}name". The field is the local name.
struct Element : Operand {
    Element(const xercesc::DOMElement& subject);
};

/// An element inside a context's `segment`, which is the field.
struct SegmentContent : Element {
    SegmentContent(const xercesc::DOMElement& subject) : Element(subject) { field = u"segment"; }
};

/// An element inside a context's `scenario`, which is the field.
struct ScenarioContent : Element {
    ScenarioContent(const xercesc::DOMElement& subject) : Element(subject) { field = u"scenario"; }
};

/// Written by its local name.
struct Attribute : Operand {
    Attribute(const xercesc::DOMAttr& attribute) : Operand{&attribute} {}
};

template <class T>
concept HasQName = requires(const T& object) {
    { object.getQName() } -> std::convertible_to<QualifiedName>;
};

/// A qualified name, or that of an object, written as "{namespace}name".
struct QName : Operand {
    QName(const QualifiedName& name) : Operand{name.toString()} {}
    QName(const HasQName auto& object) : QName(object.getQName()) {}
};

/// A qualified name, written without its namespace.
struct LocalName : Operand {
    LocalName(const QualifiedName& name) : Operand{name.getLocalName()} {}
};

/// UTF-16 or UTF-8, unchanged. A null `char` pointer is written as "NULL", and a null `XMLCh` pointer not at all.
struct Text : Operand {
    Text(const char16_t* text);
    Text(std::u16string_view text);
    Text(const std::u16string& text) : Text(std::u16string_view(text)) {}
    Text(const char* text);
    Text(std::string_view text);
    Text(const std::string& text) : Text(std::string_view(text)) {}
};

struct Count : Operand {
    Count(std::size_t count) : Operand{count} {}
};

struct Date : Operand {
    Date(const xercesc::XMLDateTime& date) : Operand{&date} {}
};

/// All amounts of a finding are written with the same number of places, enough for each.
struct Amount : Operand {
    Amount(const VytDecimal& amount) : Operand{&amount} {}
};

/// Whether an entry has a value; if so, the text calls it "werthaltig".
struct Werthaltig : Operand {
    Werthaltig(std::same_as<bool> auto hasValue) : Operand(Text(hasValue ? u"werthaltige " : u"")) {}
};

/// An exception of the reader or the parser. It brings its own message and position, and takes no key.
struct Caught : Operand {
    Caught(const TarmekoException& error);
    /// Without position: the place that Xerces records is one in its own source, and where the document's place was
    /// known, `withXmlFailuresAt` made a FatalErrorException of it.
    Caught(const xercesc::XMLException& error);

    std::string document;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
};

} // namespace findings
} // namespace tarmeko_7_43
