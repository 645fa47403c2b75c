#pragma once

namespace ombrelrules_45_0 {

/// A value as a rule sees it, with flags that say how far it can be trusted.
class ORXValue {
public:
    constexpr virtual ~ORXValue() = default;

    /// The field does not apply to the data. Every test of such a value is false.
    virtual bool istUngueltig() const = 0;
    /// The value only stands in for one that the data do not give.
    virtual bool istUnsicher() const = 0;
    virtual bool hatWert() const = 0;

protected:
    ORXValue() = default;
    ORXValue(const ORXValue&) = default;
    ORXValue& operator=(const ORXValue&) = default;
};

} // namespace ombrelrules_45_0
