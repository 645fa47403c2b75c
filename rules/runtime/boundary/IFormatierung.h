#pragma once

#include <cstdint>
#include <string>

namespace ombrelrules_45_0 {

/// How one Land writes its tax numbers: three groups of digits, with texts around and between them.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual std::int32_t getStellenTeil1() const = 0;
    virtual std::int32_t getStellenTeil2() const = 0;
    virtual std::int32_t getStellenTeil3() const = 0;
    virtual std::int32_t getStellenZusatz() const = 0;

    virtual const std::string& getTextVorTeil1() const = 0;
    virtual const std::string& getTextNachTeil1() const = 0;
    virtual const std::string& getTextNachTeil2() const = 0;
    virtual const std::string& getTextNachTeil3() const = 0;
};

} // namespace ombrelrules_45_0
