#pragma once

#include "Frame.Params.Group.Layout.h"
#include "Frame.Params.KeyValue.Base.h"
#include "Params.Registers.Interf.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;
class TfraRegCombo;

// A titled stack of register editors for one topic. Concrete groups create their editors in their
// constructor from their layout table (Frame.Params.Group.Layout.h):
//
//   TfraGroupMains(QWidget* Owner, TProductCode Product_ID) : TfraGroupBase(Owner, Product_ID, "Rede") {
//       // optionally SetHasPasswordProtection(false);
//       BuildEditors(Layout);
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
    // The editors found among the group's children by the last collection.
    const std::vector<IRegisters*>& RegList() const { return FRegList; }
    // The editors the group created, in creation order.
    const std::vector<TfraKeyValueBase*>& Temp_Reg_Array() const { return FTemp_Reg_Array; }
    // The combo whose choice shows or hides the group's other editors; none in most groups.
    TfraRegCombo* RuleCombo() const { return FRuleCombo; }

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
    void AppendRegister(TfraKeyValueBase* Editor, int ID, TShowWhen Show = TShowWhen::Always);

    // Creates the editors of the layout row that serves the group's product constant, in the row's
    // order. Without a row the group keeps its title and header and gets no editor. Extended: the
    // owning page's controller has the extended identification block (a few rows move their IDs by it).
    void BuildEditors(TGroupLayout Layout, bool Extended = false);
    // Shows or hides every editor whose condition Decide answers; the others are left alone.
    void ShowEditorsWhere(const std::function<std::optional<bool>(TShowWhen)>& Decide);
    // Shows the editors that depend on the rule combo by its choice; nothing without a rule combo.
    void ApplyRule();
    // The rule combo's selected option, -1 without a choice (or without a rule combo).
    int RuleItem() const;

    void FrameResize();
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CollectRegisters(QObject* Parent);
    void OnRuleComboChange();

    std::vector<IRegisters*> FRegList;
    TProductCode FProduct_ID;
    std::vector<TfraKeyValueBase*> FTemp_Reg_Array;
    // When each editor of FTemp_Reg_Array is shown.
    std::vector<TShowWhen> FShowWhen;
    TfraRegCombo* FRuleCombo = nullptr;
    bool FRuleTellsPage = false;
    bool FHasPasswordProtection = true;
    bool FHasValidPassword = false;
    QVBoxLayout* FBodyLayout;
};
