#pragma once

#include "Frame.Params.Controller.Base.h"
#include "Frame.Params.Group.Base.h"

#include <vector>

// A page with plain groups that proves the road from the page base to the editors: groups of five
// editors (spin box, combo, switch, time, date, in that order by parameter number), the last
// parameter of the block without an editor.
class TfraGroupPlain : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupPlain(QWidget* Owner, TProductCode Product_ID, const QString& Title, int FirstID, int Count);
};

class TfraControllerPlain : public TfraParamsController {
    Q_OBJECT
public:
    static constexpr TProductCode ProductConstant = 1;
    static constexpr int GroupSize = 5;
    static const QStringList ComboOptions;

    // EditorCount editors in groups of five; the groups after the first are not password-protected.
    TfraControllerPlain(QWidget* Parent, const TController_Version& Version, int EditorCount);

    // Every call of the change rule, with the updating mark at the time.
    std::vector<bool> ChangeCalls;
    std::vector<TfraGroupPlain*> Groups;

protected:
    void CreateParameterizationFields() override;
    void FillRegPropertyList(int I) override;
    void OnParameterChanged() override;

private:
    int FEditorCount;
};
