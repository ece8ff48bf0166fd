#pragma once

#include "Controller.Installation.h"
#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Params.File.h"
#include "Params.Registers.Interf.h"
#include "Provolt.Consts.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QGridLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TfraKeyValueBase;

// The parameters page: it owns the maximum, minimum and value blocks read from the controller, the
// descriptions of all parameters and the group frames, binds editors to parameters by name, pushes every
// read into the editors and gathers the values to send or save. The base page has no groups and can be
// shown as it is; a page with groups derives from it, names its kind, overrides the model operations and
// ends its constructor with Build(). The model pages do so through TfraControllerModel
// (Frame.Params.Controller.Model), which builds them from their layouts:
//
//   TfraControllerModel(QWidget* Parent, const TController_Version& Version, const TParamsPageLayout& Layout)
//       : TfraParamsController(Parent, Version, Layout.Kind), FLayout(Layout) { Build(); }
//
// A page that names its kind describes its parameters by its property table (Params.PropertyTable) with
// no code of its own; its FillRegPropertyList, if it needs one, keeps the same two steps:
//
//   if (!RefreshRegProperty(I))
//       AppendRegProperty(DescribeRegProperty(I));
class TfraParamsController : public QWidget, public IInstallationProperties {
    Q_OBJECT
public:
    using TWordList = std::vector<std::uint16_t>;
    using TRegisterProc = std::function<void(IRegisters* Editor, const TRegistersProperty& RegProperty)>;

    static constexpr int ToolCellWidth = 228;

    // A page of a kind starts with the kind's product constant as its product code.
    TfraParamsController(QWidget* Parent, const TController_Version& Version,
                         TParamsPageKind Kind = TParamsPageKind::None);
    ~TfraParamsController() override;

    // The three blocks read from the controller. Writing the values runs the value push.
    const TWordList& RegMaxList() const { return FRegMaxList; }
    void SetRegMaxList(TWordList List) { FRegMaxList = std::move(List); }
    const TWordList& RegMinList() const { return FRegMinList; }
    void SetRegMinList(TWordList List) { FRegMinList = std::move(List); }
    const TWordList& RegValuesList() const { return FRegValuesList; }
    void SetRegValuesList(TWordList List);

    bool HasMinAndMaxValues() const { return FHasMinAndMaxValues; }
    // The values to write or save, rebuilt before each use.
    const TWordList& RegValuesSentList() const { return FRegValuesSentList; }
    const std::vector<IRegGroup*>& RegGroupList() const { return FRegGroupList; }
    const std::vector<TRegistersProperty>& RegPropertyList() const { return FRegPropertyList; }
    bool IsUpdatingController() const { return FIsUpdatingController; }
    const TController_Version& Version() const { return FVersion; }
    // The page class's kind, whose property table describes the parameters; None for the common page.
    TParamsPageKind PageKind() const { return FPageKind; }

    void SetSerial_Number(std::uint16_t Value) { FSerial_Number = Value; }
    std::uint16_t Serial_Number() const { return FSerial_Number; }
    void SetProduct_ID(TProductCode Value) { FProduct_ID = Value; }
    TProductCode Product_ID() const { return FProduct_ID; }

    void SetOnDownloadClick(std::function<void()> Handler) { FOnDownloadClick = std::move(Handler); }
    void SetOnUploadClick(std::function<void()> Handler) { FOnUploadClick = std::move(Handler); }
    void SetFileDialogs(TParamsFileDialogs Dialogs) { FFileDialogs = std::move(Dialogs); }
    // The page's messages (a file refused, a file that could not be written) go through this.
    void SetShowMessage(std::function<void(const QString& Text)> Handler) {
        FFileDialogs.ShowMessage = std::move(Handler);
    }

    // Installation properties read from the values last read from the controller, for the page's product
    // code; index i counts inputs or outputs from 0.
    QString Aux_Input_Function(int I) const override;
    bool Aux_Input_Logic(int I) const override;
    QString Aux_Output_Function(int I) const override;
    bool Is_Oil_Enabled() const override;
    bool Is_Temperature_Enabled() const override;
    TMainsSupervisionType Mains_Supervision_Type() const override;
    std::uint16_t Genset_Current_Max() const override;
    std::uint16_t Genset_TC_Ratio() const override;
    std::uint16_t Genset_Voltage_Max() const override;
    std::uint16_t Mains_Voltage_Max() const override;
    std::uint16_t Nominal_Power() const override;
    int HasPressurestatConfigured() const override;
    int HasThermostatConfigured() const override;

    // Runs P for every parameter with its editor (or none) and its description.
    void ForEachRegister(const TRegisterProc& P);
    // The editor bound to parameter ID; none before the first read of the values and for a parameter
    // without an editor.
    IRegisters* RegisterEditor(int ID) const;
    // The caption of parameter ID's row on the page, as shown; empty for a parameter without an editor.
    QString ParameterCaption(int ID) const;
    TRegistersProperty CreateDefaultRegProperty(int I) const;
    void ResizeFrames();
    void CloseAll();

    // Tells the user which parameters a send found changed on the controller since the page read them:
    // those not edited here were written as the controller holds them, those edited here as edited.
    void ShowControllerChanges(const std::vector<TControllerChange>& Changes);

    // The tool bar's buttons, as the user clicks them.
    void btnDownloadParameterizationClick();
    void btnUploadParameterizationClick();
    void btnSaveClick();
    void btnLoadClick();

    QWidget* ToolBar1;
    QToolButton* btnDownloadParameterization;
    QToolButton* btnUploadParameterization;
    QToolButton* btnSave;
    QToolButton* btnLoad;
    QScrollArea* VertScrollBox1;
    QWidget* lytMain;

protected:
    // Model operations. The base's versions suit a page without groups; its FillRegPropertyList describes
    // the parameters by the page kind's table.
    virtual void CreateParameterizationFields() {}
    virtual void FillRegPropertyList(int I);
    virtual void OnParameterChanged() {}
    virtual void AuxiliarInputsInit() {}
    virtual void AuxiliarInputsAlign() {}

    // Creates the groups and lays them out; a model page calls it once at the end of its constructor.
    void Build();
    void AddRegGroup(IRegGroup* Group);
    std::vector<TRegistersProperty>& MutableRegPropertyList() { return FRegPropertyList; }
    // The two steps of FillRegPropertyList. A description is built once: later reads only refresh its
    // value (true when the description of parameter I exists).
    bool RefreshRegProperty(int I);
    // The default description of parameter I with the page kind's table applied, for the extended
    // identification block of the page's identification record.
    TRegistersProperty DescribeRegProperty(int I) const;
    // Appends the description of the next parameter.
    void AppendRegProperty(TRegistersProperty Property);
    TWordList& MutableRegValuesSentList() { return FRegValuesSentList; }
    // Rebuilds the sent list: each editor's new value, else the value read.
    void FillRegValuesSentList();
    // Forgets the editors of a group that is about to be freed.
    void RemoveFromRegDict(const QWidget* Group);

    void resizeEvent(QResizeEvent* Event) override;

private:
    void FillRegDict(QObject* Parent);
    void MarkEditorsBeyondBlock();
    void PutFieldsInVertScroll();
    void VertScrollBox1Resize();
    // In the tool bar's order.
    std::array<QToolButton*, 4> ToolButtons() const;
    void CommitPendingEdits();
    // The title of the group an editor belongs to.
    QString GroupTitleOf(const QWidget* Editor) const;
    // How the page's messages name a parameter: one caption stands in several groups (a minimum voltage
    // for the mains and one for the generator), so the row's caption is followed by its group's title.
    QString NameOf(const TfraKeyValueBase& Row) const;
    void ShowPageMessage(const QString& Text);

    TController_Version FVersion;
    TParamsPageKind FPageKind;
    TProductCode FProduct_ID = 0;
    std::uint16_t FSerial_Number = 0;
    TWordList FRegMaxList;
    TWordList FRegMinList;
    TWordList FRegValuesList;
    TWordList FRegValuesSentList;
    std::vector<TRegistersProperty> FRegPropertyList;
    std::vector<IRegGroup*> FRegGroupList;
    QHash<QString, IRegisters*> FRegDict;
    bool FHasMinAndMaxValues = false;
    bool FIsUpdatingController = false;
    bool FHasReadValues = false;
    std::function<void()> FOnDownloadClick;
    std::function<void()> FOnUploadClick;
    TParamsFileDialogs FFileDialogs;
    QGridLayout* FToolLayout;
    QVBoxLayout* FMainLayout;
};
