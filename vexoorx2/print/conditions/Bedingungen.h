#pragma once

#include "vexo/print2/FormatConditionalAssignmentPredicate.h"
#include "vexoorx2/print/StateAccess.h"

namespace vexo::print2 {

/// The base of the plug-in's conditions. One that lacks a store, a service or a field logs that and is false.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    static FormatStateVariables* getScopeVariables(FormatState& state, VariableScope scope) {
        return access.getScopeVariables(state, scope);
    }
    static BaseIntrusivePtr<DataSetServiceVexoDataImpl> lookupDataSetService(const FormatState& state) {
        return access.lookupDataSetService(state);
    }

private:
    static constexpr StateAccess access{.store = "Variablenspeciher", .consequence = "Bedingung wird ignoriert"};
};

/// The printout is not the one for the tax office: it is no live print, or the case went there signed.
/// What a server prints, and a document of type "FZD", always is for the tax office.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state, const DataField* field) override;
};

/// The field has a key number.
class Bedingung_hatKennzahl final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state, const DataField* field) override;
};

/// The field stands in the first row of a multi-line area.
class Bedingung_mziIstEins final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state, const DataField* field) override;
};

/// The field has a sub-area, in a type of document that prints them.
class Bedingung_hatUntersachbereich final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state, const DataField* field) override;
};

/// The data set's current field has another subject area than the last, or is the first to have one.
class Bedingung_sachbereichGewechselt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state, const DataField* field) override;
};

} // namespace vexo::print2
