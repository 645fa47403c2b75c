/*
 * Finds a print field by the name its metadata gives, else by its own; null without data or a
 * value iterator.
 */
#include "vexo/print2/DataSetServiceVexoDataImpl.h"

namespace vexo::print2 {

BaseIntrusivePtr<DataField> DataSetServiceVexoDataImpl::findDataField(const std::string& name) const {
    const auto values = m_daten ? m_daten->getDatenIterator(m_daten->hasMetaInfo(name).value_or(name)) : nullptr;
    return values ? DataItemDataFieldFactory().createDataField(*m_daten, values->getIdentifier()) : nullptr;
}

} // namespace vexo::print2
