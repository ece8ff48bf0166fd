#pragma once

#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

// A titled stack of register editors for one topic. Concrete groups only create their editors, in
// their constructor, following one pattern:
//
//   TfraGroupMains(QWidget* Owner, TProductCode Product_ID) : TfraGroupBase(Owner, Product_ID, "Rede") {
//       // optionally SetHasPasswordProtection(false);
//       // choose captions and the first parameter by Product_ID, then for each caption i:
//       AddRegister<TfraRegSpinBox>(Caption[i], FirstID + i);
//   }
class TfraGroupBase : public QWidget, public IRegGroup {
    Q_OBJECT
public:
    static constexpr int TitleHeight = 33;
    static constexpr int HeaderHeight = 25;
    static constexpr int TopMargin = 4;

    TfraGroupBase(QWidget* Owner, TProductCode Product_ID, const QString& Title);
    ~TfraGroupBase() override;

    void ResizeGroupFrame() override;
    void CloseAll() override;
    void SetHasPasswordProtection(bool Value) override;
    void SetHasValidPassword(bool Value) override;

    TProductCode Product_ID() const { return FProduct_ID; }
    // The password was asked and was not right: the group's values cannot be changed.
    bool IsLocked() const { return FLocked; }
    // The editors found among the group's children by the last collection.
    const std::vector<IRegisters*>& RegList() const { return FRegList; }
    // The editors the group created, in creation order.
    const std::vector<TfraKeyValueBase*>& Temp_Reg_Array() const { return FTemp_Reg_Array; }

    QWidget* lytTitle;
    QLabel* lblTitle;
    QWidget* lytBody;
    QWidget* GridLayout1;
    QLabel* lblConfigured;
    QLabel* lblNewValue;

protected:
    // Creates the editor of parameter ID at the end of the group's stack, named after its register.
    template <class TEditor> TEditor* AddRegister(const QString& Caption, int ID) {
        auto* Editor = new TEditor(lytBody, Caption);
        AppendRegister(Editor, ID);
        return Editor;
    }
    void AppendRegister(TfraKeyValueBase* Editor, int ID);
    void FrameResize();
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CollectRegisters(QObject* Parent);

    std::vector<IRegisters*> FRegList;
    TProductCode FProduct_ID;
    std::vector<TfraKeyValueBase*> FTemp_Reg_Array;
    bool FHasPasswordProtection = true;
    bool FHasValidPassword = false;
    bool FLocked = false;
    QVBoxLayout* FBodyLayout;
};
