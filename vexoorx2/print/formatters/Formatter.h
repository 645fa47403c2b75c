#pragma once

#include "vexo/print2/DataField.h"
#include "vexo/print2/FormatState.h"

namespace vexo::print2::businesslogic::formatter {

/// A field and its surroundings, for the length of one call.
struct FieldContext {
    const DataField& dataField;
    FormatState& formatState;
    std::string veranlagungszeitraum{};
    const plugin2::iface::IPrintDaten* printDaten = nullptr;
};

/// Turns a stored value into the text that is printed. A formatter has no state, and serves all threads.
/// It refuses nothing: a value that does not fit its format still gives a text.
class Formatter {
public:
    virtual ~Formatter() = default;

    /// `kzWert`, unless it is null, receives the value as it stands beside the field's key number.
    std::string format(const FieldContext& context, std::string* kzWert) const {
        auto texts = textsOf(context);
        if (kzWert && texts.kzWert)
            *kzWert = std::move(*texts.kzWert);
        return std::move(texts.printed);
    }

protected:
    struct Texts {
        std::string printed;
        std::optional<std::string> kzWert; ///< Null leaves the caller's text alone.
    };

private:
    virtual Texts textsOf(const FieldContext& context) const = 0;
};

} // namespace vexo::print2::businesslogic::formatter
