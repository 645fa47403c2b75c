#pragma once

#include "vexo/print2/SimplyTypedMap.h"

namespace vexo::print2 {

/// An object that a template configures in a `komponente` element.
class VEXO_API XMLConfigComponent : public BaseObject {
public:
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// Its place among the components in use.
    std::int32_t getNumber() const { return m_number; }
    void setNumber(std::int32_t number) { m_number = number; }

    /// The element's variables; empty until they are set.
    const SimplyTypedMap& getConfiguration() const { return m_configuration; }
    void setConfiguration(const SimplyTypedMap& configuration) { m_configuration = configuration; }

private:
    std::string m_name;
    std::int32_t m_number = 0;
    SimplyTypedMap m_configuration;
};

} // namespace vexo::print2
