/*
 * Checks the content of a footnote in two stages: a walk over its nodes against short lists of
 * allowed elements, attributes and style values, then a validation by XhtmlValidator. The walk
 * goes through the nodes in document order and stops at the first violation. Each helper reports
 * what it rejects and returns false, and its callers just pass the false on, so a rejected
 * footnote gets one finding from the walk and skips the second stage.
 */
#include "reader/XbrlValidation/Filing/FootnoteCheck.h"

#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/XbrlValidation/Filing/XhtmlValidator.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_kein_xhtml";

// clang-format off
constexpr std::u16string_view allowedElements[] = {
    u"html", u"head", u"body", u"title",
    u"b", u"br", u"i", u"u", u"p",
    u"ul", u"ol", u"li",
    u"table", u"caption", u"th", u"tr", u"td",
};

// `style` and `clear` are missing here on purpose: checkAttribute would accept them whatever their
// value if they were listed.
constexpr std::u16string_view allowedAttributes[] = {
    u"align", u"char", u"charoff", u"colspan", u"frame", u"id", u"rowspan", u"rules", u"start", u"type", u"valign",
    u"value",
};

/// For the attributes `style` and `clear`.
constexpr std::u16string_view allowedStyleDeclarations[] = {
    u"none",
    u"caption-side:bottom", u"caption-side:top",
    u"font-style:italic", u"font-style:normal",
    u"font-weight:bold", u"font-weight:normal",
    u"list-style-position:inside", u"list-style-position:outside",
    u"list-style-type:circle", u"list-style-type:decimal", u"list-style-type:decimal-leading-zero",
    u"list-style-type:disc", u"list-style-type:lower-alpha", u"list-style-type:lower-latin",
    u"list-style-type:lower-roman", u"list-style-type:none", u"list-style-type:square",
    u"list-style-type:upper-alpha", u"list-style-type:upper-latin", u"list-style-type:upper-roman",
    u"text-decoration:none", u"text-decoration:underline",
    u"text-align:center", u"text-align:justify", u"text-align:left", u"text-align:right",
    u"white-space:normal", u"white-space:pre", u"white-space:pre-wrap",
};
// clang-format on

bool isAmong(std::u16string_view text, std::span<const std::u16string_view> allowed) {
    // The comparison is exact, so case matters: `b` is found, `B` is not.
    return std::ranges::find(allowed, text) != allowed.end();
}

// Each of these answers false after it has reported.

bool checkStyle(const DOMElement& element, const DOMAttr& attribute, ProcessingContext& context) {
    const std::u16string style = stripWhitespace(toView(attribute.getValue()));
    // Empty pieces are skipped, so a trailing semicolon does no harm. In
    // `font-style:italic;color:red` the first piece is found in the list and the second is
    // reported. The pieces are views into `style`, which must outlive the loop.
    for (const auto piece : std::views::split(style, u';')) {
        const std::u16string_view declaration(piece.begin(), piece.end());
        if (!declaration.empty() && !isAmong(declaration, allowedStyleDeclarations)) {
            report<FehlerVytFootnoteUnzulaessigerAttributwert>(element, attribute, declaration, key, context);
            return false;
        }
    }
    return true;
}

bool checkAttribute(const DOMElement& element, const DOMAttr& attribute, ProcessingContext& context) {
    const std::u16string_view name = localNameOf(attribute);
    // An attribute with a namespace, such as `xml:lang`, passes here whatever its name or value.
    // The lists apply to plain attributes.
    if (!namespaceOf(attribute).empty() || isAmong(name, allowedAttributes))
        return true;
    if (name == u"style" || name == u"clear")
        return checkStyle(element, attribute, context);
    report<FehlerVytFootnoteUnzulaessigesAttribut>(element, attribute, key, context);
    return false;
}

bool checkXhtmlElement(const DOMElement& element, ProcessingContext& context) {
    if (!isAmong(localNameOf(element), allowedElements)) {
        report<FehlerVytFootnoteUnzulaessigesElement>(element, key, context);
        return false;
    }
    // all_of stops at the first false, which keeps an element with several bad attributes to one
    // finding.
    return std::ranges::all_of(attributesOf(element),
                               [&](const DOMAttr* attribute) { return checkAttribute(element, *attribute, context); });
}

bool isXhtml(const DOMNode& node, const DOMElement& footnote) {
    switch (node.getNodeType()) {
    case DOMNode::ELEMENT_NODE: return namespaceOf(node) == ns::xhtml;
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
        // Text directly below the footnote may only be whitespace; deeper down it is free, since
        // an XHTML element then encloses it. Footnote elements are told apart by address.
        return node.getParentNode() != &footnote || isWhitespace(toView(node.getNodeValue()));
    // Comments pass. Other node types, such as processing instructions, make the footnote invalid.
    default: return node.getNodeType() == DOMNode::COMMENT_NODE;
    }
}

/// Null after the last node below `root`.
const DOMNode* nextNodeBelow(const DOMNode& root, const DOMNode* node) {
    // Goes down first; from a leaf it climbs until a node has a next sibling. In
    // `<p>a<b>c</b></p>` the order is p, a, b, c. From c it climbs over b and p, reaches `root`
    // and returns null, so siblings of the footnote itself are not visited.
    const DOMNode* next = node->getFirstChild();
    for (; !next && node != &root; node = node->getParentNode())
        next = node->getNextSibling();
    return next;
}

bool checkXhtmlContent(const Footnote& footnote, ProcessingContext& context) {
    const DOMElement& root = *footnote.getElement();
    for (const DOMNode* node = root.getFirstChild(); node; node = nextNodeBelow(root, node)) {
        if (!isXhtml(*node, root)) {
            report<FehlerVytFootnoteKeinXHTML>(footnote, key, context);
            return false;
        }
        // isXhtml has already settled the namespace, so comparing local names is enough from here
        // on. The type test must come before the cast.
        if (node->getNodeType() == DOMNode::ELEMENT_NODE &&
            !checkXhtmlElement(static_cast<const DOMElement&>(*node), context))
            return false;
    }
    return true;
}

} // namespace

void FootnoteCheck::operator()(const Footnote& footnote, ProcessingContext& context) {
    // A footnote without child nodes is accepted at once. One that holds just whitespace has a
    // child, passes the walk and still goes to the validator.
    if (!footnote.getElement()->hasChildNodes() || !checkXhtmlContent(footnote, context))
        return;
    if (!m_validator)
        m_validator = std::make_shared<XhtmlValidator>();
    m_validator->validate(*footnote.getElement(), context);
}

} // namespace tarmeko_7_43
