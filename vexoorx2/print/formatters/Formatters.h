#pragma once

#include "vexoorx2/print/formatters/Formatter.h"

namespace vexo::print2::businesslogic::formatter {

/// The value as it is.
class DefaultFormatter : public Formatter {
    Texts textsOf(const FieldContext& context) const override {
        return {context.dataField.wert, context.dataField.wert};
    }
};

class StringFormatter final : public DefaultFormatter {};

/// "1234.5" as "1.234,5"; nothing is rounded or filled up. With two decimal places, a value without a point is cents.
/// The format "ha/a/m" prints square metres as hectares, ares and square metres, and "JJJJ" a year as it is.
class ZahlFormatter : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

/// A partial or compact date in German notation; a missing year is the assessment period.
class DatumFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

/// The range as it is. For a few fields, the key-number value is its part within the assessment period.
class DatumBereichFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

/// The template's "k_true_drucktext", in which "${wert}" stands for the value.
class JaFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

/// That text for the value "jaWert", by default "true", and "k_false_drucktext" for any other.
/// For the values "true" and "false" the two texts are "Ja" and "Nein".
class JaNeinFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

/// Tax numbers and assessment file numbers as the tax office writes them, and e-mail addresses with their umlauts.
class VordefiniertFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

/// The key, or its display text where the variable "oberflaechenwertDrucken" exists.
class EnumerationFormatter final : public Formatter {
    Texts textsOf(const FieldContext& context) const override;
};

} // namespace vexo::print2::businesslogic::formatter
