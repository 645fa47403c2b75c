/*
 * Turns the name of a table field into the hypercube cells whose facts fill it. parseTableField
 * strips the suffix that selects the kind of value, and findTargets splits the rest into member
 * pieces and a last piece that names a hypercube or a primary item. For each candidate hypercube a
 * MemberBinding places the pieces on its dimensions and adds the resulting cells as targets. An
 * empty result means that the name is no table field, while a name that has the form but
 * contradicts the taxonomy throws.
 */
#include "reader/Core/Extraction/ORXFieldHandler.h"

#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"

#include <map>
#include <ranges>
#include <set>

namespace tarmeko_7_43 {
namespace {

constexpr char16_t pieceSeparator = u'_';
constexpr std::u16string_view subPositionSuffix = u".subPos";

struct ValueSuffix {
    std::u16string_view suffix;
    TableValue value;
};

// At most one suffix can match a name, because ".valueReported" does not end in ".reported". The
// order of the entries therefore does not matter.
constexpr ValueSuffix valueSuffixes[] = {
    {u".valueOf", TableValue::factValue},
    {u".valueReported", TableValue::conceptNameIfFilled},
    {u".reported", TableValue::conceptName},
};

/// What the name of a member stands for.
enum class Selection { member, children };
using MemberPieces = std::map<QualifiedName, Selection>;

[[noreturn]] void refuse(const VytString& field, const auto&... reason) {
    throw runtimeError("Tabellenbezogener ORX-Feldname '", field.getNarrow(), "' nicht handhabbar, ", reason...);
}

/// Places the members of a field name on the dimensions of one hypercube.
class MemberBinding {
public:
    MemberBinding(const VytString& field, const MemberPieces& pieces, const Hypercube& hypercube)
        : m_field(field), m_pieces(pieces), m_hypercube(hypercube) {
        // The hypercube lists its dimensions once for each arc that leads to it.
        std::set<QualifiedName> visited;
        // Without the check for visited dimensions, a dimension listed twice would place its
        // members twice, and bindMember would refuse the name.
        for (const Dimension* listed : hypercube.getDimensions())
            if (visited.insert(listed->getQName()).second)
                bindDimension(*hypercube.getDimension(listed->getQName()));
    }

    /// Adds none unless the hypercube has a place for as many members as the name lists.
    void addTargets(const Concept* primaryItem, std::vector<HandlerTarget>& targets) const {
        if (m_bound.size() < m_pieces.size())
            return;
        // Each cell becomes a target of its own, all with the same typed axes.
        for (const FactCoordinates& members : m_cells)
            targets.push_back({&m_hypercube, primaryItem, m_typedAxes, members});
    }

private:
    using Cells = std::vector<FactCoordinates>;

    void bindDimension(const Dimension& dimension) {
        if (dimension.isTyped()) {
            // Only the axis is recorded, since a typed dimension has no listed members that a
            // piece could name.
            m_typedAxes.addDimensionValue(dimension.getQName());
            return;
        }
        for (const auto& [member, selection] : m_pieces) {
            if (selection == Selection::children)
                bindChildren(member, dimension);
            else if (dimension.getMember(member))
                m_cells = bindMember(member, dimension);
        }
    }

    // Multiplies the cells by the fitting children: one cell and three children give three cells,
    // and two children on a further dimension then make six. Only the direct children are visited.
    void bindChildren(const QualifiedName& parent, const Dimension& dimension) {
        const DimensionalXmlBasedObject* node = dimension.findObject(parent);
        if (!node)
            return;
        Cells cells;
        for (const DimensionalXmlBasedObject* child : node->getChildren())
            if (dimension.getMember(child->getQName()))
                std::ranges::move(bindMember(child->getQName(), dimension), std::back_inserter(cells));
        // If no child fits, the cells so far are kept. Assigning the empty list would lose what
        // other dimensions have already contributed.
        if (!cells.empty())
            m_cells = std::move(cells);
    }

    /// The cells so far, narrowed to this member.
    Cells bindMember(const QualifiedName& member, const Dimension& dimension) {
        // A member may be placed only once in a hypercube, otherwise it would be unclear which
        // axis the name means.
        if (!m_bound.insert(member).second)
            refuse(m_field, "ein referenzierter Dimensionswert ist für mehrere Dimensionen zugleich gültig: ",
                   member.toString());
        // Works on a copy because bindChildren starts from the same cells for each child.
        Cells cells = m_cells;
        for (FactCoordinates& cell : cells)
            cell.addDimensionValue(dimension.getQName(), member);
        return cells;
    }

    const VytString& m_field;
    const MemberPieces& m_pieces;
    const Hypercube& m_hypercube;
    FactCoordinates m_typedAxes;
    // Starts with one empty cell, because narrowing an empty list would yield nothing.
    Cells m_cells{FactCoordinates()};
    std::set<QualifiedName> m_bound;
};

/// Reads all pieces but the last. Nothing if one of them is no concept.
std::optional<MemberPieces> parseMemberPieces(const VytString& field, std::u16string_view baseName,
                                              const FieldNameResolver& names) {
    // For "a.subPos_b_c" this gives a with children and b with member. The last piece, c, is left
    // to findTargets.
    MemberPieces pieces;
    while (baseName.find(pieceSeparator) != baseName.npos) {
        auto [piece, rest] = splitAt(baseName, pieceSeparator);
        const Selection selection = removeSuffix(piece, subPositionSuffix) ? Selection::children : Selection::member;
        const Concept* member = names.findConcept(piece);
        if (!member)
            return std::nullopt;
        // The key is the concept alone, so naming it once with ".subPos" and once without is
        // refused too.
        if (!pieces.emplace(member->getQName(), selection).second)
            refuse(field, "mehrfacher Verweis auf Konzept: ", member->getClarkName());
        baseName = rest;
    }
    return pieces;
}

/// Empty if the name does not refer to a table.
std::vector<HandlerTarget> findTargets(const VytString& field, std::u16string_view baseName,
                                       const FieldNameResolver& names) {
    const std::optional<MemberPieces> pieces = parseMemberPieces(field, baseName, names);
    const Concept* last = names.findConcept(substringAfterLast(baseName, pieceSeparator));
    if (!pieces || !last)
        return {};

    std::vector<HandlerTarget> targets;
    // A hypercube name is tried first. Its targets carry no primary item and so cover all items of
    // the hypercube.
    if (const Hypercube* named = findHypercube(last->getQName(), names.getTaxonomy())) {
        MemberBinding(field, *pieces, *named).addTargets(nullptr, targets);
    } else if (last->getPrimaryItems().empty()) {
        // The last piece is a concept outside all tables, so the name is given back as no table
        // field instead of being refused.
        return {};
    } else {
        // Hypercubes that lack a place for the members add nothing. The name is refused only if
        // none of them adds a target.
        for (const Hypercube* hypercube : last->getPrimaryItems() | std::views::values)
            MemberBinding(field, *pieces, *hypercube).addTargets(last, targets);
    }
    if (targets.empty())
        refuse(field, "es wurde kein passender Hypercube gefunden.");
    return targets;
}

} // namespace

// For "gaap:comBal_cube.equityAccounts.valueReported" the suffix gives conceptNameIfFilled,
// "gaap:comBal" is the member piece and "cube.equityAccounts" the last piece. A name without a
// known suffix is rejected before any lookup.
std::optional<ORXFieldHandler> parseTableField(const VytString& name, const FieldNameResolver& names) {
    std::u16string_view baseName = name.getWide();
    for (const auto& [suffix, value] : valueSuffixes) {
        if (!removeSuffix(baseName, suffix))
            continue;
        ORXFieldHandler handler{value, findTargets(name, baseName, names)};
        return handler.targets.empty() ? std::nullopt : std::optional(std::move(handler));
    }
    return std::nullopt;
}

// Also null if the taxonomy has no dimensional relationship sets at all.
const Hypercube* findHypercube(const QualifiedName& name, const Taxonomy& taxonomy) {
    if (const DimensionalRelationshipSets* sets = taxonomy.getDRS())
        for (const DRS& drs : sets->getDRSByRole() | std::views::values)
            if (const Hypercube* hypercube = drs.getHypercube(name))
                return hypercube;
    return nullptr;
}

} // namespace tarmeko_7_43
