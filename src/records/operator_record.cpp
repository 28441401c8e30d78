/*
 * Decodes the operator's name, three address lines and phone digits from fixed text offsets into
 * an OperatorRecord.
 */
#include "records/operator_record.h"

namespace closeout {

OperatorRecord decode_operator(const ByteView& record) {
  OperatorRecord op;
  op.operator_name = record.text(2, 25);
  op.address_line_1 = record.text(27, 20);
  op.phone_digits = record.text(47, 10);
  op.address_line_2 = record.text(57, 20);
  op.address_line_3 = record.text(77, 20);
  return op;
}

}  // namespace closeout
