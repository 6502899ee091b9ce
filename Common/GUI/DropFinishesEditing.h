#pragma once

class QLineEdit;

// For a field whose editor takes its text when the editing finishes (Return, or the focus leaving). A text
// dropped in from elsewhere gives the field no focus, so nothing would ever finish it: the field shows a value
// its editor never took. Such a drop is finished at once, the way leaving the field finishes a typed text
// (repaired by the validator, then announced). A drop into the field being edited waits for that edit's end.
void finishEditingOnDrop(QLineEdit* field);
