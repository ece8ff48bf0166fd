#pragma once

#include "Frame.Params.Group.Base.h"

#include <vector>

class TfraRegCombo;

// The logic editor and the time-limit editor that belong to one auxiliary input's function editor.
struct TInputRegGroup {
    TfraKeyValueBase* Logic = nullptr;
    TfraKeyValueBase* Delay = nullptr;
};

// The auxiliary inputs: per input its function, its logic and its time limit. A function other than
// "Desativada" belongs to one input only: each function combo offers only the functions no other input
// holds. Who holds what is worked out afresh from the values shown whenever one of them changes (a
// choice, a value read, an imported value): the lowest input holding a function keeps it. An input whose
// value names a function held by a lower one shows no choice, keeps its word (so it is saved and sent
// unchanged) and shows the alert. Logic and time limit can be edited only while the input has a function.
class TfraGroupAuxiliarInput : public TfraGroupBase {
    Q_OBJECT
public:
    static constexpr int MaxInputs = 6;

    TfraGroupAuxiliarInput(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);

    // Works out who holds which function from the values shown; the pages run it after every value push.
    void Init();
    // The same; some pages run it after every pass over the registers.
    void ExecOnClosePopup();

    int InputCount() const { return static_cast<int>(FInputs.size()); }
    // The function editor of input I (from 0); none beyond the group's inputs.
    TfraRegCombo* FunctionEditor(int I) const;
    TInputRegGroup InputRegGroup(int I) const;

private:
    struct TInput {
        TfraRegCombo* Function = nullptr;
        TInputRegGroup Editors;
    };

    void UpdateInputs();
    void UpdateInput(const TInput& Input);

    std::vector<TInput> FInputs;
};
