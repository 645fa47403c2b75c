/*
 * Checks the conditions that decide whether parts of a printout appear. Each condition is asked
 * with the print state and, where it matters, the current field; it reads variables from the
 * stores and the field from the data set service. The first test walks a table of variable
 * settings, the second takes away the service and the store, and the third changes one field step
 * by step. When something needed is missing, the answer is false and the cause is logged.
 */
#include "tests/vexoorx2/print/PrintStateTest.h"
#include "vexo/print2/Names.h"
#include "vexoorx2/print/Variables.h"
#include "vexoorx2/print/conditions/Bedingungen.h"

namespace vexo::print2 {
namespace {

using namespace testing;

using Conditions = PrintStateTest;

TEST_F(Conditions, WhichPrintoutsAreNotForTheTaxOffice) {
    // A null text or an empty print mode means that the variable is not set at all, which is a
    // different case from an unknown value.
    struct Case {
        const char* modus;
        const char* typ;
        std::optional<PrintMode> printMode;
        const char* signiert;
        bool expected;
        std::size_t errors = 0;
    };
    using enum PrintMode;
    for (int row = 1; const auto& each : std::vector<Case>{
                          {"server", nullptr, preview, "ja", false},
                          {"client", "FZD", preview, "ja", false},
                          {"client", "KEeU", preview, nullptr, true},
                          {"client", nullptr, live, "ja", true},
                          {"client", nullptr, live, "nein", false},
                          {"client", nullptr, {}, "Ja", false},
                          {"unbekannt", nullptr, {}, "ja", true, 1},
                          {nullptr, nullptr, live, nullptr, false, 2},
                      }) {
        // Each row starts with a fresh scope, so a variable set by the previous row cannot stand
        // in for one this row leaves out.
        state.closeScope();
        auto& variables = state.openScope();
        for (const auto& [name, value] : {std::pair{variable::betriebsmodus, each.modus},
                                          {variable::dokumentTyp, each.typ},
                                          {variable::istSigniert, each.signiert}})
            if (value)
                variables.setStringVariable(name, value);
        if (each.printMode)
            variables.setIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(*each.printMode));

        // Lines add up over the whole test, so the errors of one row are the difference. An
        // unknown operating mode costs one error line; the row without mode and signature costs
        // two.
        const auto linesBefore = log.lines().size();
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(state, nullptr), each.expected) << "row " << row;
        EXPECT_EQ(log.lines().size() - linesBefore, each.errors) << "row " << row++;
    }
}

TEST_F(Conditions, AreFalseWithoutTheirStoreOrService) {
    globals.setStringVariable(variable::istSigniert, "ja");
    // An object of another service type takes the place of the expected one, so the lookup finds
    // an entry it cannot use.
    state.getServices().begin()->second = makeObject<AbstractService>();
    EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(state, nullptr));
    state.closeScope();
    // The service is still the wrong one, yet this time just the store is reported: the store is
    // looked up first and its absence ends the evaluation.
    EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(state, nullptr));
    EXPECT_THAT(
        log.lines(),
        ElementsAre(
            "4 Kann Service DataSetService zum Zugriff auf VexoData nicht auffinden - Bedingung wird ignoriert",
            "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird ignoriert!"));
}

TEST_F(Conditions, OnTheCurrentField) {
    BaseIntrusivePtr<DataField> field;
    // Captures the field by reference and hands it to the service on each call, so every later
    // change to it is seen. The names of the conditions that hold are joined into one text.
    const auto thoseThatHold = [&] {
        service->setCurrentDataField(field);
        return std::string(Bedingung_hatKennzahl().evaluate(state, field.get()) ? "Kz " : "") +
               (Bedingung_mziIstEins().evaluate(state, field.get()) ? "Mzi " : "") +
               (Bedingung_hatUntersachbereich().evaluate(state, field.get()) ? "Usb " : "") +
               (Bedingung_sachbereichGewechselt().evaluate(state, field.get()) ? "Sb" : "");
    };
    EXPECT_EQ(thoseThatHold(), "");
    field = makeObject<DataField>();
    // A field with nothing filled in behaves like no field.
    EXPECT_EQ(thoseThatHold(), "");

    field->kennzahl = "100";
    field->mzi = 1;
    field->untersachbereich = 3;
    field->sachbereich = "17";
    EXPECT_EQ(thoseThatHold(), "Kz Mzi Usb Sb");

    // Mzi 2 ends one condition. The document type "KEeU" switches off the sub-area although the
    // field still has one, and the last subject area "17" equals the field's, so no change is seen
    // until it becomes "18".
    field->mzi = 2;
    globals.setStringVariable(variable::dokumentTyp, "KEeU");
    globals.setStringVariable(getContext_KEY_LETZTER_SB(), "17");
    EXPECT_EQ(thoseThatHold(), "Kz ");
    field->sachbereich = "18";
    EXPECT_EQ(thoseThatHold(), "Kz Sb");
}

} // namespace
} // namespace vexo::print2
