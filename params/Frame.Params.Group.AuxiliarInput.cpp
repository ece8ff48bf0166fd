#include "Frame.Params.Group.AuxiliarInput.h"

#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.SpinBox.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// The one function every input may hold.
const QString DisabledFunction = QStringLiteral("Desativada");

// Parameter of input k: First + k x Step.
struct TSeries {
    int First = 0;
    int Step = 0;
    int IDOf(int Input) const { return First + Input * Step; }
};

struct TAuxInputLayoutRow {
    std::array<TProductCode, 4> Products{};
    int Inputs = 0;
    TSeries Function;
    TSeries Logic;
    TSeries Delay;
};

// The Q71Vanta keeps its inputs' logic apart from functions and time limits, which alternate.
constexpr TAuxInputLayoutRow Layout[]{
    {.Products = {PC_Q71JAX, PC_Q71JAXE_QUOR, PC_Q71JAXE},
     .Inputs = 5,
     .Function = {25, 3},
     .Logic = {26, 3},
     .Delay = {27, 3}},
    {.Products = {PC_Q71MIRK}, .Inputs = 1, .Function = {24, 3}, .Logic = {25, 3}, .Delay = {26, 3}},
    {.Products = {PC_Q71MIRK_300, PC_Q71MIRK_300_VANTA},
     .Inputs = 5,
     .Function = {24, 3},
     .Logic = {25, 3},
     .Delay = {26, 3}},
    {.Products = {PC_ORVANE_2_00, PC_ORVANE_200},
     .Inputs = 6,
     .Function = {22, 3},
     .Logic = {23, 3},
     .Delay = {24, 3}},
    {.Products = {PC_ORVANE_ZUVIX}, .Inputs = 5, .Function = {30, 3}, .Logic = {31, 3}, .Delay = {32, 3}},
    {.Products = {PC_Q71VANTA}, .Inputs = 4, .Function = {24, 2}, .Logic = {52, 1}, .Delay = {25, 2}},
};

const TAuxInputLayoutRow* RowOf(TProductCode Product_ID) {
    const auto It = std::find_if(std::begin(Layout), std::end(Layout), [Product_ID](const auto& Row) {
        return Product_ID != 0 &&
               std::find(Row.Products.begin(), Row.Products.end(), Product_ID) != Row.Products.end();
    });
    return It == std::end(Layout) ? nullptr : &*It;
}

QString Numbered(const char* Caption, int Input) {
    return QString::fromUtf8(Caption).arg(Input + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

TfraGroupAuxiliarInput::TfraGroupAuxiliarInput(QWidget* Owner, TProductCode Product_ID)
    : TfraGroupBase(Owner, Product_ID, QStringLiteral("Entradas auxiliares")) {
    const TAuxInputLayoutRow* Row = RowOf(Product_ID);
    if (Row == nullptr)
        return;
    for (int K = 0; K < std::min(Row->Inputs, MaxInputs); ++K) {
        TInput Input;
        Input.Function = new TfraRegCombo(lytBody, Numbered("Função da entrada auxiliar %1", K));
        // Scrolling over the page must never give an input another function.
        Input.Function->cmbValue->SetDontUseMouseWheel(true);
        // A function change is the group's own business: it never reaches the page's change rule.
        Input.Function->SetOnSelectionChanged([this] { UpdateInputs(); });
        AppendRegister(Input.Function, Row->Function.IDOf(K));
        auto* Logic = new TfraRegCombo(lytBody, Numbered("Lógica da entrada auxiliar %1", K));
        AppendRegister(Logic, Row->Logic.IDOf(K));
        auto* Delay = new TfraRegSpinBox(lytBody, Numbered("Limite de tempo da entrada auxiliar %1", K));
        AppendRegister(Delay, Row->Delay.IDOf(K));
        Input.Editors = {Logic, Delay};
        FInputs.push_back(Input);
    }
    for (const TInput& Input : FInputs)
        UpdateInput(Input);
}

bool TfraGroupAuxiliarInput::HasLayoutFor(TProductCode Product_ID) {
    return RowOf(Product_ID) != nullptr;
}

TfraRegCombo* TfraGroupAuxiliarInput::FunctionEditor(int I) const {
    return I >= 0 && I < InputCount() ? FInputs[static_cast<std::size_t>(I)].Function : nullptr;
}

TInputRegGroup TfraGroupAuxiliarInput::InputRegGroup(int I) const {
    return I >= 0 && I < InputCount() ? FInputs[static_cast<std::size_t>(I)].Editors : TInputRegGroup{};
}

void TfraGroupAuxiliarInput::Init() {
    UpdateInputs();
}

void TfraGroupAuxiliarInput::ExecOnClosePopup() {
    UpdateInputs();
}

// Never updated step by step: after any change the holders follow from the values alone, so no order of
// choices, reads and imports can leave a function held by an input that no longer shows it.
void TfraGroupAuxiliarInput::UpdateInputs() {
    QHash<QString, std::size_t> Holders;
    for (std::size_t I = 0; I < FInputs.size(); ++I) {
        const QString Function = FInputs[I].Function->ValueText();
        if (!Function.isEmpty() && Function != DisabledFunction && !Holders.contains(Function))
            Holders.insert(Function, I);
    }
    for (std::size_t I = 0; I < FInputs.size(); ++I) {
        TfraRegCombo* Combo = FInputs[I].Function;
        if (!Combo->Values_List().isEmpty()) {
            QStringList Offered;
            for (const QString& Function : Combo->Values_List()) {
                const auto Holder = Holders.constFind(Function);
                if (Holder == Holders.constEnd() || *Holder == I)
                    Offered << Function;
            }
            Combo->ShowOnly(Offered);
        }
        UpdateInput(FInputs[I]);
    }
}

void TfraGroupAuxiliarInput::UpdateInput(const TInput& Input) {
    TfraRegCombo* Combo = Input.Function;
    Combo->UpdateChangedMarker();
    // Left without a choice, the input's value is held elsewhere: the user must look at it.
    if (Combo->cmbValue->count() > 0 && !Combo->HasChoice())
        Combo->SetAlert(true);
    const bool HasFunction = Combo->HasChoice() && Combo->cmbValue->currentText() != DisabledFunction;
    Input.Editors.Logic->SetDisabledByRule(!HasFunction);
    Input.Editors.Delay->SetDisabledByRule(!HasFunction);
}
