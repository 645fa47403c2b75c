#pragma once

#include "vexo/print2/DataField.h"
#include "vexo/print2/FormatState.h"
#include "vexo/print2/XMLConfigComponent.h"

namespace vexo::print2 {

/// A form of the payload: the outermost group of its fields.
struct FormatTemplate {
    std::string name;
};

class FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(FormatTemplate form) : m_form(std::move(form)) {}

    const FormatTemplate& getTemplate() const { return m_form; }

private:
    FormatTemplate m_form;
};

/// Accompanies the engine's walk over the payload, and sets the local variables that the template prints.
/// The callbacks nest in the order below, and each pair has a local scope of its own.
class VEXO_API IteratorAttendant : public XMLConfigComponent {
public:
    virtual void onStart(FormatState&) {}
    virtual void onEnd(FormatState&) {}

    virtual void onBeginScope(FormatState&) {}
    virtual void onEndScope(FormatState&) {}

    virtual void onBeginVordruck(FormatState&, const FormatTemplateInstanceAbstract&, std::int32_t /*number*/) {}
    virtual void onEndVordruck(FormatState&) {}

    virtual void onBeginUntersachbereich(FormatState&, std::int32_t /*number*/) {}
    virtual void onEndUntersachbereich(FormatState&) {}

    virtual void onBeginMziBereich(FormatState&, std::int32_t /*row*/) {}
    virtual void onEndMziBereich(FormatState&) {}

    /// The field is printed between the two.
    virtual void onDataField(FormatState&, const DataField&) {}
    virtual void onDataFieldEnd(FormatState&, const DataField&) {}
};

} // namespace vexo::print2
