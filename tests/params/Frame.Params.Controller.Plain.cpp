/*
 * A test page whose editors and register properties follow from parameter numbers alone. Its
 * constructor stores the editor count and calls Build. CreateParameterizationFields then cuts the
 * parameters 1..EditorCount into groups of GroupSize, and each group picks an editor kind from its
 * parameter number. FillRegPropertyList either refreshes an existing property's value or appends a
 * default one shaped by the number, and OnParameterChanged records each call before deciding
 * whether to fill the sent values.
 */
#include "Frame.Params.Controller.Plain.h"

#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"

// These are the choices of the combo parameters, numbers ending in 2 or 7.
const QStringList TfraControllerPlain::ComboOptions{"Monofásico", "Bifásico", "Trifásico"};

TfraGroupPlain::TfraGroupPlain(QWidget* Owner, TProductCode Product_ID, const QString& Title, int FirstID,
                               int Count)
    : TfraGroupBase(Owner, Product_ID, Title) {
    for (int I = 0; I < Count; ++I) {
        const int ID = FirstID + I;
        const QString Caption = QStringLiteral("Parâmetro %1").arg(ID);
        // The editor kind comes from ID % 5: 1 spin box, 2 combo, 3 switch, 4 time, 0 date. For
        // example, ID 7 gets a combo and ID 10 a date.
        switch (ID % 5) {
        case 1:
            AddRegister<TfraRegSpinBox>(Caption, ID);
            break;
        case 2:
            AddRegister<TfraRegCombo>(Caption, ID);
            break;
        case 3:
            AddRegister<TfraRegSwitch>(Caption, ID);
            break;
        case 4:
            AddRegister<TfraRegTime>(Caption, ID);
            break;
        default:
            AddRegister<TfraRegDate>(Caption, ID);
            break;
        }
    }
}

TfraControllerPlain::TfraControllerPlain(QWidget* Parent, const TController_Version& Version, int EditorCount)
    : TfraParamsController(Parent, Version), FEditorCount(EditorCount) {
    // FEditorCount is already initialised here, before Build; CreateParameterizationFields reads
    // it.
    Build();
}

void TfraControllerPlain::CreateParameterizationFields() {
    SetProduct_ID(ProductConstant);
    // Groups start at 1, 6, 11, and so on, titled First / 5 + 1. With 12 editors the groups hold
    // 1–5, 6–10 and 11–12, the last with min(5, 2) = 2 editors.
    for (int First = 1; First <= FEditorCount; First += GroupSize) {
        auto* Group =
            new TfraGroupPlain(this, ProductConstant, QStringLiteral("Grupo %1").arg(First / GroupSize + 1),
                               First, std::min(GroupSize, FEditorCount - First + 1));
        // Only the first group keeps its default password protection.
        if (First > 1)
            Group->SetHasPasswordProtection(false);
        Groups.push_back(Group);
        AddRegGroup(Group);
    }
}

void TfraControllerPlain::FillRegPropertyList(int I) {
    auto& List = MutableRegPropertyList();
    if (List.size() >= static_cast<std::size_t>(I)) {
        List[static_cast<std::size_t>(I - 1)].Value = RegValuesList()[static_cast<std::size_t>(I - 1)];
        return;
    }
    TRegistersProperty Property = CreateDefaultRegProperty(I);
    // Chosen by I % 10. For example, I = 16 is in seconds with scale and step 5 and uses its
    // minimum as "disabled", and I = 12 is a combo whose indices start at 1.
    switch (I % 10) {
    case 1:
        Property.Unit = QStringLiteral("V");
        Property.Scale = 0.1;
        Property.Increment = 0.1;
        break;
    case 6:
        Property.Unit = QStringLiteral("s");
        Property.Scale = 5;
        Property.Increment = 5;
        Property.Has_To_USe_Min_As_Disabled = true;
        break;
    case 2:
    case 7:
        Property.Input_Register_List = ComboOptions;
        Property.List_Index_Start = 1;
        break;
    default:
        break;
    }
    List.push_back(Property);
}

void TfraControllerPlain::OnParameterChanged() {
    // The mark is recorded before the early return, so tests also see calls made while the page is
    // updating.
    ChangeCalls.push_back(IsUpdatingController());
    if (IsUpdatingController())
        return;
    FillRegValuesSentList();
}
