#pragma once

/// The fields that follow from what kind of filing it is. The context must hold the filing object and its references.
namespace tarmeko_7_43 {

class FieldWriter;
class ProcessingContext;

/// The branch that the special accounting standards stand for; nothing if the filing declares none.
void createBranchField(const FieldWriter& writer, const ProcessingContext& context);

/// Marks the classes of legal form to which the company belongs.
void createLegalStatusTypeFields(const FieldWriter& writer, const ProcessingContext& context);

/// Marks the filing of a micro-entity.
void createMicroBilGField(const FieldWriter& writer, const ProcessingContext& context);

/// The net income as the balance sheet shows it. Only before version 6.0.
void createNetIncomeCalculatedField(const FieldWriter& writer, const ProcessingContext& context);

} // namespace tarmeko_7_43
