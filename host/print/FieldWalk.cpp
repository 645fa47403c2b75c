/*
 * Turns the flat sequence of print data into a nested walk. The fields are first sorted into
 * reading order; for each one the list of areas around it is worked out and compared with the
 * areas that are still open. The difference decides which areas the attendants hear the end or the
 * beginning of, and every open area holds one scope of the format state. The field itself is then
 * announced, printed and closed in a scope of its own, inside that of its row.
 */
#include "host/print/FieldWalk.h"

#include "vexo/print2/Names.h"

#include <algorithm>
#include <tuple>

namespace vexo::host::print {

namespace {

using namespace print2;
using plugin2::iface::IPrintIdentifier;

/// One of the nested areas that a field lies in.
struct Area {
    enum class Kind { walk, scope, form, subArea, row };

    Kind kind;
    // Stays 0 for walk and scope, so these two are equal for every field and remain open until the
    // end.
    std::int32_t number = 0;
    std::string name;

    // Compares kind, number and name together, so form "A" number 1 and form "A" number 2 are
    // different areas.
    bool operator==(const Area&) const = default;
};

/// "A" for "/A/B/C".
std::string_view formOf(std::string_view path) {
    // With the slash left in place, the search below would stop at position 0 and give an empty
    // name.
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    return path.substr(0, path.find('/'));
}

/// The data come field by field, each with all its occurrences. A reader wants the fields of one occurrence together.
std::vector<const IPrintIdentifier*> inReadingOrder(const plugin2::iface::IPrintDaten& daten) {
    std::vector<const IPrintIdentifier*> fields;
    for (const auto values = daten.getIterator(); values->hasNext(); values->next())
        fields.push_back(&values->getIdentifier());

    // Occurrences C1 C2 D1 D2 of /A/B/C and /A/B/D come out as C1 D1 C2 D2: the group "/A/B" is
    // equal, so the indices decide before the last part of the name does. Being stable, the sort
    // leaves fields with equal keys in the order of the data. Each field needs at least one index,
    // as front() is read unchecked.
    std::ranges::stable_sort(fields, {}, [](const IPrintIdentifier* field) {
        const std::string_view path = field->getName();
        const auto& indices = field->getIndizes();
        const auto group = path.substr(0, path.rfind('/'));
        return std::make_tuple(formOf(path), indices.front(), field->getUsb(), group, std::cref(indices));
    });
    return fields;
}

// Outermost first, as moveTo expects. The field "/A/B/C" with form number 2, sub-area 3 and no mzi
// gives walk, scope, form 2 "A", sub-area 3, row 1.
std::vector<Area> areasOf(const DataField& field, std::int32_t formNumber) {
    using enum Area::Kind;
    std::vector<Area> areas = {{walk}, {scope}, {form, formNumber, std::string(formOf(field.kennung))}};
    if (field.untersachbereich)
        areas.push_back({subArea, *field.untersachbereich});
    areas.push_back({row, field.mzi.value_or(1)});
    return areas;
}

void begin(const Area& area, IteratorAttendant& attendant, FormatState& state) {
    switch (area.kind) {
    case Area::Kind::walk: return attendant.onStart(state);
    case Area::Kind::scope: return attendant.onBeginScope(state);
    case Area::Kind::form:
        return attendant.onBeginVordruck(state, FormatTemplateInstanceAbstract({area.name}), area.number);
    case Area::Kind::subArea: return attendant.onBeginUntersachbereich(state, area.number);
    case Area::Kind::row: return attendant.onBeginMziBereich(state, area.number);
    }
}

void end(const Area& area, IteratorAttendant& attendant, FormatState& state) {
    switch (area.kind) {
    case Area::Kind::walk: return attendant.onEnd(state);
    case Area::Kind::scope: return attendant.onEndScope(state);
    case Area::Kind::form: return attendant.onEndVordruck(state);
    case Area::Kind::subArea: return attendant.onEndUntersachbereich(state);
    case Area::Kind::row: return attendant.onEndMziBereich(state);
    }
}

/// The areas that are open, each with its scope.
class OpenAreas {
public:
    OpenAreas(FormatState& state, const Attendants& attendants) : m_state(state), m_attendants(attendants) {}

    /// Leaves the areas that are not among `wanted`, innermost first, and enters the missing ones.
    void moveTo(const std::vector<Area>& wanted) {
        // The length of the common beginning. Going from form 1 "A", row 1 to form 1 "A", row 2
        // shares three areas, so just the row changes. An equal area behind the first difference
        // is closed and opened anew, since its parent is another one.
        const auto shared = static_cast<std::size_t>(std::ranges::mismatch(m_open, wanted).in1 - m_open.begin());
        for (; m_open.size() > shared; m_open.pop_back()) {
            // The attendants hear of the end while the area's scope is still open, and of a
            // beginning once the new scope exists.
            for (const auto& attendant : m_attendants)
                end(m_open.back(), *attendant, m_state);
            m_state.closeScope();
        }
        while (m_open.size() < wanted.size()) {
            m_open.push_back(wanted[m_open.size()]);
            m_state.openScope();
            for (const auto& attendant : m_attendants)
                begin(m_open.back(), *attendant, m_state);
        }
    }

private:
    FormatState& m_state;
    const Attendants& m_attendants;
    std::vector<Area> m_open;
};

} // namespace

void walkFields(DataSetServiceVexoDataImpl& dataSet, FormatState& state, const Attendants& attendants,
                const std::function<void(const DataField&)>& printField) {
    const auto& daten = *dataSet.getPrintDaten();
    OpenAreas areas(state, attendants);
    for (const auto* identifier : inReadingOrder(daten)) {
        const auto field = DataItemDataFieldFactory().createDataField(daten, *identifier);
        // Comes before the new field becomes current, so attendants that hear of an area's end
        // still find the previous field in the data set.
        areas.moveTo(areasOf(*field, identifier->getIndizes().front()));

        dataSet.setCurrentDataField(field);
        state.openScope();
        for (const auto& attendant : attendants)
            attendant->onDataField(state, *field);
        printField(*field);
        for (const auto& attendant : attendants)
            attendant->onDataFieldEnd(state, *field);
        state.closeScope();

        // Set after printing: while a field prints, the variable still tells of an earlier one. A
        // field without a value leaves it as it was.
        if (const auto& sachbereich = field->sachbereich)
            state.getVariables(VariableScope::global)->setStringVariable(getContext_KEY_LETZTER_SB(), *sachbereich);
    }
    dataSet.setCurrentDataField(nullptr);
    // Closes whatever is open, the walk included. Without any fields nothing was opened, and the
    // attendants hear neither start nor end.
    areas.moveTo({});
}

} // namespace vexo::host::print
